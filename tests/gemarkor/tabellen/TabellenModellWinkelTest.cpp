// The angles table: its two sighted-point columns share one edit name and stay two steps.
#include "TabellenUmgebung.h"

#include "gemarkor/tabellen/TabellenModellWinkel.h"

using namespace kardolin_test;
using gemarkor::tabellen::TabellenModellWinkel;

namespace {

using WinkelTabelle = TabellenUmgebung;

// Two edits of one row with the same menu text must not merge into one history step; the cell
// values after each undo tell them apart.
TEST_F(WinkelTabelle, BeideZielpunkteTeilenEinenNamenUndBleibenZweiSchritte)
{
    TabellenModellWinkel modell;
    modell.insertAt(0);
    modell.setValueAt(QStringLiteral("F"), 0, 1);
    EXPECT_EQ(menu.rueckgaengigText, "Rückgängig: Winkelmesspunkt ändern");
    modell.setValueAt(QStringLiteral("G"), 0, 2);
    EXPECT_EQ(menu.rueckgaengigText, "Rückgängig: Winkelmesspunkt ändern");

    // Undo runs newest first: G goes while F stays, and the second call clears F but leaves the
    // inserted row.
    rueckgaengig();
    EXPECT_EQ(modell.getValueAt(0, 1), QVariant(QString("F")));
    EXPECT_EQ(modell.getValueAt(0, 2), QVariant(QString("")));
    rueckgaengig();
    EXPECT_EQ(modell.getValueAt(0, 1), QVariant(QString("")));
}

} // namespace
