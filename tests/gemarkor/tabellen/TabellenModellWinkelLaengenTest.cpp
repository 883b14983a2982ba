// The angles and lengths tables: columns, checkers, new rows and how their numbers show.
#include "TabellenUmgebung.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/tabellen/TabellenModellLaengen.h"
#include "gemarkor/tabellen/TabellenModellWinkel.h"

#include <QAbstractItemModelTester>

using namespace kardolin_test;
using gemarkor::Gemarkordaten;
using gemarkor::tabellen::TabellenModellLaengen;
using gemarkor::tabellen::TabellenModellWinkel;

namespace {

using WinkelTabelle = TabellenUmgebung;
using LaengenTabelle = TabellenUmgebung;

// Checks the column layout on the still empty table, then adds one row and reads its defaults
// through getValueAt and, for the degrees, also through data.
TEST_F(WinkelTabelle, SpaltenPrueferUndNeueZeile)
{
    TabellenModellWinkel modell;
    // Has to exist before insertAt, since it follows the model's signals from here on; Fatal ends
    // the run at the first breach of the item model contract.
    QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QStringList namen{"Standpunkt", "Erster Punkt", "Zweiter Punkt", "Grad", "Minuten", ""};
    for (int spalte = 0; spalte < namen.size(); ++spalte)
        EXPECT_EQ(modell.getColumnName(spalte), namen[spalte]);
    EXPECT_EQ(modell.getBezeichnungAkkusativ(), "Winkelmessung");
    EXPECT_EQ(modell.showButtons(), 5);
    // Stops at 5 and not at namen.size(): of the columns 0 to 4 only 3 and 4, degrees and minutes,
    // must have a checker.
    for (int spalte = 0; spalte < 5; ++spalte)
        EXPECT_EQ(modell.getEingabePruefer(0, spalte) != nullptr, spalte > 2) << spalte;

    modell.insertAt(0);
    ASSERT_EQ(modell.getRowCount(), 1);
    EXPECT_EQ(modell.getValueAt(0, 0), QVariant(QString("")));
    EXPECT_EQ(modell.getValueAt(0, 1), QVariant(QString("")));
    EXPECT_EQ(modell.getValueAt(0, 2), QVariant(QString("")));
    EXPECT_EQ(modell.getValueAt(0, 3), QVariant(0));
    EXPECT_EQ(modell.getValueAt(0, 4), QVariant(0));
    // The column with the empty header holds no value at all, an invalid QVariant, unlike the
    // empty strings of columns 0 to 2.
    EXPECT_FALSE(modell.getValueAt(0, 5).isValid());
    EXPECT_EQ(modell.data(modell.index(0, 3)), QVariant(QString("0")));
    EXPECT_EQ(menu.rueckgaengigText, "Rückgängig: Winkel hinzufügen");
}

// The menu text cannot tell the two edits apart, so the cell values have to: after one undo column
// 1 still holds F while column 2 is empty again.
TEST_F(WinkelTabelle, BeideZielpunkteTeilenEinenNamenUndBleibenZweiSchritte)
{
    TabellenModellWinkel modell;
    modell.insertAt(0);
    modell.setValueAt(QStringLiteral("F"), 0, 1);
    EXPECT_EQ(menu.rueckgaengigText, "Rückgängig: Winkelmesspunkt ändern");
    modell.setValueAt(QStringLiteral("G"), 0, 2);
    EXPECT_EQ(menu.rueckgaengigText, "Rückgängig: Winkelmesspunkt ändern");

    rueckgaengig();
    EXPECT_EQ(modell.getValueAt(0, 1), QVariant(QString("F")));
    EXPECT_EQ(modell.getValueAt(0, 2), QVariant(QString("")));
    // Takes back the F. The insertion is the oldest step and stays, so row 0 can still be read.
    rueckgaengig();
    EXPECT_EQ(modell.getValueAt(0, 1), QVariant(QString("")));
}

// As with the angles, the checkers are asked for row 0 before any row exists, so getEingabePruefer
// must answer by column even on an empty table.
TEST_F(LaengenTabelle, SpaltenPrueferUndNeueZeile)
{
    TabellenModellLaengen modell;
    QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QStringList namen{"Startpunkt", "Endpunkt", "Länge", ""};
    for (int spalte = 0; spalte < namen.size(); ++spalte)
        EXPECT_EQ(modell.getColumnName(spalte), namen[spalte]);
    EXPECT_EQ(modell.getBezeichnungAkkusativ(), "Längenmessung");
    EXPECT_EQ(modell.showButtons(), 5);
    EXPECT_EQ(modell.getEingabePruefer(0, 1), nullptr);
    EXPECT_NE(modell.getEingabePruefer(0, 2), nullptr);

    modell.insertAt(0);
    ASSERT_EQ(modell.getRowCount(), 1);
    EXPECT_EQ(modell.getValueAt(0, 0), QVariant(QString("")));
    EXPECT_EQ(modell.getValueAt(0, 1), QVariant(QString("")));
    EXPECT_EQ(modell.getValueAt(0, 2), QVariant(0.0));
    EXPECT_FALSE(modell.getValueAt(0, 3).isValid());
}

} // namespace
