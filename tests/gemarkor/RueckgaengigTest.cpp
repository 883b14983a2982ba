// The undo history: order of steps, reports to the menu, the unsaved-changes
// flag, failing edits and steps re-entered from a modal dialog.
#include "gemarkor/Meldungen.h"
#include "gemarkor/Rueckgaengig.h"
#include "support/SkriptDialoge.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace gemarkor {
namespace {

// Drives the static undo history with edits that change one shared cell and log every redo, undo
// and die, then compares that log with what the menu display was told. The fixture resets history
// and message log around each of its tests and installs a display that records its reports. A test
// registers edits or events, steps back and forth, and checks the cell's value and log, the latest
// report, the unsaved flag and the dialog texts. Failures and re-entry are switched on through
// flags and one-shot callbacks on the edit itself.
struct Bericht
{
    bool kannRueckgaengig;
    bool kannWiederherstellen;
    QString rueckgaengigText;
    QString wiederherstellenText;
    bool operator==(const Bericht &) const = default;
};

// gtest prints a failed comparison through this operator; the flags appear as 0 or 1.
std::ostream &operator<<(std::ostream &aus, const Bericht &b)
{
    return aus << "{" << b.kannRueckgaengig << ", " << b.kannWiederherstellen << ", "
               << b.rueckgaengigText.toStdString() << ", " << b.wiederherstellenText.toStdString() << "}";
}

class ProtokollAnzeige : public RueckgaengigAnzeige
{
public:
    // The arguments come as undo possible, redo possible, undo text, redo text, the same order as
    // the fields of Bericht.
    void aktualisieren(bool u, bool r, const QString &ut, const QString &rt) override
    {
        berichte.push_back({u, r, ut, rt});
    }
    // Grows through a whole test, so its size counts the reports sent and a test can prove that a
    // step sent none.
    std::vector<Bericht> berichte;
};

// A cell of the "exercise" and a log of what the edits did to it.
struct Zelle
{
    int wert = 0;
    // An entry of an edit is the verb plus its new value, such as "redo 5", so the value doubles
    // as the edit's identity in the expected logs.
    std::vector<std::string> protokoll;
};

// Sets the cell to a new value and back, like the table edits do; can be told
// to fail, or to run something once after its change (as a modal dialog shown
// then would).
class WertAktion : public Aktion
{
public:
    // The cell is held by reference and even die() writes to it, so it has to outlive the edit.
    WertAktion(Zelle &zelle, int neu, QString name = "Länge ändern")
        : m_zelle(zelle), m_neu(neu), m_name(std::move(name))
    {
    }

    std::optional<QString> getPresentationName() const override { return m_name; }
    void redo() override
    {
        // Logged before the failure check: a failing redo leaves its entry in the log but does not
        // touch the value.
        m_zelle.protokoll.push_back("redo " + std::to_string(m_neu));
        if (redoFehler)
            throw std::runtime_error("redo");
        // The old value is taken at each redo, not in the constructor, so an edit redone later
        // goes back to what it found then.
        m_alt = m_zelle.wert;
        m_zelle.wert = m_neu;
        // The callback is moved out before it is called. It therefore runs once even if it leads
        // back to this edit, and it does not live in the member while running, which matters when
        // it makes the history drop this edit. Nothing after the call uses the edit.
        if (waehrendRedo)
            std::exchange(waehrendRedo, nullptr)();
    }
    void undo() override
    {
        m_zelle.protokoll.push_back("undo " + std::to_string(m_neu));
        if (undoFehler)
            throw std::runtime_error("undo");
        // Correct only when edits are undone in the reverse of their redo order: redo 1, redo 2,
        // then undo 2 gives 1 and undo 1 gives 0.
        m_zelle.wert = m_alt;
        if (waehrendUndo)
            std::exchange(waehrendUndo, nullptr)();
    }
    void die() override { m_zelle.protokoll.push_back("die " + std::to_string(m_neu)); }

