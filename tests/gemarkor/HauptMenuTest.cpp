// Tests of the main menu: its entries, the undo and redo reports, mnemonics and shortcuts.
#include "ProgrammUmgebung.h"

#include "gemarkor/Aktion.h"
#include "gemarkor/Programminfo.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace kardolin_test {
namespace {

using gemarkor::HauptMenu;
using gemarkor::Rueckgaengig;

// An edit that only counts its steps.
class Zaehlaktion : public gemarkor::Aktion
{
public:
    // The action holds a reference, so the counter must outlive every undo or redo that can still
    // reach it.
    explicit Zaehlaktion(int &stand) : m_stand(stand) {}
    std::optional<QString> getPresentationName() const override { return QStringLiteral("Länge ändern"); }
    void redo() override { ++m_stand; }
    void undo() override { --m_stand; }

private:
    int &m_stand;
};

// The menu's entries in their order, without separators. This shifts the positions: undo is at 3
// here but at 4 in actions(), where a separator takes place 3.
QList<QAction *> eintraege()
{
    QList<QAction *> ohneTrenner;
    for (QAction *a : HauptMenu::gebeHauptmenu()->actions()) {
        if (!a->isSeparator())
            ohneTrenner.append(a);
    }
    return ohneTrenner;
}

// Finds the information windows among all top-level widgets of the application, since the tests
// get no pointer to them; hidden ones are left out.
QList<gemarkor::Programminfo *> infofenster()
{
    QList<gemarkor::Programminfo *> gefunden;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *info = qobject_cast<gemarkor::Programminfo *>(w); info && info->isVisible())
            gefunden.append(info);
    }
    return gefunden;
}

class HauptMenuTest : public ProgrammUmgebung
{
protected:
    // Information windows left open by a test would be counted by the next one, so they are
    // deleted here. The loop runs over a list of its own, which the deletions do not change.
    ~HauptMenuTest() override
    {
        for (gemarkor::Programminfo *info : infofenster())
            delete info;
    }

    // The started window, active, so that its shortcuts reach the menu.
    gemarkor::Hauptfenster &aktivesFenster()
    {
        gemarkor::Hauptfenster &fenster = starte();
        QApplication::setActiveWindow(&fenster);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return the window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
        return fenster;
    }
};

