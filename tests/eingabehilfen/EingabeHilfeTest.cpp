// The text input help's popups, the formula palette and where a help's dialog goes.
#include "eingabehilfen/EingabeHilfeFenster.h"
#include "eingabehilfen/EingabeHilfeLatexFormel.h"
#include "eingabehilfen/EingabeHilfeText.h"

#include "komponenten/VButton.h"
#include "komponenten/tabelle/ProtokollModell.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "komponenten/text/HTMLTextFeld.h"
#include "support/Widgethilfen.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

using eingabehilfen::EingabeHilfeFenster;
using eingabehilfen::EingabeHilfeLatexFormel;
using eingabehilfen::EingabeHilfeText;
using komponenten::text::HTMLTextFeld;

namespace {

// Drives the input helps as a user would: each test takes a popup or panel, triggers an entry or
// clicks a button, and reads the outcome from the text field or the table model's log. Popups are
// owned by the test that asked for them, while the formula panels come from one shared picker.
// Several tests delete a field while a popup or panel made for it still exists. The last test
// needs no widget and checks a position computed from plain numbers.
QStringList eintraege(const QMenu &menu)
{
    QStringList texte;
    for (const QAction *eintrag : menu.actions())
        texte << eintrag->text();
    return texte;
}

// The picker's buttons carry their snippet as tool tip as well as text, so the snippet itself is
// the search key.
komponenten::VButton *knopf(QWidget &panel, const QString &snippet)
{
    return kardolin_test::mitTipp<komponenten::VButton>(panel, snippet);
}

} // namespace

TEST(EingabeHilfeText, SortiertDieTexteDesAufrufersUndBietetSieInDieserFolge)
{
    QStringList texte{QStringLiteral("zebra"), QStringLiteral("Apfel"), QStringLiteral("apfel")};
    EingabeHilfeText hilfe(texte);
    const QStringList sortiert{QStringLiteral("Apfel"), QStringLiteral("apfel"), QStringLiteral("zebra")};
    EXPECT_EQ(texte, sortiert) << "the caller's list itself is sorted";
    // The typed null pointer names the text field form of getPopup. The temporary menu lives until
    // the end of the whole expression, long enough for eintraege to copy its texts.
    EXPECT_EQ(eintraege(*hilfe.getPopup(static_cast<QTextEdit *>(nullptr))), sortiert);
    EXPECT_EQ(hilfe.getPanel(nullptr, nullptr), nullptr);
}

TEST(EingabeHilfeText, EinEintragErsetztDenGanzenText)
{
    EingabeHilfeText hilfe(QStringList{QStringLiteral("Eiche"), QStringLiteral("A&B")});
    HTMLTextFeld feld;
    feld.setText(QStringLiteral("alter Text"));
    const std::unique_ptr<QMenu> menu = hilfe.getPopup(&feld);
    // The entries come in sorted order, so "A&B", given second, is at index 0 and "Eiche" at index
    // 1.
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("A&&B")) << "the ampersand is shown, not a shortcut";
    menu->actions().at(0)->trigger();
    // The field receives the original text with one ampersand, not the label with its doubled one.
    EXPECT_EQ(feld.getText(), QStringLiteral("A&B"));
    menu->actions().at(1)->trigger();
    EXPECT_EQ(feld.getText(), QStringLiteral("Eiche"));

    // Without a field, or once it is gone, choosing does nothing.
    hilfe.getPopup(static_cast<QTextEdit *>(nullptr))->actions().at(1)->trigger();
    auto *weg = new HTMLTextFeld;
    // The menu outlives its field here, so its entry must notice that the target is gone instead
    // of following a stale pointer.
    const std::unique_ptr<QMenu> verwaist = hilfe.getPopup(weg);
    delete weg;
    verwaist->actions().at(1)->trigger();
}

TEST(EingabeHilfeText, JedesTabellenpopupBehaeltSeineZelle)
{
    kardolin_test::ProtokollModell modell(3, 2);
    komponenten::tabelle::VeraenderbareTabelle *tabelle = new komponenten::tabelle::VeraenderbareTabelle(&modell);
    const std::unique_ptr<QWidget> panel(tabelle->getPanel());
    EingabeHilfeText hilfe(QStringList{QStringLiteral("Eiche")});

    // Both popups exist before either entry is triggered: a help that remembered only its latest
    // table and cell would write both texts to (2, 0).
    const std::unique_ptr<QMenu> frueheres = hilfe.getPopup(tabelle, 1, 1);
    const std::unique_ptr<QMenu> spaeteres = hilfe.getPopup(tabelle, 2, 0);
    // Reading the log also empties it, so whatever was recorded during the setup does not mix with
    // the two writes expected below.
    modell.nimmProtokoll();
    frueheres->actions().first()->trigger();
    spaeteres->actions().first()->trigger();
    EXPECT_EQ(modell.nimmProtokoll(),
              (QStringList{QStringLiteral("setValueAt(1,1,Eiche)"), QStringLiteral("setValueAt(2,0,Eiche)")}));

    hilfe.getPopup(nullptr, 0, 0)->actions().first()->trigger();
    EXPECT_TRUE(modell.nimmProtokoll().isEmpty());
}