    // Both flags stay set until the test clears them, unlike the callbacks below, which are used
    // up by one run.
    bool redoFehler = false;
    bool undoFehler = false;
    std::function<void()> waehrendRedo;
    std::function<void()> waehrendUndo;

private:
    Zelle &m_zelle;
    int m_neu;
    int m_alt = 0;
    QString m_name;
};

class RueckgaengigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is reached through static calls and keeps its state between tests, so each
        // test starts by emptying it.
        Rueckgaengig::zuruecksetzenFuerTests();
        Meldungen::zuruecksetzenFuerTests();
        Rueckgaengig::setAnzeige(&anzeige);
    }
    void TearDown() override
    {
        // Done while cell and display still exist, because the registered edits refer to the cell
        // and the history was given the display's address.
        Rueckgaengig::zuruecksetzenFuerTests();
        Meldungen::zuruecksetzenFuerTests();
    }

    // The first redo has already run when this returns, so flags and callbacks set on the result
    // affect later steps only. Tests that need the first redo to fail or call back build the edit
    // themselves.
    WertAktion &registriere(int neu, QString name = "Länge ändern")
    {
        auto aktion = std::make_unique<WertAktion>(zelle, neu, std::move(name));
        // Taken before the move, as the pointer is empty afterwards. The history owns the edit, so
        // the reference is good only while the edit is kept there.
        WertAktion &roh = *aktion;
        Rueckgaengig::fuegeAktionHinzu(std::move(aktion));
        return roh;
    }
    // Needs at least one report; back() on an empty vector is undefined.
    const Bericht &letzterBericht() const { return anzeige.berichte.back(); }

    Zelle zelle;
    ProtokollAnzeige anzeige;
    kardolin_test::SkriptDialogeInstalliert dialoge;
};

// With nothing to redo the menu says "Wiederholen", whereas an edit's own redo text begins with
// "Wiederherstellen".
const Bericht NICHTS = {false, false, "Rückgängig", "Wiederholen"};

TEST(Aktion, GrundverhaltenUndTexte)
{
    struct Benannt : Aktion
    {
        std::optional<QString> getPresentationName() const override { return "Punkt einfügen"; }
    };
    // The base class can be used as it is; its defaults accept both directions, refuse to merge
    // with other edits and have no name, so the texts are the bare verbs.
    Aktion ohneName;
    Benannt benannt;
    EXPECT_EQ(ohneName.getAnsichtsPosition(), -1);
    EXPECT_FALSE(ohneName.addEdit(benannt));
    EXPECT_FALSE(ohneName.replaceEdit(benannt));
    EXPECT_TRUE(ohneName.isSignificant());
    EXPECT_TRUE(ohneName.canUndo() && ohneName.canRedo());
    EXPECT_EQ(ohneName.getUndoPresentationName(), "Rückgängig");
    EXPECT_EQ(ohneName.getRedoPresentationName(), "Wiederherstellen");
    EXPECT_EQ(benannt.getUndoPresentationName(), "Rückgängig: Punkt einfügen");
    EXPECT_EQ(benannt.getRedoPresentationName(), "Wiederherstellen: Punkt einfügen");
}

TEST_F(RueckgaengigTest, LeererVerlaufMeldetUndAendertNichts)
{
    Rueckgaengig::rueckgaengig();
    Rueckgaengig::wiederherstellen();
    EXPECT_EQ(dialoge->informationen(),
              (std::vector<QString>{"Rückgängig nicht möglich", "Wiederherstellen nicht möglich"}));
    // An impossible step produces a message but no report, so the menu is first told something by
    // the explicit refresh below.
    EXPECT_TRUE(anzeige.berichte.empty());
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    EXPECT_EQ(Meldungen::getUserMessages().size(), 2);
    Rueckgaengig::hauptMenuAktualisieren();
    EXPECT_EQ(letzterBericht(), NICHTS);
}

TEST_F(RueckgaengigTest, RegistrierungFuegtErstHinzuUndFuehrtDannAus)
{
    std::vector<Bericht> waehrendDesErstenRedo;
    WertAktion &aktion = *new WertAktion(zelle, 5);
    // Runs inside the first redo, while fuegeAktionHinzu is still at work, and keeps a copy of the
    // reports seen up to then.
    aktion.waehrendRedo = [&] {
        Rueckgaengig::hauptMenuAktualisieren();
        waehrendDesErstenRedo = anzeige.berichte;
    };
    Rueckgaengig::fuegeAktionHinzu(std::unique_ptr<Aktion>(&aktion));

    EXPECT_EQ(zelle.protokoll, std::vector<std::string>{"redo 5"});
    EXPECT_EQ(zelle.wert, 5);
    // Exactly one, the report the callback asked for itself: registering sends its own only after
    // the redo.
    ASSERT_EQ(waehrendDesErstenRedo.size(), 1u);
    EXPECT_TRUE(waehrendDesErstenRedo[0].kannRueckgaengig); // already in the history
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());
    EXPECT_EQ(letzterBericht(), (Bericht{true, false, "Rückgängig: Länge ändern", "Wiederholen"}));
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

