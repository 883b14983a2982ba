// The closure error table: the worked values in the German locale and every case that cannot be computed.
#include "TabellenUmgebung.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Mathematik.h"
#include "gemarkor/tabellen/TabellenModellFehler.h"

#include <QAbstractItemModelTester>

#include <functional>

using namespace kardolin_test;
using gemarkor::Gemarkordaten;
using gemarkor::Mathematik;
using gemarkor::tabellen::TabellenModellFehler;
namespace daten = gemarkor::daten;

namespace {

void punkte(std::initializer_list<const char *> namen)
{
    for (const char *name : namen)
        Gemarkordaten::getPunkte().append(std::make_shared<daten::Vermessungspunkt>(name));
}

void laenge(const char *von, const char *bis, double l)
{
    Gemarkordaten::getLaengen().append(std::make_shared<daten::Laengenmessung>(von, bis, l));
}

void winkel(const char *station, const char *von, const char *bis, int grad, int minuten)
{
    Gemarkordaten::getWinkel().append(
        std::make_shared<daten::Winkelmessung>(station, von, bis, grad, minuten));
}

void ausserhalbDesPolygons(int punkt)
{
    Gemarkordaten::getPunkte().at(punkt)->setHauptpolygon(false);
}

// The square E, F, G, H of side 10 with four angles of 90°; the last side
// measured as `letzteSeite`. With 12 the traverse misses E by exactly 2.
void quadrat(double letzteSeite = 10)
{
    punkte({"E", "F", "G", "H"});
    laenge("E", "F", 10);
    laenge("F", "G", 10);
    laenge("G", "H", 10);
    laenge("H", "E", letzteSeite);
    winkel("F", "E", "G", 90, 0);
    winkel("G", "F", "H", 90, 0);
    winkel("H", "G", "E", 90, 0);
    winkel("E", "H", "F", 90, 0);
}

// Three angles of 60°, 60° and 60°1' on a triangle without lengths.
void dreieck(int letzteMinuten = 1)
{
    punkte({"A", "B", "C"});
    winkel("A", "C", "B", 60, 0);
    winkel("B", "A", "C", 60, 0);
    winkel("C", "B", "A", 60, letzteMinuten);
}

const QString NB = QStringLiteral("nicht berechenbar");

struct Fall
{
    const char *name;
    std::function<void()> karte;
    bool berechnen;
    QVariant winkelAbsolut;
    QVariant winkelRelativ;
    QVariant laengeAbsolut;
    QVariant laengeRelativ;
};

void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << fall.name;
}

class Fehlertabelle : public TabellenUmgebung, public ::testing::WithParamInterface<Fall>
{
protected:
    DeutscheZahlen deutsch;
    TabellenModellFehler modell;
};

TEST_P(Fehlertabelle, Zellen)
{
    const Fall &fall = GetParam();
    fall.karte();
    if (fall.berechnen)
        Mathematik::berechneKoordinatenNeu();
    QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::Fatal);

    EXPECT_EQ(modell.getValueAt(0, 1), fall.winkelAbsolut);
    EXPECT_EQ(modell.getValueAt(0, 2), fall.winkelRelativ);
    EXPECT_EQ(modell.getValueAt(1, 1), fall.laengeAbsolut);
    // The relative length error is the double itself, not a text.
    const QVariant relativ = modell.getValueAt(1, 2);
    if (fall.laengeRelativ.typeId() == QMetaType::Double) {
        ASSERT_EQ(relativ.typeId(), QMetaType::Double);
        EXPECT_NEAR(relativ.toDouble(), fall.laengeRelativ.toDouble(), 1e-12);
    } else {
        EXPECT_EQ(relativ, fall.laengeRelativ);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Karten, Fehlertabelle,
    ::testing::Values(
        // Nothing computed yet: no closing point, no main-polygon angle.
        Fall{"LeereKarte", [] {}, false, NB, NB, NB, NB},
        Fall{"VierRechteWinkel", [] { quadrat(); }, true, QString("0"), QString("0"), QString("0"), 0.0},
        Fall{"DreieckMitEinerMinuteZuviel", [] { dreieck(); }, true, QString("1"), QString(",33"), NB, NB},
        Fall{"DreieckMitEinerMinuteZuwenig", [] { dreieck(-1); }, true, QString("-1"), QString("-,33"),
             NB, NB},
        Fall{"QuadratDasUmZweiVerfehlt", [] { quadrat(12); }, true, QString("0"), QString("0"),
             QString("2"), 2.0 / 42},
        // Every point left the main polygon after the computation: the closing
        // distance stays, but no angle and no length counts any more.
        Fall{"KeinPunktImPolygon",
             [] {
                 quadrat(12);
                 Mathematik::berechneKoordinatenNeu();
                 for (int i = 0; i < 4; ++i)
                     ausserhalbDesPolygons(i);
             },
             false, NB, NB, QString("2"), NB},
        // Only the angle at H and the lengths to and from H drop out.
        Fall{"EinPunktAusserhalb",
             [] {
                 quadrat(12);
                 Mathematik::berechneKoordinatenNeu();
                 ausserhalbDesPolygons(3);
             },
             false, QString("16200"), QString("16200"), QString("2"), 2.0 / 20},
        // Angles whose station is outside the polygon or whose point does not
        // exist are left out of the sum and the count alike.
        Fall{"FremdeWinkelZaehlenNicht",
             [] {
                 dreieck();
                 punkte({"X"});
                 ausserhalbDesPolygons(3);
                 winkel("X", "A", "B", 10, 0);
                 winkel("A", "Y", "B", 10, 0);
             },
             true, QString("1"), QString(",33"), NB, NB},
        // Names are found by their first point only: the first B lies outside,
        // so only the straight angle at A counts.
        Fall{"DoppelterNameZaehltNurDenErsten",
             [] {
                 punkte({"B"});
                 ausserhalbDesPolygons(0);
                 dreieck();
                 winkel("A", "C", "C", 180, 0);
             },
             true, QString("21600"), QString("21600"), NB, NB},
        Fall{"DoppelterNameImPolygon",
             [] {
                 dreieck();
                 punkte({"B"});
                 ausserhalbDesPolygons(3);
             },
             true, QString("1"), QString(",33"), NB, NB}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FehlertabelleForm, SpaltenZeilenUndKeineBearbeitung)
{
    TabellenModellFehler modell;
    EXPECT_EQ(modell.getRowCount(), 2);
    EXPECT_EQ(modell.getColumnCount(), 3);
    EXPECT_EQ(modell.getColumnName(0), "Fehlerart");
    EXPECT_EQ(modell.getColumnName(1), "Absoluter Fehler");
    EXPECT_EQ(modell.getColumnName(2), "Relativer Fehler");
    EXPECT_EQ(modell.getValueAt(0, 0), QVariant(QString("Innenwinkel")));
    EXPECT_EQ(modell.getValueAt(1, 0), QVariant(QString("Längen")));
    EXPECT_EQ(modell.getColWidth(1), 100);
    EXPECT_EQ(modell.showButtons(), 0);
    EXPECT_FALSE(modell.isCellEditable(0, 1));
}

} // namespace
