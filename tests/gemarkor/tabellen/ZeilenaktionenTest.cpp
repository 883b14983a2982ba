// The four edit families (delete, insert, change, move) with undo and redo, run over each of the five editable view models.
#include "ZeilenArten.h"

#include <algorithm>

using namespace kardolin_test;
using gemarkor::Rueckgaengig;

namespace {

// The empty subclass gives the suite its own name, which TEST_P and INSTANTIATE_TEST_SUITE_P must
// both use. Each test below then runs once per view model, on a list that starts empty.
class Zeilenaktionen : public ZeilenArtTest
{
};

TEST_P(Zeilenaktionen, LoeschenNimmtDieZeileUndRueckgaengigBringtDasselbeObjektZurueck)
{
    GetParam().fuelle(5);
    const auto vorher = zeilen();

    // Of Z0 to Z4 this takes Z2, and Z3 moves up to index 2. Rows are compared by address, so an
    // undo that inserted an equal copy would fail.
    modell->deleteRow(2);
    EXPECT_EQ(zeilen(), (std::vector<const void *>{vorher[0], vorher[1], vorher[3], vorher[4]}));
    EXPECT_EQ(menu.rueckgaengigText, rueckgaengigText(GetParam().loeschen));
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());

    rueckgaengig();
    EXPECT_EQ(zeilen(), vorher);
    EXPECT_EQ(modell->getValueAt(2, 0), QVariant(QStringLiteral("Z2")));

    wiederherstellen();
    EXPECT_EQ(zeilen().size(), 4u);
    EXPECT_EQ(zeilen()[2], vorher[3]);
    // One notice each for the delete, the undo and the redo; filling the list gives none.
    EXPECT_EQ(notizen->anzahl, 3);
}

TEST_P(Zeilenaktionen, MehrereZeilenLoeschenGibtEinenSchrittJeZeile)
{
    GetParam().fuelle(5);
    const auto vorher = zeilen();

    // The table deletes the selected rows 1, 3 and 4 from the last to the first.
    for (int zeile : {4, 3, 1})
        modell->deleteRow(zeile);
    EXPECT_EQ(zeilen(), (std::vector<const void *>{vorher[0], vorher[2]}));
    EXPECT_EQ(menu.berichte, 3);

    // Undo starts with the last delete, so row 1 comes back first, between rows 0 and 2.
    rueckgaengig();
    EXPECT_EQ(zeilen(), (std::vector<const void *>{vorher[0], vorher[1], vorher[2]}));
    rueckgaengig();
    rueckgaengig();
    EXPECT_EQ(zeilen(), vorher);
    // Three undos use up the three steps; the filling left none beneath them.
    EXPECT_FALSE(menu.kannRueckgaengig);
}

TEST_P(Zeilenaktionen, EinfuegenSetztEineNeueZeileUndRedoDasselbeObjekt)
{
    GetParam().fuelle(3);
    const auto vorher = zeilen();

    modell->insertAt(1);
    ASSERT_EQ(zeilen().size(), 4u);
    // The address is kept so that redo can be held to inserting this very object instead of making
    // another.
    const void *neu = zeilen()[1];
    EXPECT_EQ(menu.rueckgaengigText, rueckgaengigText(GetParam().hinzufuegen));

    rueckgaengig();
    EXPECT_EQ(zeilen(), vorher);
    wiederherstellen();
    EXPECT_EQ(zeilen(), (std::vector<const void *>{vorher[0], neu, vorher[1], vorher[2]}));
}

TEST_P(Zeilenaktionen, RueckgaengigesEinfuegenFindetDieZeileNachEinerUmordnung)
{
    GetParam().fuelle(3);
    modell->insertAt(3);
    const void *neu = zeilen()[3];

    // The list is now the new row, Z1, Z2, Z0. Undo must look for the inserted object itself:
    // removing whatever stands at its old index 3 would take Z0, which has to remain as the last
    // row.
    GetParam().tauscheAusserhalb(3, 0);
    ASSERT_EQ(zeilen()[0], neu);

    rueckgaengig();
    const auto danach = zeilen();
    EXPECT_EQ(danach.size(), 3u);
    EXPECT_EQ(std::count(danach.begin(), danach.end(), neu), 0);
    EXPECT_EQ(modell->getValueAt(2, 0), QVariant(QStringLiteral("Z0")));
}

