// The input help of a table cell: the dialog's help fills the cell's own editor, and what it enters reaches the cell.
#include "komponenten/tabelle/VeraenderbareTabelle.h"

#include "eingabehilfen/EingabeHilfeFenster.h"
#include "eingabehilfen/Testhilfen.h"
#include "komponenten/text/HTMLTextFeld.h"
#include "support/TabelleImFenster.h"
#include "support/Zellenmaus.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using komponenten::tabelle::VeraenderbareTabelle;

namespace {

// Opens the input help of cell (2, 0) with a middle click and checks what its dialog does to the
// cell. oeffneHilfe clicks, clears the model's record and hands back the dialog the model kept; a
// test then fills the editor's field or leaves it alone, ends the dialog and reads the stored
// edits through gespeichert. Both helpers empty the same record, so a second gespeichert reports
// just what came after the first.
class TabellenEingabeHilfe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabelle = kardolin_test::zeigeTabelle(modell, panel);
        // A fatal failure here keeps googletest from running the test body, which needs the window
        // on screen for its click.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }

    // Middle click on cell (2, 0); the help's dialog.
    QDialog *oeffneHilfe()
    {
        kardolin_test::klickeZelle(*tabelle, 2, 0, Qt::MiddleButton);
        QApplication::processEvents();
        modell.nimmProtokoll();
        return modell.panelHilfe->dialog;
    }

    // The cell edits recorded since the last call.
    QStringList gespeichert() { return modell.nimmProtokoll().filter(QStringLiteral("setValueAt")); }

    // Declared before panel and therefore destroyed after it, so the model outlives the panel's
    // widgets.
    kardolin_test::HilfeModell modell{4, 3};
    VeraenderbareTabelle *tabelle = nullptr;
    std::unique_ptr<QWidget> panel;
};

} // namespace

TEST_F(TabellenEingabeHilfe, DieHilfeFuelltDenEditorDerZelleUndDerTextKommtInDieZelle)
{
    QDialog *dialog = oeffneHilfe();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_NE(modell.panelHilfe->feld, nullptr);
    EXPECT_EQ(modell.panelHilfe->feld, tabelle->getEditorFeld()) << "the cell editor's own field";
    EXPECT_EQ(tabelle->getEditingRow(), 2);
    EXPECT_EQ(tabelle->getEditingColumn(), 0);
    EXPECT_EQ(tabelle->getEditorFeld()->getText(), QString()) << "prepared with an empty text";
    EXPECT_EQ(gespeichert(), QStringList()) << "the dialog taking the focus stores nothing";

    modell.panelHilfe->feld->setPlainText(QStringLiteral("\\pi "));
    dialog->close();
    // Closing is what stores the text, and it does so untrimmed: the blank after \pi stands before
    // the closing parenthesis.
    EXPECT_EQ(gespeichert(), QStringList{QStringLiteral("setValueAt(2,0,\\pi )")});
    EXPECT_FALSE(tabelle->isEditing());
}

TEST_F(TabellenEingabeHilfe, OhneEingabeBehaeltDieZelleIhrenText)
{
    QDialog *dialog = oeffneHilfe();
    ASSERT_NE(dialog, nullptr);
    // The editor began with an empty text while the cell holds "z2s0", so storing the untouched
    // field on closing would wipe the cell.
    dialog->close();
    EXPECT_EQ(gespeichert(), QStringList());
    EXPECT_FALSE(tabelle->isEditing());
    EXPECT_EQ(modell.getValueAt(2, 0).toString(), QStringLiteral("z2s0"));
}

TEST_F(TabellenEingabeHilfe, EineZelleOhneEditorGibtDerHilfeKeinFeld)
{
    // Must be set before the click: the help still opens for a read-only cell, but is given no
    // field.
    modell.editierbar = false;
    QDialog *dialog = oeffneHilfe();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(modell.panelHilfe->feld, nullptr);
    EXPECT_FALSE(tabelle->isEditing());
    delete dialog;
}

TEST_F(TabellenEingabeHilfe, DerDialogStehtAufDemBildschirmDerTabelle)
{
    QDialog *dialog = oeffneHilfe();
    ASSERT_NE(dialog, nullptr);
    const QPoint zeiger = tabelle->viewport()->mapToGlobal(kardolin_test::zellenRechteck(*tabelle, 2, 0).center());
    const QSize groesse = dialog->size();
    // position() itself supplies the expected value, so this pins the arguments, not its
    // arithmetic: the cell's centre in global coordinates, the geometry of the table's screen and
    // half the dialog's size (200x150 for a 400x300 dialog).
    EXPECT_EQ(dialog->pos(),
              eingabehilfen::EingabeHilfeFenster::position(zeiger, groesse, tabelle->screen()->geometry(),
                                                            QSize(groesse.width() / 2, groesse.height() / 2)));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pultaris-Eingabehilfe"));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    delete dialog;
}
