// The measuring-lines table and the offset readings of one line: a new line, the button cell, the names a new reading takes and where the edits of a closed dialog go.
#include "TabellenUmgebung.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/tabellen/TabellenModellKoordinierungsAngabenEinerLinie.h"
#include "gemarkor/tabellen/TabellenModellKoordinierungsLinien.h"

#include <QAbstractItemModelTester>

using namespace kardolin_test;
using gemarkor::Gemarkordaten;
using gemarkor::tabellen::TabellenModellKoordinierungsAngabenEinerLinie;
using gemarkor::tabellen::TabellenModellKoordinierungsLinien;
namespace daten = gemarkor::daten;

namespace {

class Koordinierungen : public TabellenUmgebung
{
protected:
    static std::shared_ptr<daten::KoordinierungsLinie> linie(daten::Text start, daten::Text ende)
    {
        auto l = std::make_shared<daten::KoordinierungsLinie>();
        l->setStartpunkt(std::move(start));
        l->setEndpunkt(std::move(ende));
        Gemarkordaten::getKoordinierungsLinien().append(l);
        return l;
    }

    // Records which lines the button cell asked to edit, in place of the modal dialog.
    std::vector<std::shared_ptr<daten::KoordinierungsLinie>> bearbeitet;
    TabellenModellKoordinierungsLinien linien{
        [this](const std::shared_ptr<daten::KoordinierungsLinie> &l) { bearbeitet.push_back(l); }};
    QAbstractItemModelTester pruefer{&linien, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Koordinierungen, EineNeueLinieIstEineBezierkurveOhneNamenUndAngaben)
{
    linien.insertAt(0);
    ASSERT_EQ(linien.getRowCount(), 1);
    const auto neu = Gemarkordaten::getKoordinierungsLinien().at(0);
    EXPECT_EQ(neu->getTyp(), daten::KoordinierungsLinie::BEZIER);
    EXPECT_FALSE(neu->getBezeichnung().has_value());
    EXPECT_FALSE(neu->getStartpunkt().has_value());
    EXPECT_TRUE(neu->getPunkte().isEmpty());
}

TEST_F(Koordinierungen, NurDerKnopfOeffnetDieAngabenDerLinie)
{
    linie("P1", "P2");
    const auto zweite = linie("P3", "P4");

    for (int spalte = 0; spalte < 3; ++spalte)
        linien.onKlick(1, spalte, nullptr);
    EXPECT_TRUE(bearbeitet.empty());

    linien.onKlick(1, 3, nullptr);
    ASSERT_EQ(bearbeitet.size(), 1u);
    EXPECT_EQ(bearbeitet[0], zweite);
}

TEST_F(Koordinierungen, EineGeloeschteLinieKommtMitAllenAngabenZurueck)
{
    const auto l = linie("P1", "P2");
    l->addAngabe(1, 2);
    l->addAngabe(3, -4);
    const auto angaben = std::vector{l->getPunkte().at(0), l->getPunkte().at(1)};

    linien.deleteRow(0);
    EXPECT_EQ(linien.getRowCount(), 0);
    rueckgaengig();
    ASSERT_EQ(linien.getRowCount(), 1);
    EXPECT_EQ(Gemarkordaten::getKoordinierungsLinien().at(0), l);
    ASSERT_EQ(l->getPunkte().size(), 2);
    EXPECT_EQ(l->getPunkte().at(0), angaben[0]);
    EXPECT_EQ(l->getPunkte().at(1), angaben[1]);
}

TEST_F(Koordinierungen, EineNeueAngabeUebernimmtDieNamenDerLinie)
{
    const auto l = linie("P1", "P2");
    TabellenModellKoordinierungsAngabenEinerLinie angaben(l);

    angaben.insertAt(0);
    EXPECT_EQ(angaben.getValueAt(0, 0), QVariant(QString("P1")));
    EXPECT_EQ(angaben.getValueAt(0, 1), QVariant(QString("P2")));
    EXPECT_EQ(angaben.getValueAt(0, 2), QVariant(0.0));
    EXPECT_EQ(angaben.getValueAt(0, 3), QVariant(0.0));
    EXPECT_EQ(menu.rueckgaengigText, "Rückgängig: Koordinierungsangabe hinzufügen");

    // Renaming the line's start point leaves the reading's own copy alone; a
    // reading added afterwards takes the new name.
    linien.setValueAt(QStringLiteral("Q1"), 0, 1);
    EXPECT_EQ(angaben.getValueAt(0, 0), QVariant(QString("P1")));
    angaben.insertAt(1);
    EXPECT_EQ(angaben.getValueAt(1, 0), QVariant(QString("Q1")));
}

// The dialog is closed and the line deleted from its list: the edits still act
// on the line they were made for, and their notices reach a dialog opened on
// that line again, but no table of another line.
TEST_F(Koordinierungen, DieSchritteEinesGeschlossenenDialogsWirkenWeiterAufSeineLinie)
{
    const auto l = linie("P1", "P2");
    {
        TabellenModellKoordinierungsAngabenEinerLinie dialog(l);
        dialog.insertAt(0);
        dialog.setValueAt(QStringLiteral("-2,5"), 0, 3);
    }
    linien.deleteRow(0);

    TabellenModellKoordinierungsAngabenEinerLinie wiederGeoeffnet(l);
    TabellenModellKoordinierungsAngabenEinerLinie andereLinie(
        std::make_shared<daten::KoordinierungsLinie>());
    Benachrichtigungen dort(wiederGeoeffnet);
    Benachrichtigungen anderswo(andereLinie);

    rueckgaengig(); // the deletion of the line
    rueckgaengig(); // the y value
    EXPECT_EQ(wiederGeoeffnet.getValueAt(0, 3), QVariant(0.0));
    rueckgaengig(); // the new reading
    EXPECT_EQ(wiederGeoeffnet.getRowCount(), 0);
    EXPECT_EQ(dort.anzahl, 2);
    EXPECT_EQ(anderswo.anzahl, 0);
    wiederherstellen();
    wiederherstellen();
    EXPECT_EQ(wiederGeoeffnet.getValueAt(0, 3), QVariant(-2.5));
}

} // namespace