TEST_F(RueckgaengigTest, RueckgaengigUndWiederherstellenSetzenDieVeraenderungen)
{
    registriere(5);
    // Cleared so that the next check proves that undo sets the flag. Going back behind a saved
    // state is a change too.
    Rueckgaengig::setVeraenderungen(false); // saved
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(zelle.wert, 0);
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());
    EXPECT_EQ(letzterBericht(), (Bericht{false, true, "Rückgängig", "Wiederherstellen: Länge ändern"}));

    Rueckgaengig::setVeraenderungen(false);
    Rueckgaengig::wiederherstellen();
    EXPECT_EQ(zelle.wert, 5);
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());
    EXPECT_EQ(letzterBericht(), (Bericht{true, false, "Rückgängig: Länge ändern", "Wiederholen"}));
    EXPECT_EQ(zelle.protokoll, (std::vector<std::string>{"redo 5", "undo 5", "redo 5"}));
    // One report each for registering, undo and redo; setting the flag sends none.
    EXPECT_EQ(anzeige.berichte.size(), 3u);
}

// A kit event as the history sees it: its hooks write to the cell's log.
class ProtokollEreignis : public EreignisSchritte
{
public:
    ProtokollEreignis(Zelle &zelle, QString name) : m_zelle(zelle), m_name(std::move(name)) {}

    QString ereignisName() const override { return m_name; }
    void ausfuehren() override { m_zelle.protokoll.push_back("ausfuehren " + m_name.toStdString()); }
    // Logged without the name. The expected logs show it directly after each undo or redo of the
    // event.
    void darstellungAktualisieren() override { m_zelle.protokoll.push_back("darstellung"); }
    void rueckgaengig() override { m_zelle.protokoll.push_back("rueckgaengig " + m_name.toStdString()); }

private:
    Zelle &m_zelle;
    QString m_name;
};

// The main window follows the exercise (every done, undone or redone edit, every
// recorded event) and the flag (each time it takes another value), whatever sets it.
TEST_F(RueckgaengigTest, DasHauptfensterErfaehrtJedeAenderung)
{
    struct Protokoll : VeraenderungsAnzeige
    {
        void praktikumGeaendert() override { meldungen.push_back("Praktikum"); }
        void veraenderungenGeaendert(bool v) override { meldungen.push_back(v ? "ungespeichert" : "gespeichert"); }
        std::vector<std::string> meldungen;
    } fenster;
    Rueckgaengig::setVeraenderungsAnzeige(&fenster);
    // Hands over the messages since the last call and empties the list, so each check sees one
    // step only.
    const auto schritte = [&fenster] { return std::exchange(fenster.meldungen, {}); };

    registriere(1);
    EXPECT_EQ(schritte(), (std::vector<std::string>{"ungespeichert", "Praktikum"}));
    registriere(2);
    // The flag was already set by the first edit, so only the change of the exercise is announced.
    EXPECT_EQ(schritte(), std::vector<std::string>{"Praktikum"});
    Rueckgaengig::setVeraenderungen(false);
    EXPECT_EQ(schritte(), std::vector<std::string>{"gespeichert"});
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(schritte(), (std::vector<std::string>{"ungespeichert", "Praktikum"}));
    Rueckgaengig::wiederherstellen();
    EXPECT_EQ(schritte(), std::vector<std::string>{"Praktikum"});
    Rueckgaengig::setVeraenderungen(true); // a change made outside the history
    EXPECT_TRUE(schritte().empty());
    Rueckgaengig::setVeraenderungen(false);
    Rueckgaengig::setVeraenderungen(true);
    EXPECT_EQ(schritte(), (std::vector<std::string>{"gespeichert", "ungespeichert"}));

    // A recorded kit event changed the exercise like an edit.
    Rueckgaengig::setVeraenderungen(false);
    // Throws away the "gespeichert" message that clearing the flag has just caused.
    schritte();
    ProtokollEreignis ereignis(zelle, "Farbe wählen");
    Rueckgaengig::ereignisHinzufuegen(ereignis);
    EXPECT_EQ(schritte(), (std::vector<std::string>{"ungespeichert", "Praktikum"}));

    // Nothing changed: a step that was not possible, a registration that failed.
    Rueckgaengig::wiederherstellen();
    auto fehlschlag = std::make_unique<WertAktion>(zelle, 4);
    fehlschlag->redoFehler = true;
    EXPECT_THROW(Rueckgaengig::fuegeAktionHinzu(std::move(fehlschlag)), std::runtime_error);
    EXPECT_TRUE(schritte().empty());
}

