// The four edit families (delete, insert, change, move) with undo and redo, run over each of the five editable view models.
#include "TabellenUmgebung.h"
#include "ZeilenArten.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/tabellen/TabellenModellKoordinierungsAngabenEinerLinie.h"
#include "gemarkor/tabellen/TabellenModellKoordinierungsLinien.h"
#include "gemarkor/tabellen/TabellenModellLaengen.h"
#include "gemarkor/tabellen/TabellenModellPunkte.h"
#include "gemarkor/tabellen/TabellenModellWinkel.h"

#include <QAbstractItemModelTester>

using namespace kardolin_test;
using gemarkor::Gemarkordaten;
using gemarkor::Rueckgaengig;
namespace daten = gemarkor::daten;
namespace tabellen = gemarkor::tabellen;

namespace {

// The line whose readings the readings model shows; new for every test.
std::shared_ptr<daten::KoordinierungsLinie> &testlinie()
{
    static std::shared_ptr<daten::KoordinierungsLinie> linie;
    return linie;
}

ZeilenArt punkte()
{
    ZeilenArt art{"Punkte", [] {}, [] { return std::make_unique<tabellen::TabellenModellPunkte>(); },
                  {}, {}, {}, "Punkt löschen", "Punkt hinzufügen", "Punkt verschieben",
                  {{0, "B", QString("B"), "Punktbezeichnung ändern"},
                   {1, "Eiche am Weg", QString("Eiche am Weg"), "Punktbeschreibung ändern"},
                   {0, "", QString(""), "Punktbezeichnung ändern"}},
                  {}};
    bindeListe<daten::Vermessungspunkt>(art, &Gemarkordaten::getPunkte, [](const QString &text) {
        return std::make_shared<daten::Vermessungspunkt>(text);
    });
    return art;
}

ZeilenArt winkel()
{
    ZeilenArt art{"Winkel", [] {}, [] { return std::make_unique<tabellen::TabellenModellWinkel>(); },
                  {}, {}, {}, "Winkel löschen", "Winkel hinzufügen", "Winkel verschieben",
                  {{0, "S", QString("S"), "Standpunkt ändern"},
                   {1, "V", QString("V"), "Winkelmesspunkt ändern"},
                   {2, "B", QString("B"), "Winkelmesspunkt ändern"},
                   {3, "-10", -10, "Gradzahl ändern"},
                   {3, "+400", 400, "Gradzahl ändern"},
                   {4, "75", 75, "Minutenzahl ändern"}},
                  {{3, "90,5"}, {3, "abc"}, {4, ""}, {3, "2147483648"}, {4, " 7"}, {3, "7.0"}}};
    bindeListe<daten::Winkelmessung>(art, &Gemarkordaten::getWinkel, [](const QString &text) {
        return std::make_shared<daten::Winkelmessung>(text, "V", "B", 90, 0);
    });
    return art;
}

ZeilenArt laengen()
{
    ZeilenArt art{"Laengen", [] {}, [] { return std::make_unique<tabellen::TabellenModellLaengen>(); },
                  {}, {}, {}, "Länge löschen", "Länge hinzufügen", "Länge verschieben",
                  {{0, "A", QString("A"), "Standpunkt ändern"},
                   {1, "B", QString("B"), "Endpunkt ändern"},
                   {2, "7,25", 7.25, "Länge ändern"},
                   // The double nearest to 1.1, not the widened float 1.100000023841858.
                   {2, "1,1", 1.1, "Länge ändern"},
                   {2, "12.3", 12.3, "Länge ändern"},
                   {2, "0", 0.0, "Länge ändern"}},
                  {{2, "-5"}, {2, "abc"}, {2, ""}, {2, "1.2.3"}, {2, "nan"}, {2, "1e39"}}};
    bindeListe<daten::Laengenmessung>(art, &Gemarkordaten::getLaengen, [](const QString &text) {
        return std::make_shared<daten::Laengenmessung>(text, "E", 10.0);
    });
    return art;
}

ZeilenArt linien()
{
    ZeilenArt art{"KoordinierungsLinien", [] {},
                  [] {
                      return std::make_unique<tabellen::TabellenModellKoordinierungsLinien>(
                          [](const std::shared_ptr<daten::KoordinierungsLinie> &) {});
                  },
                  {}, {}, {}, "Koordinierungslinie löschen", "Koordinierungslinie hinzufügen",
                  "Koordinierungslinie verschieben",
                  {{0, "A1", QString("A1"), "Bezeichnung ändern"},
                   {1, "P1", QString("P1"), "Startpunkt ändern"},
                   {2, "P2", QString("P2"), "Endpunkt ändern"}},
                  {}};
    bindeListe<daten::KoordinierungsLinie>(art, &Gemarkordaten::getKoordinierungsLinien,
                                           [](const QString &text) {
                                               auto linie = std::make_shared<daten::KoordinierungsLinie>();
                                               linie->setBezeichnung(text);
                                               return linie;
                                           });
    return art;
}

ZeilenArt angaben()
{
    ZeilenArt art{"KoordinierungsAngaben",
                  [] { testlinie() = std::make_shared<daten::KoordinierungsLinie>(); },
                  [] {
                      return std::make_unique<tabellen::TabellenModellKoordinierungsAngabenEinerLinie>(
                          testlinie());
                  },
                  {}, {}, {}, "Koordinierungsangabe löschen", "Koordinierungsangabe hinzufügen",
                  "Koordinierungsangabe verschieben",
                  {{0, "P1", QString("P1"), "Startpunkt ändern"},
                   {1, "P2", QString("P2"), "Endpunkt ändern"},
                   {2, "3,5", 3.5, "X-Wert ändern"},
                   {3, "-2,5", -2.5, "Y-Wert ändern"},
                   {3, "1,1", 1.1, "Y-Wert ändern"},
                   // Every column past the third is the column "y".
                   {7, "4", 4.0, "Y-Wert ändern"}},
                  {{2, "abc"}, {3, ""}, {3, "inf"}}};
    bindeListe<daten::KoordinierungsAngabe>(
        art, []() -> daten::Liste<daten::KoordinierungsAngabe> & { return testlinie()->getPunkte(); },
        [](const QString &text) {
            auto angabe = std::make_shared<daten::KoordinierungsAngabe>(1, 2);
            angabe->setStartpunkt(text);
            return angabe;
        });
    return art;
}

class Zeilenaktionen : public TabellenUmgebung, public ::testing::WithParamInterface<ZeilenArt>
{
protected:
    void SetUp() override
    {
        GetParam().vorbereiten();
        modell = GetParam().modell();
        pruefer = std::make_unique<QAbstractItemModelTester>(
            modell.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        notizen = std::make_unique<Benachrichtigungen>(*modell);
    }

    void TearDown() override
    {
        pruefer.reset();
        notizen.reset();
        modell.reset();
    }

    std::vector<const void *> zeilen() const { return GetParam().zeilen(); }
    QString rueckgaengigText(const char *name) const
    {
        return QStringLiteral("Rückgängig: ") + QString::fromUtf8(name);
    }

    std::unique_ptr<komponenten::tabelle::TabellenModell> modell;
    std::unique_ptr<QAbstractItemModelTester> pruefer;
    std::unique_ptr<Benachrichtigungen> notizen;
};

TEST_P(Zeilenaktionen, LoeschenNimmtDieZeileUndRueckgaengigBringtDasselbeObjektZurueck)
{
    GetParam().fuelle(5);
    const auto vorher = zeilen();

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

    rueckgaengig();
    EXPECT_EQ(zeilen(), (std::vector<const void *>{vorher[0], vorher[1], vorher[2]}));
    rueckgaengig();
    rueckgaengig();
    EXPECT_EQ(zeilen(), vorher);
    EXPECT_FALSE(menu.kannRueckgaengig);
}

TEST_P(Zeilenaktionen, EinfuegenSetztEineNeueZeileUndRedoDasselbeObjekt)
{
    GetParam().fuelle(3);
    const auto vorher = zeilen();

    modell->insertAt(1);
    ASSERT_EQ(zeilen().size(), 4u);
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
        Rueckgaengig::zuruecksetzenFuerTests();
        Rueckgaengig::setAnzeige(&menu);
        GetParam().fuelle(2);
        const int zeile = modell->getRowCount() - 1;
        const QVariant alt = modell->getValueAt(zeile, fall.spalte);

        modell->setValueAt(fall.eingabe, zeile, fall.spalte);
        EXPECT_EQ(modell->getValueAt(zeile, fall.spalte), fall.erwartet);
        EXPECT_EQ(menu.rueckgaengigText, rueckgaengigText(fall.name));

        rueckgaengig();
        EXPECT_EQ(modell->getValueAt(zeile, fall.spalte), alt);
        wiederherstellen();
        EXPECT_EQ(modell->getValueAt(zeile, fall.spalte), fall.erwartet);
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
    pruefer.reset();
    notizen.reset();
    modell.reset();

    rueckgaengig();
    EXPECT_EQ(zeilen().size(), 2u);

    auto nachfolger = GetParam().modell();
    Benachrichtigungen beimNachfolger(*nachfolger);
    wiederherstellen();
    EXPECT_EQ(zeilen().size(), 1u);
    EXPECT_EQ(beimNachfolger.anzahl, 1);
    EXPECT_EQ(nachfolger->getRowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ansichten, Zeilenaktionen,
                         ::testing::Values(punkte(), winkel(), laengen(), linien(), angaben()),
                         [](const auto &info) { return info.param.name; });

} // namespace