TEST_F(HauptMenuTest, EintraegeMitTextMnemonikKurzbefehlUndStartzustand)
{
    struct Soll
    {
        const char *text;
        QChar mnemonik; // as marked in the text; Z is handled apart
        QKeySequence kurzbefehl;
        bool aktiv;
    };
    // The rows stand in menu order, as the loop below compares them with the entries by position.
    const std::vector<Soll> soll{
        {"Speichern unter", 'U', QKeySequence(Qt::CTRL | Qt::Key_U), true},
        {"Speichern", 'S', QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {"Laden", 'L', QKeySequence(Qt::CTRL | Qt::Key_O), true},
        {"Rückgängig", QChar(), QKeySequence(Qt::CTRL | Qt::Key_Z), false},
        {"Wiederholen", QChar(), QKeySequence(Qt::CTRL | Qt::Key_Y), false},
        {"Info", 'I', QKeySequence(Qt::CTRL | Qt::Key_I), true},
    };
    QMenu *menu = HauptMenu::gebeHauptmenu();
    EXPECT_EQ(menu->title(), QStringLiteral("Menu"));
    const QList<QAction *> alle = menu->actions();
    // Six entries and two separators.
    ASSERT_EQ(alle.size(), 8);
    EXPECT_TRUE(alle.at(3)->isSeparator());
    EXPECT_TRUE(alle.at(6)->isSeparator());

    const QList<QAction *> liste = eintraege();
    // Must hold before the loop, which uses one index for both lists, and before at(3) and at(4)
    // below.
    ASSERT_EQ(liste.size(), int(soll.size()));
    for (int i = 0; i < liste.size(); ++i) {
        SCOPED_TRACE(soll[i].text);
        QString text = liste[i]->text();
        // The mnemonic is the letter after the mark: in "Speichern &unter" the mark is at 10, so
        // the u at 11 is read and compared as U. An entry without a mark gives a null QChar, as
        // expected for undo and redo. The mark is removed only after this, so that the plain text
        // can be compared.
        const qsizetype marke = text.indexOf('&');
        const QChar mnemonik = marke >= 0 ? text.at(marke + 1).toUpper() : QChar();
        text.remove('&');
        EXPECT_EQ(text, QString::fromUtf8(soll[i].text));
        EXPECT_EQ(mnemonik, soll[i].mnemonik);
        EXPECT_EQ(liste[i]->shortcut(), soll[i].kurzbefehl);
        EXPECT_EQ(liste[i]->isEnabled(), soll[i].aktiv);
    }
    EXPECT_EQ(HauptMenu::getmUndo(), liste.at(3));
    EXPECT_EQ(HauptMenu::getmRedo(), liste.at(4));
}

TEST_F(HauptMenuTest, RueckgaengigUndWiederholenFolgenDemVerlauf)
{
    int stand = 0;
    HauptMenu::gebeHauptmenu();
    Rueckgaengig::fuegeAktionHinzu(std::make_unique<Zaehlaktion>(stand));
    // Adding an action also carries it out: its redo has raised the counter from 0 to 1.
    EXPECT_EQ(stand, 1);
    EXPECT_TRUE(HauptMenu::getmUndo()->isEnabled());
    EXPECT_EQ(HauptMenu::getmUndo()->text(), QStringLiteral("Rückgängig: Länge ändern"));
    EXPECT_FALSE(HauptMenu::getmRedo()->isEnabled());
    EXPECT_EQ(HauptMenu::getmRedo()->text(), QStringLiteral("Wiederholen"));

    HauptMenu::getmUndo()->trigger();
    EXPECT_EQ(stand, 0);
    EXPECT_FALSE(HauptMenu::getmUndo()->isEnabled());
    EXPECT_EQ(HauptMenu::getmUndo()->text(), QStringLiteral("Rückgängig"));
    EXPECT_TRUE(HauptMenu::getmRedo()->isEnabled());
    // The redo entry changes its word as well as its ending: "Wiederholen" when there is nothing
    // to redo, "Wiederherstellen: " and the action's name otherwise.
    EXPECT_EQ(HauptMenu::getmRedo()->text(), QStringLiteral("Wiederherstellen: Länge ändern"));

    HauptMenu::getmRedo()->trigger();
    EXPECT_EQ(stand, 1);
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

// Both entries carry Z: with one of them enabled Z runs it, with both Z
// moves between them.
TEST_F(HauptMenuTest, MnemonikZ)
{
    int stand = 0;
    QMenu *menu = HauptMenu::gebeHauptmenu();
    Rueckgaengig::fuegeAktionHinzu(std::make_unique<Zaehlaktion>(stand));
    Rueckgaengig::fuegeAktionHinzu(std::make_unique<Zaehlaktion>(stand));
    menu->popup(QPoint(10, 10));
    // Both actions are done, so the counter is 2 and only undo is enabled. Z runs it at once,
    // which takes the counter to 1 and closes the menu.
    QTest::keyClick(menu, Qt::Key_Z);
    EXPECT_EQ(stand, 1);
    EXPECT_FALSE(menu->isVisible());

    // One action is now undone and one still done, so both entries are enabled. From here Z only
    // moves the highlight, from undo to redo and back to undo, and the counter stays at 1.
    menu->popup(QPoint(10, 10));
    QTest::keyClick(menu, Qt::Key_Z);
    EXPECT_EQ(menu->activeAction(), HauptMenu::getmUndo());
    QTest::keyClick(menu, Qt::Key_Z);
    EXPECT_EQ(menu->activeAction(), HauptMenu::getmRedo());
    QTest::keyClick(menu, Qt::Key_Z);
    EXPECT_EQ(menu->activeAction(), HauptMenu::getmUndo());
    EXPECT_EQ(stand, 1);
    // Moving the highlight leaves the popup open, so the test closes it itself.
    menu->hide();
}

// The record of dialog calls grows through the whole test, so the expected sizes are running
// totals. No file is queued, so each file dialog ends as declined and the same window stays in
// use.
TEST_F(HauptMenuTest, KurzbefehleImFenster)
{
    gemarkor::Hauptfenster &fenster = aktivesFenster();
    using Art = SkriptDialoge::Art;

    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_O));
    ASSERT_EQ(dialoge->aufrufe().size(), 1);
    EXPECT_EQ(dialoge->aufrufe().back().art, Art::DateiWaehlen);
    EXPECT_EQ(dialoge->aufrufe().back().titel, QStringLiteral("Sicherheiskopie laden"));

    // This choice is declined too, so it sets no save target, which the Ctrl+S step below relies
    // on.
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_U));
    ASSERT_EQ(dialoge->aufrufe().size(), 2);
    EXPECT_EQ(dialoge->aufrufe().back().titel, QStringLiteral("Karte speichern"));

    // No save target yet: "Speichern" asks for one.
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_EQ(dialoge->aufrufe().size(), 3);
    EXPECT_EQ(dialoge->aufrufe().back().titel, QStringLiteral("Karte speichern"));

    int stand = 0;
    // The counter goes to 1 on adding, back to 0 with Ctrl+Z and to 1 again with Ctrl+Y.
    Rueckgaengig::fuegeAktionHinzu(std::make_unique<Zaehlaktion>(stand));
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(stand, 0);
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(stand, 1);

    // A new information window each time, none of them modal.
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_I));
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_I));
    const QList<gemarkor::Programminfo *> infos = infofenster();
    ASSERT_EQ(infos.size(), 2);
    EXPECT_NE(infos.at(0), infos.at(1));
    EXPECT_FALSE(infos.at(0)->isModal());
    // Still the three file dialogs: the information windows are not opened through the dialog
    // seam.
    EXPECT_EQ(dialoge->aufrufe().size(), 3);
}

// Ctrl+L (the letter of its mnemonic) opens nothing, while Ctrl+O in the same
// window asks for the file.
TEST_F(HauptMenuTest, LadenPerKurzbefehlIstStrgO)
{
    gemarkor::Hauptfenster &fenster = aktivesFenster();
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_TRUE(dialoge->aufrufe().empty());
    // The counterpart to the check above: it shows that shortcuts do reach this window, so the
    // empty record after Ctrl+L cannot come from a window that gets no keys.
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_O));
    ASSERT_EQ(dialoge->aufrufe().size(), 1);
    EXPECT_EQ(dialoge->aufrufe().front().titel, QStringLiteral("Sicherheiskopie laden"));
}

} // namespace
} // namespace kardolin_test
