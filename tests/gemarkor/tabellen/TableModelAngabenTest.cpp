// The legacy readings table: four headings, never a row, and changes outside the undo history.
#include "TabellenUmgebung.h"

#include "gemarkor/tabellen/TableModelAngaben.h"

#include <QAbstractItemModelTester>

using namespace kardolin_test;
using gemarkor::Rueckgaengig;
using gemarkor::tabellen::TableModelAngaben;

namespace {

using LegacyTabelle = TabellenUmgebung;

TEST_F(LegacyTabelle, VierUeberschriftenUndNieEineZeile)
{
    TableModelAngaben modell;
    QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Benachrichtigungen notizen(modell);
    const QStringList namen{"Grad", "Minuten", "Name", "Länge", "Länge"};
    for (int spalte = 0; spalte < namen.size(); ++spalte)
        EXPECT_EQ(modell.getColumnName(spalte), namen[spalte]);
    EXPECT_EQ(modell.getColWidth(0), 50);
    EXPECT_EQ(modell.showButtons(), 1);
    EXPECT_EQ(modell.getBezeichnungAkkusativ(), "Angaben");
    EXPECT_EQ(modell.getRowCount(), 0);

    // The add button: the row goes into a list that is gone at once.
    modell.insertAt(modell.getRowCount());
    EXPECT_EQ(modell.getRowCount(), 0);
    EXPECT_EQ(notizen.anzahl, 1);
    EXPECT_EQ(menu.berichte, 0);
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());

    modell.deleteRow(0);
    modell.setValueAt(QStringLiteral("5"), 0, 0);
    EXPECT_EQ(modell.getRowCount(), 0);
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
}

} // namespace
