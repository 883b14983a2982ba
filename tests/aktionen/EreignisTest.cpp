// Kit events and the text buffer in the real program: the hooks, their order, and the menu's undo entries.
#include "gemarkor/ProgrammUmgebung.h"

#include "aktionen/Ereignis.h"
#include "hilfsklassen/TextBuffer.h"

#include <QMenu>
#include <QPixmap>

#include <stdexcept>
#include <string>
#include <vector>

namespace kardolin_test {
namespace {

using gemarkor::HauptMenu;
using gemarkor::Rueckgaengig;

// Writes each hook to a log, together with what the history and the menu showed then.
class ProtokollEreignis : public aktionen::Ereignis
{
public:
    ProtokollEreignis(const QString &name, std::vector<std::string> &protokoll)
        : Ereignis(name), m_protokoll(protokoll)
    {
    }

    void ausfuehren() override
    {
        schreibe("ausfuehren");
        if (scheitert)
            throw std::runtime_error("ausfuehren");
    }
    void darstellungAktualisieren() override { schreibe("darstellung"); }
    void rueckgaengig() override { schreibe("rueckgaengig"); }

    bool scheitert = false;

private:
    void schreibe(const std::string &haken)
    {
        m_protokoll.push_back(haken + (Rueckgaengig::isVeraenderungen() ? " verändert" : "") + " | "
                              + HauptMenu::getmUndo()->text().toStdString());
    }

    std::vector<std::string> &m_protokoll;
};

// The hooks alone, without the state.
std::vector<std::string> nurHaken(const std::vector<std::string> &protokoll)
{
    std::vector<std::string> haken;
    for (const std::string &zeile : protokoll)
        haken.push_back(zeile.substr(0, zeile.find_first_of(" ")));
    return haken;
}

class EreignisTest : public ProgrammUmgebung
{
protected:
    EreignisTest() { starte(); }