TEST_F(RueckgaengigTest, NeueAktionVerwirftDieRueckgaengigGemachten)
{
    registriere(1, "Punkt einfügen");
    registriere(2); // the same cell twice: two entries
    Rueckgaengig::rueckgaengig();
    registriere(3, "Winkel ändern");
    // The undone edit gets its die before the new one runs, so "die 2" stands ahead of "redo 3".
    EXPECT_EQ(zelle.protokoll, (std::vector<std::string>{"redo 1", "redo 2", "undo 2", "die 2", "redo 3"}));
    EXPECT_EQ(letzterBericht(), (Bericht{true, false, "Rückgängig: Winkel ändern", "Wiederholen"}));

    Rueckgaengig::wiederherstellen();
    EXPECT_EQ(dialoge->informationen(), std::vector<QString>{"Wiederherstellen nicht möglich"});
    Rueckgaengig::rueckgaengig();
    // Edit 3 found 1 in the cell, because undoing 2 had restored it.
    EXPECT_EQ(zelle.wert, 1);
    EXPECT_EQ(letzterBericht(), (Bericht{true, true, "Rückgängig: Punkt einfügen", "Wiederherstellen: Winkel ändern"}));
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(zelle.wert, 0);
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(dialoge->informationen().back(), "Rückgängig nicht möglich");
    EXPECT_EQ(letzterBericht(), (Bericht{false, true, "Rückgängig", "Wiederherstellen: Punkt einfügen"}));
}

TEST_F(RueckgaengigTest, FehlschlagendeRegistrierungBleibtNichtImVerlauf)
{
    registriere(1);
    registriere(2);
    // Leaves edit 2 waiting for a redo, so the failing registration has something to discard.
    Rueckgaengig::rueckgaengig();
    Rueckgaengig::setVeraenderungen(false);
    const std::size_t berichteVorher = anzeige.berichte.size();

    auto kaputt = std::make_unique<WertAktion>(zelle, 9, "Kaputt");
    kaputt->redoFehler = true;
    EXPECT_THROW(Rueckgaengig::fuegeAktionHinzu(std::move(kaputt)), std::runtime_error);

    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    // One report is due despite the failure: the edit that could be redone is gone, and the menu
    // would otherwise still offer it.
    ASSERT_EQ(anzeige.berichte.size(), berichteVorher + 1);
    EXPECT_EQ(letzterBericht(), (Bericht{true, false, "Rückgängig: Länge ändern", "Wiederholen"}));
    Rueckgaengig::rueckgaengig(); // reverts 1, never the failed edit
    EXPECT_EQ(zelle.wert, 0);
    // "die 2" comes before the attempt, and the failed edit 9 leaves no "die 9".
    EXPECT_EQ(zelle.protokoll,
              (std::vector<std::string>{"redo 1", "redo 2", "undo 2", "die 2", "redo 9", "undo 1"}));
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(dialoge->informationen(), std::vector<QString>{"Rückgängig nicht möglich"});
}