TEST(EingabeHilfeLatexFormel, EinunddreissigSnippetsInDreiZeilenZuElf)
{
    const QStringList &snippets = EingabeHilfeLatexFormel::latexFormatButtons();
    // With 11 columns, 31 snippets fill two rows and 9 places of the third.
    ASSERT_EQ(snippets.size(), 31);
    EXPECT_EQ(snippets.at(0), QStringLiteral("\\textcolor{red}{A}"));
    EXPECT_EQ(snippets.at(13), QStringLiteral("\\begin{pmatrix}a\\\\ b\\end{pmatrix}"));
    // One backslash belongs to \begin, two form the row break and one belongs to \end; the C++
    // literal above writes each of them twice.
    EXPECT_EQ(snippets.at(13).count(u'\\'), 4);
    EXPECT_EQ(snippets.at(19), QStringLiteral("\\{a\\}"));
    EXPECT_EQ(snippets.at(21), QStringLiteral("\\not\\in"));
    EXPECT_EQ(snippets.at(26), QStringLiteral("\\pi"));
    EXPECT_EQ(snippets.at(30), QStringLiteral("\\delta"));
    EXPECT_EQ(EingabeHilfeLatexFormel::zeilen(), 3);
    EXPECT_EQ(EingabeHilfeLatexFormel::spalten(), 11);

    // Both calls give the same picker, so the field and dialog handed to getPanel are state shared
    // by its callers.
    EXPECT_EQ(EingabeHilfeLatexFormel::getLatexFormelPicker(), EingabeHilfeLatexFormel::getLatexFormelPicker());
    const std::unique_ptr<QWidget> panel(EingabeHilfeLatexFormel::getLatexFormelPicker()->getPanel(nullptr, nullptr));
    auto *raster = qobject_cast<QGridLayout *>(panel->layout());
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->rowCount(), 3);
    EXPECT_EQ(raster->columnCount(), 11);
    for (int i = 0; i < snippets.size(); ++i) {
        // The grid is filled row by row: snippet 13 is in row 1, column 2, and the last one, 30,
        // in row 2, column 8.
        auto *feld = qobject_cast<komponenten::VButton *>(raster->itemAtPosition(i / 11, i % 11)->widget());
        ASSERT_NE(feld, nullptr) << i;
        EXPECT_EQ(feld->text(), snippets.at(i));
        EXPECT_EQ(feld->toolTip(), snippets.at(i));
    }
}

TEST(EingabeHilfeLatexFormel, EinKnopfFuegtSeinSnippetAmCursorEinUndSchliesstDenDialog)
{
    auto picker = EingabeHilfeLatexFormel::getLatexFormelPicker();
    HTMLTextFeld feld;
    feld.setText(QStringLiteral("ab"));
    QTextCursor cursor = feld.textCursor();
    cursor.setPosition(1);
    // textCursor() returns a copy, so the moved cursor takes effect only once it is set again.
    feld.setTextCursor(cursor);
    auto *dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QDialog> beobachtet(dialog);
    QWidget *panel = picker->getPanel(&feld, dialog);
    panel->setParent(dialog);
    dialog->show();

    knopf(*panel, QStringLiteral("\\pi"))->click();
    // The blank after the snippet keeps the command apart from the following letter, which would
    // otherwise read as \pib.
    EXPECT_EQ(feld.getText(), QStringLiteral("a\\pi b"));
    // A dialog with WA_DeleteOnClose is deleted by a deferred event. No event loop runs here, so
    // the event is delivered by hand before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(beobachtet.isNull());

    // The buttons act on the pane of the latest call; without one, on nothing.
    const std::unique_ptr<QWidget> ohneFeld(picker->getPanel(nullptr, nullptr));
    knopf(*ohneFeld, QStringLiteral("\\cap"))->click();
    auto *weg = new HTMLTextFeld;
    const std::unique_ptr<QWidget> verwaist(picker->getPanel(weg, nullptr));
    delete weg;
    knopf(*verwaist, QStringLiteral("\\cap"))->click();
    // The first field is still alive, so its unchanged text shows that neither later click fell
    // back to it.
    EXPECT_EQ(feld.getText(), QStringLiteral("a\\pi b"));
}

TEST(EingabeHilfeFenster, DerDialogBleibtAufDemBildschirmDesZeigers)
{
    const QRect rechterBildschirm(1280, 0, 1024, 768);
    const struct
    {
        QPoint zeiger;
        QSize abzug;
        QPoint ort;
    } faelle[] = {
        {{1500, 300}, {100, 50}, {1400, 250}},  // room enough: centred on the pointer
        {{2250, 700}, {100, 50}, {2004, 618}},  // near the right and lower edges: pushed back
        {{2250, 700}, {10, 10}, {2094, 658}},
    };
    // A pushed-back dialog starts at the screen's far edge less its size and the abzug: 1280 +
    // 1024 - 200 - 100 = 2004 and 768 - 100 - 50 = 618. In the third case centring would give y =
    // 700 - 50 = 650, yet 768 - 100 - 10 = 658 is expected, so the result is not simply the
    // smaller of the two values.
    for (const auto &fall : faelle)
        EXPECT_EQ(EingabeHilfeFenster::position(fall.zeiger, QSize(200, 100), rechterBildschirm, fall.abzug), fall.ort)
            << fall.zeiger.x() << "," << fall.zeiger.y();
}