TEST_P(Zeilenaktionen, AendernRueckgaengigWiederherstellen)
{
    for (const Aenderung &fall : GetParam().aenderungen) {
        SCOPED_TRACE(fall.spalte);
        SCOPED_TRACE(fall.eingabe.toStdString());
        // Each case starts from an empty history, and the menu is registered again so that it
        // reports this case's edit name.
        Rueckgaengig::zuruecksetzenFuerTests();
        Rueckgaengig::setAnzeige(&menu);
        GetParam().fuelle(2);
        // The list is not emptied between cases, so it grows by Z0 and Z1 each time. Working on
        // the last row gives every case an unedited row with a Z0 just before it.
        const int zeile = modell->getRowCount() - 1;
        const QVariant alt = modell->getValueAt(zeile, fall.spalte);

        modell->setValueAt(fall.eingabe, zeile, fall.spalte);
        EXPECT_EQ(modell->getValueAt(zeile, fall.spalte), fall.erwartet);
        EXPECT_EQ(menu.rueckgaengigText, rueckgaengigText(fall.name));

        rueckgaengig();
        EXPECT_EQ(modell->getValueAt(zeile, fall.spalte), alt);
        wiederherstellen();
        EXPECT_EQ(modell->getValueAt(zeile, fall.spalte), fall.erwartet);
        // The second undo shows that a redone step can be taken back again.
        rueckgaengig();
        EXPECT_EQ(modell->getValueAt(zeile, fall.spalte), alt);
        // The row before is untouched.
        EXPECT_EQ(modell->getValueAt(zeile - 1, 0), QVariant(QStringLiteral("Z0")));
    }
}

TEST_P(Zeilenaktionen, EineUnveraenderteZelleIstTrotzdemEinSchritt)
{
    GetParam().fuelle(1);
    const QVariant wert = modell->getValueAt(0, 0);

    modell->setValueAt(wert, 0, 0);
    EXPECT_EQ(menu.berichte, 1);
    EXPECT_TRUE(menu.kannRueckgaengig);
    rueckgaengig();
    EXPECT_EQ(modell->getValueAt(0, 0), wert);
}

TEST_P(Zeilenaktionen, AbgelehnteEingabeAendertNichtsUndMachtKeinenSchritt)
{
    GetParam().fuelle(1);
    for (const Ablehnung &fall : GetParam().ablehnungen) {
        SCOPED_TRACE(fall.eingabe.toStdString());
        const QVariant vorher = modell->getValueAt(0, fall.spalte);
        modell->setValueAt(fall.eingabe, 0, fall.spalte);
        EXPECT_EQ(modell->getValueAt(0, fall.spalte), vorher);
    }
    // Checked once after the loop, so no case may have left a trace. Where ablehnungen is empty,
    // these checks cover the filling alone.
    EXPECT_EQ(menu.berichte, 0);
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    EXPECT_TRUE(dialoge->aufrufe().empty());
    EXPECT_EQ(notizen->anzahl, 0);
}

TEST_P(Zeilenaktionen, VerschiebenTauschtZweiZeilen)
{
    GetParam().fuelle(3);
    const auto vorher = zeilen();

    modell->swap(1, 0);
    EXPECT_EQ(zeilen(), (std::vector<const void *>{vorher[1], vorher[0], vorher[2]}));
    EXPECT_EQ(menu.rueckgaengigText, rueckgaengigText(GetParam().verschieben));
    rueckgaengig();
    EXPECT_EQ(zeilen(), vorher);
    wiederherstellen();
    EXPECT_EQ(zeilen(), (std::vector<const void *>{vorher[1], vorher[0], vorher[2]}));
}

TEST_P(Zeilenaktionen, PositionenAusserhalbDerListeAendernNichts)
{
    GetParam().fuelle(2);
    const auto vorher = zeilen();

    modell->deleteRow(2);
    modell->deleteRow(-1);
    // An insert may go one past the last row, so with two rows index 2 would still be valid and 3
    // is the first wrong one; for delete, swap and change it is already 2.
    modell->insertAt(3);
    modell->insertAt(-1);
    modell->swap(1, 2);
    modell->swap(-1, 0);
    modell->setValueAt(QStringLiteral("X"), 2, 0);
    modell->setValueAt(QStringLiteral("X"), -1, 0);

    EXPECT_EQ(zeilen(), vorher);
    EXPECT_EQ(menu.berichte, 0);
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
}

// The notice goes to the model that shows the list now: after the table that
// made the edit is gone, to the one that replaced it, and to nobody at all
// when no table shows the list.
TEST_P(Zeilenaktionen, DieNachrichtGehtAnDasModellDasDieListeJetztZeigt)
{
    GetParam().fuelle(2);
    modell->deleteRow(0);
    // The tester and the notice counter are attached to the model and go before it, as in
    // TearDown, which later resets the same pointers without effect.
    pruefer.reset();
    notizen.reset();
    modell.reset();

    rueckgaengig();
    EXPECT_EQ(zeilen().size(), 2u);

    // The successor is made without a new preparation, so it shows the same list. It did not make
    // the edit, yet the redo must notify it exactly once.
    auto nachfolger = GetParam().modell();
    Benachrichtigungen beimNachfolger(*nachfolger);
    wiederherstellen();
    EXPECT_EQ(zeilen().size(), 1u);
    EXPECT_EQ(beimNachfolger.anzahl, 1);
    EXPECT_EQ(nachfolger->getRowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ansichten, Zeilenaktionen,
                         ::testing::ValuesIn(alleZeilenArten()),
                         [](const auto &info) { return info.param.name; });

} // namespace