TEST_F(RueckgaengigTest, FehlerDerAktionGehtWeiterOhneBerichtUndSchritt)
{
    WertAktion &aktion = registriere(4);
    const std::size_t berichte = anzeige.berichte.size();
    Rueckgaengig::setVeraenderungen(false);

    aktion.undoFehler = true;
    EXPECT_THROW(Rueckgaengig::rueckgaengig(), std::runtime_error);
    // The exception passes through before any report is sent or the flag is set, and the history
    // keeps its place so that the same step can be tried again.
    EXPECT_EQ(anzeige.berichte.size(), berichte);
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    aktion.undoFehler = false;
    Rueckgaengig::rueckgaengig(); // still the same edit's turn
    EXPECT_EQ(zelle.wert, 0);

    aktion.redoFehler = true;
    Rueckgaengig::setVeraenderungen(false);
    EXPECT_THROW(Rueckgaengig::wiederherstellen(), std::runtime_error);
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    aktion.redoFehler = false;
    Rueckgaengig::wiederherstellen();
    EXPECT_EQ(zelle.wert, 4);
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

// The event has done its work already: recording performs nothing, but marks the
// exercise as changed and shows the new undo entry.
TEST_F(RueckgaengigTest, EreignisWirdEingetragenOhneAusgefuehrtZuWerden)
{
    ProtokollEreignis ereignis(zelle, "Farbe wählen");
    Rueckgaengig::ereignisHinzufuegen(ereignis);
    EXPECT_TRUE(zelle.protokoll.empty());
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());
    ASSERT_EQ(anzeige.berichte.size(), 1u);
    EXPECT_EQ(letzterBericht(), (Bericht{true, false, "Rückgängig: Farbe wählen", "Wiederholen"}));

    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(letzterBericht(), (Bericht{false, true, "Rückgängig", "Wiederherstellen: Farbe wählen"}));
    Rueckgaengig::wiederherstellen();
    // Undo calls the event's undo hook and redo its perform hook, each followed by a refresh of
    // the display.
    EXPECT_EQ(zelle.protokoll, (std::vector<std::string>{"rueckgaengig Farbe wählen", "darstellung",
                                                         "ausfuehren Farbe wählen", "darstellung"}));
}

