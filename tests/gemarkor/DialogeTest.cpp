// The dialog seam: the fallback never blocks, and the scripted double records and restores.
#include "gemarkor/Dialoge.h"
#include "support/SkriptDialoge.h"

#include <gtest/gtest.h>

namespace gemarkor {
namespace {

using kardolin_test::SkriptDialoge;
using kardolin_test::SkriptDialogeInstalliert;

TEST(Dialoge, OhneInstallationAntwortetSofortAblehnend)
{
    Dialoge &dialoge = Dialoge::aktuell();
    // information gives nothing to compare, so this step passes by returning without a user.
    dialoge.information("Titel", "Text");
    EXPECT_EQ(dialoge.jaNeinFrage("Schließen?", "Trotzdem?"), Dialoge::Antwort::Nein);
    EXPECT_EQ(dialoge.okAbbrechenFrage("Überschreiben?", "Datei"), Dialoge::Antwort::Abbrechen);
    // A declined file choice comes back as nullopt, not as an empty path.
    EXPECT_EQ(dialoge.dateiWaehlen(Dialoge::DateiModus::Speichern, "Speichern", "Speichern",
                                   "Gemarkor-Karten (*.vtq)"),
              std::nullopt);
}

TEST(Dialoge, SkriptAntwortetDerReiheNachUndZeichnetAuf)
{
    // The address is kept because the last check asks which object is current once the inner block
    // has ended.
    Dialoge *vorher = &Dialoge::aktuell();
    {
        SkriptDialogeInstalliert skript;
        EXPECT_EQ(&Dialoge::aktuell(), &*skript);
        // Answers and files are queued separately: the third question below finds no answer left
        // and gets Nein, while the queued file still waits for dateiWaehlen.
        skript->antworte(Dialoge::Antwort::Ja);
        skript->antworte(Dialoge::Antwort::Geschlossen);
        skript->waehleDatei(QString("/tmp/a.vtq"));

        Dialoge &d = Dialoge::aktuell();
        EXPECT_EQ(d.jaNeinFrage("T1", "F1"), Dialoge::Antwort::Ja);
        EXPECT_EQ(d.okAbbrechenFrage("T2", "F2"), Dialoge::Antwort::Geschlossen);
        EXPECT_EQ(d.jaNeinFrage("T3", "F3"), Dialoge::Antwort::Nein); // script used up
        EXPECT_EQ(d.dateiWaehlen(Dialoge::DateiModus::Oeffnen, "Laden", "Öffnen", "Gemarkor-Karten (*.vtq)"),
                  QString("/tmp/a.vtq"));
        EXPECT_EQ(d.dateiWaehlen(Dialoge::DateiModus::Speichern, "S", "S", "F"), std::nullopt);
        d.information("Meldung", "Hallo");

        const auto &aufrufe = skript->aufrufe();
        // Three questions, two file choices and one message make six: calls the script had no
        // answer for are recorded too. ASSERT ends the test on a shorter list, because the indexes
        // below would run past its end.
        ASSERT_EQ(aufrufe.size(), 6u);
        EXPECT_EQ(aufrufe[0].art, SkriptDialoge::Art::JaNeinFrage);
        EXPECT_EQ(aufrufe[0].titel, "T1");
        EXPECT_EQ(aufrufe[1].art, SkriptDialoge::Art::OkAbbrechenFrage);
        EXPECT_EQ(aufrufe[1].text, "F2");
        EXPECT_EQ(aufrufe[3].modus, Dialoge::DateiModus::Oeffnen);
        EXPECT_EQ(aufrufe[3].knopfText, "Öffnen");
        EXPECT_EQ(aufrufe[3].filter, "Gemarkor-Karten (*.vtq)");
        // Only the text of a message is listed here, without its title "Meldung".
        EXPECT_EQ(skript->informationen(), std::vector<QString>{"Hallo"});
    }
    EXPECT_EQ(&Dialoge::aktuell(), vorher);
}

} // namespace
} // namespace gemarkor
