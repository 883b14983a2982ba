// The cell listener: a triple click in an editor pane opens the input help that the table's model offers for its cell.
#include "eingabehilfen/EingabeHilfeListener.h"

#include "eingabehilfen/EingabeHilfeFenster.h"
#include "eingabehilfen/EingabeHilfeLatexFormel.h"
#include "eingabehilfen/Testhilfen.h"
#include "komponenten/Klickfolge.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "komponenten/text/HTMLTextFeld.h"
#include "support/TabelleImFenster.h"
#include "support/Widgethilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using eingabehilfen::EingabeHilfeListener;
using komponenten::tabelle::VeraenderbareTabelle;

namespace {

// Clicks into text fields and checks which input help opens and what its choice writes into the
// table's model. This fixture attaches listeners to a field standing on its own beside the table,
// so only the row and column given to the listener link the two; the second one uses the table's
// real cell editor, where focus and the end of the edit matter too. Both read the model's log of
// calls, which has to be emptied before the step under test.
class EingabeHilfeListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabelle = new VeraenderbareTabelle(&modell);
        panel.reset(tabelle->getPanel());
        feld.resize(150, 40);
        feld.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
    }

    // Passes a start time 10000 higher on each call, to keep a series apart from the one before:
    // klicke(2) and then klicke(3) start at 1000 and 11000.
    void klicke(int anzahl)
    {
        kardolin_test::klickfolge(*feld.viewport(), {5, 5}, anzahl, zeit);
        zeit += 10000;
    }

    // Declared before the panel and so destroyed after it, because the table is built on a pointer
    // to this model.
    kardolin_test::HilfeModell modell{4, 2};
    VeraenderbareTabelle *tabelle = nullptr;
    std::unique_ptr<QWidget> panel;
    komponenten::text::HTMLTextFeld feld;
    quint64 zeit = 1000;
};

} // namespace

TEST_F(EingabeHilfeListenerTest, DerDritteKlickZeigtDasPopupDerTexthilfeUnterDemFeld)
{
    EingabeHilfeListener listener(tabelle, 1, 1);
    listener.beobachte(feld);
    klicke(2);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    klicke(3);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), feld.mapToGlobal(QPoint(0, feld.height())));
    // Called only to empty the log, so that the comparison below sees nothing but the call made by
    // the menu entry.
    modell.nimmProtokoll();
    menu->actions().first()->trigger();
    EXPECT_EQ(modell.nimmProtokoll(), QStringList{QStringLiteral("setValueAt(1,1,Eiche)")});
    menu->close();
}

TEST_F(EingabeHilfeListenerTest, EineAndereHilfeZeigtIhrPanelFuerDasFeldImZellendialog)
{
    EingabeHilfeListener listener(tabelle, 2, 0);
    listener.beobachte(feld);
    klicke(3);
    QDialog *dialog = modell.panelHilfe->dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(modell.panelHilfe->feld, &feld);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pultaris-Eingabehilfe"));
    EXPECT_TRUE(dialog->isVisible());
    const QSize groesse = dialog->size();
    EXPECT_EQ(dialog->pos(), eingabehilfen::EingabeHilfeFenster::position(
                                 feld.viewport()->mapToGlobal(QPoint(5, 5)), groesse, feld.screen()->geometry(),
                                 QSize(groesse.width() / 2, groesse.height() / 2)));
    // Removed by the test itself: a dialog left visible would carry the title that
    // offenerHilfedialog searches for among the top-level windows.
    delete dialog;
}