TEST_F(RueckgaengigTest, EreignisseUndAktionenInEinemVerlauf)
{
    ProtokollEreignis ereignis(zelle, "Farbe wählen");
    registriere(1);
    Rueckgaengig::ereignisHinzufuegen(ereignis);
    Rueckgaengig::ereignisHinzufuegen(ereignis); // every performance is an entry of its own
    registriere(2);
    // Four entries, four undos: edit 2, the event twice, edit 1.
    for (int i = 0; i < 4; ++i)
        Rueckgaengig::rueckgaengig();
    EXPECT_EQ(zelle.wert, 0);
    EXPECT_EQ(zelle.protokoll,
              (std::vector<std::string>{"redo 1", "redo 2", "undo 2", "rueckgaengig Farbe wählen", "darstellung",
                                        "rueckgaengig Farbe wählen", "darstellung", "undo 1"}));
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

// An event belongs to whatever shows it and may go before its entries do.
TEST_F(RueckgaengigTest, EintragEinesZerstoertenEreignissesTutNichts)
{
    auto ereignis = std::make_unique<ProtokollEreignis>(zelle, "Farbe wählen");
    registriere(1);
    Rueckgaengig::ereignisHinzufuegen(*ereignis);
    ereignis.reset();
    Rueckgaengig::hauptMenuAktualisieren();
    // The entry still counts as a possible step, but its name went with the event, so the menu
    // shows the bare verb.
    EXPECT_EQ(letzterBericht(), (Bericht{true, false, "Rückgängig", "Wiederholen"}));
    // Undo, redo and undo again act on the dead entry and log nothing; the fourth step then
    // reaches edit 1.
    Rueckgaengig::rueckgaengig();
    Rueckgaengig::wiederherstellen();
    Rueckgaengig::rueckgaengig();
    Rueckgaengig::rueckgaengig(); // the edit before it is still reached
    EXPECT_EQ(zelle.protokoll, (std::vector<std::string>{"redo 1", "undo 1"}));
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

TEST_F(RueckgaengigTest, ListeZuruecksetzenVerwirftAllesOhneBericht)
{
    registriere(1);
    registriere(2);
    Rueckgaengig::rueckgaengig();
    const std::size_t berichte = anzeige.berichte.size();
    Rueckgaengig::setzeListeZurueck();
    // The edits die from oldest to newest, whether done or already undone: edit 2 had been undone
    // and still follows 1.
    EXPECT_EQ(zelle.protokoll, (std::vector<std::string>{"redo 1", "redo 2", "undo 2", "die 1", "die 2"}));
    EXPECT_EQ(anzeige.berichte.size(), berichte);
    // Emptying the history does not count as saving.
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());
    Rueckgaengig::hauptMenuAktualisieren();
    EXPECT_EQ(letzterBericht(), NICHTS);
}

// A modal dialog shown while an edit works runs its own event loop, from which
// the user can choose undo, redo or edit a table on the same thread.
TEST_F(RueckgaengigTest, AusEinemDialogWiederBetreten)
{
    struct Fall
    {
        const char *name;
        std::function<void()> ablauf;
        std::vector<std::string> protokoll;
        int wert;
        Bericht bericht;
    };
    // Wraps an action so that it runs after a message, as if chosen while the dialog was open. The
    // action is captured by value because the returned callback outlives this parameter.
    const auto imDialog = [](std::function<void()> handlung) {
        return [handlung] {
            Meldungen::userMessage("bitte warten");
            handlung();
        };
    };
    const Fall faelle[] = {
        {"Rückgängig während Rückgängig",
         [&] {
             registriere(1);
             // The inner undo must reach edit 1 and not 2 again, so the history has to move its
             // position before it runs an edit. The cell goes from 2 to 1 to 0.
             registriere(2).waehrendUndo = imDialog(Rueckgaengig::rueckgaengig);
             Rueckgaengig::rueckgaengig();
         },
         {"redo 1", "redo 2", "undo 2", "undo 1"},
         0,
         {false, true, "Rückgängig", "Wiederherstellen: Länge ändern"}},
        {"Wiederherstellen während Wiederherstellen",
         [&] {
             WertAktion &eins = registriere(1);
             registriere(2, "Winkel ändern");
             Rueckgaengig::rueckgaengig();
             Rueckgaengig::rueckgaengig();
             eins.waehrendRedo = imDialog(Rueckgaengig::wiederherstellen);
             Rueckgaengig::wiederherstellen();
         },
         {"redo 1", "redo 2", "undo 2", "undo 1", "redo 1", "redo 2"},
         2,
         {true, false, "Rückgängig: Winkel ändern", "Wiederholen"}},
        {"Registrierung während Rückgängig",
         [&] {
             // The new edit discards edit 1 while its undo is still running, hence "die 1" between
             // "undo 1" and "redo 3", and nothing is left to redo.
             registriere(1).waehrendUndo = imDialog([this] { registriere(3, "Winkel ändern"); });
             Rueckgaengig::rueckgaengig();
         },
         {"redo 1", "undo 1", "die 1", "redo 3"},
         3,
         {true, false, "Rückgängig: Winkel ändern", "Wiederholen"}},
        {"Registrierung während Registrierung",
         [&] {
             auto aussen = std::make_unique<WertAktion>(zelle, 1);
             // Set before registering, since the nesting has to happen in the first redo. The
             // inner edit ends up on top and is the one offered for undo.
             aussen->waehrendRedo = imDialog([this] { registriere(2, "Winkel ändern"); });
             Rueckgaengig::fuegeAktionHinzu(std::move(aussen));
         },
         {"redo 1", "redo 2"},
         2,
         {true, false, "Rückgängig: Winkel ändern", "Wiederholen"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // gtest resets the fixture between tests only, so each case does it by hand.
        TearDown();
        SetUp();
        // Cleared after the reset, so that nothing the reset may have logged counts for the case.
        zelle = Zelle();
        fall.ablauf();
        EXPECT_EQ(zelle.protokoll, fall.protokoll);
        EXPECT_EQ(zelle.wert, fall.wert);
        EXPECT_EQ(letzterBericht(), fall.bericht);
        EXPECT_EQ(dialoge->informationen().back(), "bitte warten");
        dialoge->vergiss();
    }
}

TEST_F(RueckgaengigTest, VerschachtelteSchritteLassenDenVerlaufStimmig)
{
    registriere(1);
    // Without a message in between, so that the only dialog text in this test is the one from the
    // impossible third undo.
    registriere(2).waehrendUndo = [] { Rueckgaengig::rueckgaengig(); };
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(letzterBericht(), (Bericht{false, true, "Rückgängig", "Wiederherstellen: Länge ändern"}));
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(dialoge->informationen(), std::vector<QString>{"Rückgängig nicht möglich"});
    // Both edits come back in their old order, 1 and then 2. The callback was used up, so no
    // further nesting happens.
    Rueckgaengig::wiederherstellen();
    Rueckgaengig::wiederherstellen();
    EXPECT_EQ(zelle.wert, 2);
    EXPECT_EQ(letzterBericht(), (Bericht{true, false, "Rückgängig: Länge ändern", "Wiederholen"}));
}

} // namespace
} // namespace gemarkor