    std::vector<std::string> protokoll;
};

TEST_F(EreignisTest, GrundklasseUndKonstruktoren)
{
    aktionen::Ereignis ohneIcon("Farbe wählen");
    QPixmap bild(8, 8);
    bild.fill(Qt::red);
    aktionen::Ereignis mitIcon("Farbe wählen", QIcon(bild));
    EXPECT_EQ(ohneIcon.text(), "Farbe wählen");
    EXPECT_EQ(ohneIcon.ereignisName(), "Farbe wählen");
    EXPECT_TRUE(ohneIcon.icon().isNull());
    EXPECT_FALSE(mitIcon.icon().isNull());

    // The hooks of the base do nothing; performing still records an entry.
    ohneIcon.trigger();
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());
    EXPECT_EQ(HauptMenu::getmUndo()->text(), "Rückgängig: Farbe wählen");
    HauptMenu::getmUndo()->trigger();
    EXPECT_EQ(HauptMenu::getmRedo()->text(), "Wiederherstellen: Farbe wählen");
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

// The event is recorded once its work is done and before its display is
// refreshed; recording marks the exercise as changed and refreshes the menu.
TEST_F(EreignisTest, AusfuehrenEintragenDarstellen)
{
    ProtokollEreignis ereignis("Farbe wählen", protokoll);
    ereignis.trigger();
    EXPECT_EQ(protokoll, (std::vector<std::string>{"ausfuehren | Rückgängig",
                                                   "darstellung verändert | Rückgängig: Farbe wählen"}));
    EXPECT_TRUE(HauptMenu::getmUndo()->isEnabled());
    EXPECT_FALSE(HauptMenu::getmRedo()->isEnabled());

    protokoll.clear();
    HauptMenu::getmUndo()->trigger();
    HauptMenu::getmRedo()->trigger();
    EXPECT_EQ(nurHaken(protokoll),
              (std::vector<std::string>{"rueckgaengig", "darstellung", "ausfuehren", "darstellung"}));
    EXPECT_EQ(HauptMenu::getmUndo()->text(), "Rückgängig: Farbe wählen");
}

// After a save the title says "(gespeichert)" until the exercise changes
// again; a performed event is such a change, as is its undo.
TEST_F(EreignisTest, DerTitelFolgtDemEreignis)
{
    const auto menueintrag = [](const QString &text) {
        for (QAction *eintrag : HauptMenu::gebeHauptmenu()->actions())
            if (QString(eintrag->text()).remove(QLatin1Char('&')) == text)
                eintrag->trigger();
    };
    const QString gespeichert = "Kardolin (gespeichert) - titel.vtq";
    const QString offen = "Kardolin - titel.vtq";
    gemarkor::Hauptfenster &fenster = *gemarkor::Gemarkor::getHauptdialog();
    ProtokollEreignis ereignis("Farbe wählen", protokoll);

    dialoge->waehleDatei(pfad(QStringLiteral("titel.vtq")));
    menueintrag("Speichern unter");
    ASSERT_EQ(fenster.windowTitle(), gespeichert);
    ereignis.trigger();
    EXPECT_EQ(fenster.windowTitle(), offen);

    menueintrag("Speichern");
    ASSERT_EQ(fenster.windowTitle(), gespeichert);
    HauptMenu::getmUndo()->trigger();
    EXPECT_EQ(fenster.windowTitle(), offen);
}

TEST_F(EreignisTest, JedeAusfuehrungIstEinEintrag)
{
    ProtokollEreignis ereignis("Farbe wählen", protokoll);
    ereignis.trigger();
    ereignis.trigger();
    protokoll.clear();
    HauptMenu::getmUndo()->trigger();
    HauptMenu::getmUndo()->trigger();
    EXPECT_EQ(protokoll.size(), 4u);
    EXPECT_FALSE(HauptMenu::getmUndo()->isEnabled());
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

// A failed event changed nothing: no entry, no mark, the menu as it was.
TEST_F(EreignisTest, GescheitertesEreignisHinterlaesstNichts)
{
    hilfsklassen::TextBuffer buffer;
    buffer.setText("vorher");
    Rueckgaengig::setVeraenderungen(false);
    ProtokollEreignis ereignis("Farbe wählen", protokoll);
    ereignis.scheitert = true;

    EXPECT_THROW(ereignis.actionPerformed(), std::runtime_error);
    EXPECT_EQ(protokoll, std::vector<std::string>{"ausfuehren | Rückgängig: Text verändern"});
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    EXPECT_EQ(HauptMenu::getmUndo()->text(), "Rückgängig: Text verändern");
    HauptMenu::getmUndo()->trigger(); // reverts the text, never the failed event
    EXPECT_EQ(buffer.getText(), "");
    EXPECT_EQ(protokoll.size(), 1u);
}

TEST_F(EreignisTest, ZerstoertesEreignisImVerlauf)
{
    auto ereignis = std::make_unique<ProtokollEreignis>("Farbe wählen", protokoll);
    ereignis->trigger();
    ereignis.reset();
    protokoll.clear();
    HauptMenu::getmUndo()->trigger();
    HauptMenu::getmRedo()->trigger();
    EXPECT_TRUE(protokoll.empty());
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

TEST_F(EreignisTest, TextBufferImMenu)
{
    hilfsklassen::TextBuffer buffer;
    buffer.setTextUndoable("abc");
    buffer.setText("xyz");
    EXPECT_EQ(HauptMenu::getmUndo()->text(), "Rückgängig: Text verändern");
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());
    HauptMenu::getmUndo()->trigger();
    EXPECT_EQ(buffer.getText(), "abc");
    EXPECT_EQ(HauptMenu::getmRedo()->text(), "Wiederherstellen: Text verändern");
    HauptMenu::getmRedo()->trigger();
    EXPECT_EQ(buffer.getText(), "xyz");

    // Unsaved changes: closing asks.
    dialoge->antworte(gemarkor::Dialoge::Antwort::Nein);
    EXPECT_FALSE(gemarkor::Gemarkor::getHauptdialog()->close());
    ASSERT_EQ(dialoge->aufrufe().size(), 1u);
    EXPECT_EQ(dialoge->aufrufe().front().text, "Es existieren ungespeicherte Änderungen. Trotzdem schließen?");
}

} // namespace
} // namespace kardolin_test