TEST_F(EingabeHilfeListenerTest, OhneHilfeOderOhneEditorfeldGeschiehtNichts)
{
    EingabeHilfeListener ohneHilfe(tabelle, 0, 0);
    ohneHilfe.beobachte(feld);
    klicke(3);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QLabel beschriftung(QStringLiteral("kein Editor"));
    beschriftung.show();
    EingabeHilfeListener amLabel(tabelle, 1, 1);
    amLabel.beobachte(beschriftung);
    kardolin_test::klickfolge(beschriftung, {5, 5}, 3, 90000);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The first listener still watches `feld` here, but its cell (0, 0) offers no help, so a popup
    // could only come from this one.
    EingabeHilfeListener ohneTabelle(nullptr, 1, 1);
    ohneTabelle.beobachte(feld);
    klicke(3);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

namespace {

// Cell (3, 0) offers the formula palette.
class PaletteModell : public kardolin_test::HilfeModell
{
public:
    using HilfeModell::HilfeModell;
    std::shared_ptr<eingabehilfen::EingabeHilfe> getEingabeHilfe(int row, int column) const override
    {
        if (row == 3 && column == 0)
            return eingabehilfen::EingabeHilfeLatexFormel::getLatexFormelPicker();
        return HilfeModell::getEingabeHilfe(row, column);
    }
};

// The listener on the field of the table's own cell editor, as a model that
// gives its cells a help on a triple click would attach it.
class EingabeHilfeListenerImZelleneditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabelle = kardolin_test::zeigeTabelle(modell, panel);
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    }

    // Edits the cell with the text "x = ", then clicks three times into the
    // editor's field, which selects the line and leaves the caret at its end.
    komponenten::text::HTMLTextFeld *klickeDreimalImEditor(int row, int column)
    {
        // EXPECT rather than ASSERT, since GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns a pointer.
        EXPECT_TRUE(tabelle->editCellAt(row, column));
        komponenten::text::HTMLTextFeld *editor = tabelle->getEditorFeld();
        if (editor == nullptr)
            return nullptr;
        editor->setFocus();
        editor->setPlainText(QStringLiteral("x = "));
        // Kept in the fixture because the help is used only after this function has returned; a
        // local listener would be gone by then.
        listener = std::make_unique<EingabeHilfeListener>(tabelle, row, column);
        listener->beobachte(*editor);
        modell.nimmProtokoll();
        kardolin_test::klickfolge(*editor->viewport(), {5, 5}, 3, 1000);
        return editor;
    }

    // Returns null when no such dialog is open. The visibility check passes over one that is
    // closed but not yet deleted.
    static QDialog *offenerHilfedialog()
    {
        for (QWidget *fenster : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(fenster);
            if (dialog != nullptr && dialog->isVisible()
                && dialog->windowTitle() == QStringLiteral("Pultaris-Eingabehilfe"))
                return dialog;
        }
        return nullptr;
    }

    // Empties the whole log, not just the entries it returns, so a second call reports only what
    // was written since the first.
    QStringList gespeichert() { return modell.nimmProtokoll().filter(QStringLiteral("setValueAt")); }

    PaletteModell modell{4, 2};
    VeraenderbareTabelle *tabelle = nullptr;
    std::unique_ptr<QWidget> panel;
    std::unique_ptr<EingabeHilfeListener> listener;
};

} // namespace

TEST_F(EingabeHilfeListenerImZelleneditor, DieFormelAusDerPaletteKommtInDieZelle)
{
    QPointer<komponenten::text::HTMLTextFeld> editor = klickeDreimalImEditor(3, 0);
    ASSERT_NE(editor, nullptr);
    QPointer<QDialog> dialog = offenerHilfedialog();
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(gespeichert(), QStringList());
    ASSERT_TRUE(tabelle->isEditing()) << "the dialog taking the focus does not end the edit";
    ASSERT_EQ(tabelle->getEditorFeld(), editor);

    auto *pi = kardolin_test::mitTipp<QAbstractButton>(*dialog, QStringLiteral("\\pi"));
    ASSERT_NE(pi, nullptr);
    pi->click();
    // The triple click left the caret behind "x = ", so the palette's "\pi " with its trailing
    // blank is appended there, and the button both stores the text and ends the edit.
    EXPECT_EQ(gespeichert(), QStringList{QStringLiteral("setValueAt(3,0,x = \\pi )")});
    EXPECT_FALSE(tabelle->isEditing());
    // Deletion requested with deleteLater waits for the event loop, which does not run here, so it
    // is carried out by hand before the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(EingabeHilfeListenerImZelleneditor, DieWahlAusDemPopupKommtInDieZelle)
{
    ASSERT_NE(klickeDreimalImEditor(1, 1), nullptr);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->actions().first()->trigger();
    menu->close();
    QApplication::processEvents();
    // Exactly one write: the "x = " still standing in the open editor must not be stored before or
    // after the chosen value.
    EXPECT_EQ(gespeichert(), QStringList{QStringLiteral("setValueAt(1,1,Eiche)")});
    EXPECT_FALSE(tabelle->isEditing());
    EXPECT_EQ(modell.getValueAt(1, 1).toString(), QStringLiteral("Eiche"));
}
