// The primitives of the scale drawing, checked pixel by pixel.
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/PolygonGeometrie.h"
#include "gemarkor/ZeichnungsAnsicht.h"
#include "support/ZeichenelementAusgabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace gemarkor;
using namespace gemarkor::daten;
using E = Zeichenelement;

const QColor GRAU = PolygonGeometrie::POLYGON_FARBE;
const QColor PUNKT = PolygonGeometrie::PUNKTE_FARBE;
const QColor SCHWARZ = PolygonGeometrie::KOORDINIERUNGS_FARBE;

// Works on the active map of a fresh live exercise.
class PolygonGeometrieTest : public testing::Test
{
protected:
    PolygonGeometrieTest()
    {
        Gemarkordaten::zuruecksetzenFuerTests();
        Gemarkordaten::init();
    }
    ~PolygonGeometrieTest() override { Gemarkordaten::zuruecksetzenFuerTests(); }

    // A point as the last traverse left it: placed at `koordinaten`, or, with
    // another state, holding them from before.
    std::shared_ptr<Vermessungspunkt> punkt(const QString &name, std::optional<Punkt> koordinaten,
                                            int zustand = Vermessungspunkt::BERECHENBAR)
    {
        auto p = std::make_shared<Vermessungspunkt>(name);
        p->setKoordinaten(koordinaten);
        p->setBerechenbar(zustand);
        Gemarkordaten::getPunkte().append(p);
        return p;
    }
    void laenge(const QString &von, const QString &bis)
    {
        Gemarkordaten::getLaengen().append(std::make_shared<Laengenmessung>(von, bis, 1.0));
    }
    // A measuring line whose readings name their own points.
    struct Ablesung
    {
        Text start, ende;
        double x, y;
    };
    void koordinierung(std::initializer_list<Ablesung> ablesungen)
    {
        auto linie = std::make_shared<KoordinierungsLinie>();
        for (const Ablesung &a : ablesungen) {
            auto angabe = std::make_shared<KoordinierungsAngabe>(a.x, a.y);
            angabe->setStartpunkt(a.start);
            angabe->setEndpunkt(a.ende);
            linie->getPunkte().append(angabe);
        }
        Gemarkordaten::getKoordinierungsLinien().append(linie);
    }
    std::vector<E> zeichnung(const std::optional<Punkt> &endpunkt = std::nullopt) const
    {
        return PolygonGeometrie::zeichne(endpunkt, ansicht);
    }
    // Square and name of a point at the screen position (x, y).
    static std::vector<E> marke(int eckeX, int eckeY, int textX, int textY, const QString &name)
    {
        return {E::rechteck(PUNKT, {eckeX, eckeY}, {4, 4}), E::schrift(PUNKT, {textX, textY}, name)};
    }

    ZeichnungsAnsicht ansicht;
};

TEST_F(PolygonGeometrieTest, leereKarteZeichnetNichts)
{
    EXPECT_TRUE(zeichnung().empty());
}

TEST_F(PolygonGeometrieTest, quadrateUndNamenSchneidenZurNullHinAb)
{
    punkt("A", Punkt(0, 0));
    punkt("B", Punkt(10.7, -3.2));   // screen (310.7, 296.8)
    punkt("C", Punkt(-305.5, -1));   // screen (-5.5, 299): the name starts at -5 + 10
    punkt("ohne", std::nullopt);      // not computed: not drawn
    std::vector<E> erwartet;
    for (const auto &teil : {marke(298, 298, 310, 310, "A"), marke(308, 294, 320, 306, "B"),
                             marke(-7, 297, 5, 309, "C")})
        erwartet.insert(erwartet.end(), teil.begin(), teil.end());
    EXPECT_EQ(zeichnung(), erwartet);
}

TEST_F(PolygonGeometrieTest, punktOhneNamenBekommtNurSeinQuadrat)
{
    punkt("A", Punkt(0, 0))->setName(std::nullopt);
    EXPECT_EQ(zeichnung(), std::vector<E>{E::rechteck(PUNKT, {298, 298}, {4, 4})});
}

TEST_F(PolygonGeometrieTest, zoomUndDrehungWirkenUmDenUrsprung)
{
    punkt("A", Punkt(100, 0));
    struct Fall
    {
        const char *was;
        int zoom;
        float drehung;
        QPoint ursprungVerschoben;
        QPoint ecke;
    };
    const Fall faelle[] = {
        // v = 1.3: (430, 300)
        {"three zoom steps", 3, 0, {0, 0}, {428, 298}},
        // 0.2 radians clockwise on the screen: (398.0067, 319.8669)
        {"one Ctrl notch", 0, 1, {0, 0}, {396, 317}},
        // 0.02 radians: (399.98, 302.0)
        {"one Alt notch", 0, 0.1f, {0, 0}, {397, 299}},
        {"moved by (-50, 20)", 0, 0, {-50, 20}, {348, 318}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        ansicht = ZeichnungsAnsicht();
        ansicht.zoome(fall.zoom);
        ansicht.drehe(fall.drehung);
        ansicht.verschiebe(fall.ursprungVerschoben);
        const auto elemente = zeichnung();
        EXPECT_EQ(elemente.size(), 2u);
        if (!elemente.empty()) {
            EXPECT_EQ(elemente[0], E::rechteck(PUNKT, fall.ecke, {4, 4}));
        }
    }
}

TEST_F(PolygonGeometrieTest, zoomStopptBeimLetztenPositivenFaktor)
{
    ansicht.zoome(-9);
    EXPECT_EQ(ansicht.getScale(), -9);
    EXPECT_GT(ansicht.getVergroesserung(), 0.0);
    ansicht.zoome(-1);
    ansicht.zoome(-100);
    EXPECT_EQ(ansicht.getScale(), ZeichnungsAnsicht::KLEINSTE_ZOOMSTUFE);
    EXPECT_EQ(ansicht.getScale(), -9);
    ansicht.zoome(1);
    EXPECT_EQ(ansicht.getScale(), -8);

    // Even at the smallest zoom the drawing does not collapse onto the origin.
    ansicht = ZeichnungsAnsicht();
    ansicht.zoome(-50);
    punkt("A", Punkt(100, 0));
    EXPECT_EQ(zeichnung()[0], E::rechteck(PUNKT, {308, 298}, {4, 4})) << "v = 0.1: (310, 300)";
}

TEST_F(PolygonGeometrieTest, laengenLaufenZwischenDenErstenPunktenIhrerNamen)
{
    punkt("A", Punkt(0, 0));
    punkt("B", Punkt(50, 0));
    punkt("B", Punkt(50, 80));     // a second "B": lengths never reach it
    punkt("C", std::nullopt);       // not computed
    laenge("A", "B");
    laenge("B", "X");               // no such point
    laenge("C", "B");               // no coordinates
    laenge("B", "B");               // both ends on the first "B"
    const auto elemente = zeichnung(Punkt(0, 0));
    ASSERT_GE(elemente.size(), 2u);
    EXPECT_EQ(elemente[0], E::linie(GRAU, {300, 300}, {350, 300}));
    EXPECT_EQ(elemente[1], E::linie(GRAU, {350, 300}, {350, 300}));
    EXPECT_EQ(elemente[2].art, E::Art::Rechteck) << "then the points";
}

TEST_F(PolygonGeometrieTest, schliessendeSeiteEndetAmSchlusspunkt)
{
    punkt("A", Punkt(0, 0));
    punkt("B", Punkt(40, 0));
    punkt("C", Punkt(40, 30));
    laenge("C", "A");   // ends at the first point of the list
    laenge("A", "C");   // starts there: an ordinary line
    const auto elemente = zeichnung(Punkt(2, -3));
    EXPECT_EQ(elemente[0], E::linie(GRAU, {340, 330}, {302, 297})) << "towards the closing point";
    EXPECT_EQ(elemente[1], E::linie(GRAU, {300, 300}, {340, 330}));
}

TEST_F(PolygonGeometrieTest, ohneSchlusspunktLaeuftDieSchliessendeSeiteZumErstenPunkt)
{
    punkt("A", Punkt(0, 0));
    punkt("C", Punkt(40, 30));
    laenge("C", "A");
    EXPECT_EQ(zeichnung(std::nullopt)[0], E::linie(GRAU, {340, 330}, {300, 300}));
}

TEST_F(PolygonGeometrieTest, schliessendeSeiteOhneAnfangspunktFehlt)
{
    punkt("A", Punkt(0, 0));
    laenge("X", "A");
    EXPECT_EQ(zeichnung(Punkt(1, 1)).front().art, E::Art::Rechteck);
}

TEST_F(PolygonGeometrieTest, ablesungenWerdenZumOffenenLinienzug)
{
    punkt("S", Punkt(0, 0));
    punkt("E", Punkt(0, 100));
    // Along the line from S to E, x metres from S and y metres to its left:
    // the left of (0, 1) is (-1, 0).
    koordinierung({{"S", "E", 10, 0}, {"S", "E", 50, 20}, {"S", "E", 90, -5}});
    const auto elemente = zeichnung();
    ASSERT_FALSE(elemente.empty());
    EXPECT_EQ(elemente.back(), E::linienzug(SCHWARZ, QPolygon(QList<QPoint>{{300, 310}, {280, 350}, {305, 390}})));
}

TEST_F(PolygonGeometrieTest, fehlendeOderZusammenfallendePunkteFallenAusDerKette)
{
    punkt("S", Punkt(0, 0));
    punkt("E", Punkt(100, 0));
    punkt("Z", Punkt(100, 0));   // same place as E
    punkt("N", std::nullopt);    // not computed
    koordinierung({{"S", "E", 10, 0},
                   {"S", "X", 20, 5},          // no such point
                   {"E", "Z", 30, 0},          // S and E coincide
                   {"E", "E", 30, 0},          // the same point twice
                   {"S", "N", 30, 0},          // no coordinates
                   {std::nullopt, "E", 30, 0}, // absent name
                   {"S", "E", 60, 0}});
    EXPECT_EQ(zeichnung().back(), E::linienzug(SCHWARZ, QPolygon(QList<QPoint>{{310, 300}, {360, 300}})));
}

TEST_F(PolygonGeometrieTest, ketteMitWenigerAlsZweiEckenZeichnetNichts)
{
    punkt("S", Punkt(0, 0));
    punkt("E", Punkt(100, 0));
    koordinierung({{"S", "E", 10, 0}, {"S", "X", 20, 0}});
    koordinierung({});
    EXPECT_EQ(zeichnung().size(), 4u) << "only the two marks";
}

TEST_F(PolygonGeometrieTest, ablesungenNehmenDenLetztenPunktGleichenNamens)
{
    punkt("S", Punkt(0, 0));
    punkt("E", Punkt(100, 0));
    punkt("E", Punkt(0, 100));   // the readings take this one
    laenge("S", "E");            // the length takes the first one
    koordinierung({{"S", "E", 10, 0}, {"S", "E", 20, 0}});
    const auto elemente = zeichnung();
    EXPECT_EQ(elemente.front(), E::linie(GRAU, {300, 300}, {400, 300}));
    EXPECT_EQ(elemente.back(), E::linienzug(SCHWARZ, QPolygon(QList<QPoint>{{300, 310}, {300, 320}})));
}

TEST_F(PolygonGeometrieTest, riesigeKoordinatenWerdenGehalten)
{
    punkt("weit", Punkt(1e12, -1e12));
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    EXPECT_EQ(zeichnung(), marke(MAX, MIN, MAX, MIN + 10, "weit"));
}

// Finite coordinates so large that the turned view subtracts one infinity
// from another have no screen position either: the point is not drawn,
// rather than put in the top left corner.
TEST_F(PolygonGeometrieTest, wasGedrehtKeineZahlErgibtWirdNichtGezeichnet)
{
    punkt("A", Punkt(0, 0));
    const double gross = std::numeric_limits<double>::max();
    punkt("weit", Punkt(gross, gross));
    ansicht.zoome(10);
    ansicht.drehe(1);
    EXPECT_EQ(zeichnung(), marke(298, 298, 310, 310, "A"));
}

// A traverse step from a point onto itself leaves not-a-number, and a map
// file may hold infinities: a point, a line end, the closing point or a
// reading without finite coordinates draws nothing, and the rest stays.
TEST_F(PolygonGeometrieTest, ohneEndlicheKoordinatenWirdNichtsGezeichnet)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<const char *, Punkt> faelle[] = {
        {"not-a-number", Punkt(nan, nan)}, {"x not-a-number", Punkt(nan, 5)},
        {"y negative not-a-number", Punkt(5, -nan)}, {"x infinite", Punkt(inf, 0)},
        {"y minus infinity", Punkt(0, -inf)},
    };
    for (const auto &[was, unbestimmt] : faelle) {
        SCOPED_TRACE(was);
        Gemarkordaten::zuruecksetzenFuerTests();
        Gemarkordaten::init();
        punkt("A", Punkt(0, 0));
        punkt("B", Punkt(50, 0));
        punkt("C", unbestimmt);
        laenge("A", "B");
        laenge("B", "C");
        laenge("C", "B");
        laenge("B", "A"); // towards the closing point, which is just as undefined
        koordinierung({{"A", "B", 10, 0}, {"A", "C", 10, 0}, {"C", "B", 10, 0}, {"A", "B", 20, 0}});

        std::vector<E> erwartet{E::linie(GRAU, {300, 300}, {350, 300})};
        for (const auto &teil : {marke(298, 298, 310, 310, "A"), marke(348, 298, 360, 310, "B")})
            erwartet.insert(erwartet.end(), teil.begin(), teil.end());
        erwartet.push_back(E::linienzug(SCHWARZ, QPolygon(QList<QPoint>{{310, 300}, {320, 300}})));
        EXPECT_EQ(zeichnung(unbestimmt), erwartet);
    }
}

// A point the last traverse did not place keeps the coordinates of an earlier
// run (or a new point's (0|0)), which mean nothing now: neither it nor a side
// or reading that needs it is drawn, whatever its state says is missing.
TEST_F(PolygonGeometrieTest, nurVomLetztenLaufPlatziertePunkteWerdenGezeichnet)
{
    const std::pair<const char *, int> faelle[] = {
        {"not computed", Vermessungspunkt::NICHT_BERECHNET},
        {"length missing", Vermessungspunkt::NICHT_BERECHENBAR_LAENGE_FEHLT},
        {"angle missing", Vermessungspunkt::NICHT_BERECHENBAR_WINKEL_FEHLT},
    };
    for (const auto &[was, zustand] : faelle) {
        SCOPED_TRACE(was);
        Gemarkordaten::zuruecksetzenFuerTests();
        Gemarkordaten::init();
        punkt("A", Punkt(0, 0));
        punkt("B", Punkt(50, 0));
        punkt("C", Punkt(50, 30), zustand);
        laenge("A", "B");
        laenge("B", "C");
        laenge("C", "A"); // towards the closing point: C is not placed either
        koordinierung({{"A", "B", 10, 0}, {"A", "C", 10, 0}, {"C", "B", 10, 0}, {"A", "B", 20, 0}});

        std::vector<E> erwartet{E::linie(GRAU, {300, 300}, {350, 300})};
        for (const auto &teil : {marke(298, 298, 310, 310, "A"), marke(348, 298, 360, 310, "B")})
            erwartet.insert(erwartet.end(), teil.begin(), teil.end());
        erwartet.push_back(E::linienzug(SCHWARZ, QPolygon(QList<QPoint>{{310, 300}, {320, 300}})));
        EXPECT_EQ(zeichnung(Punkt(1, 1)), erwartet);
    }
}

TEST_F(PolygonGeometrieTest, messlinienLiegenUeberDemPolygon)
{
    punkt("S", Punkt(0, 0));
    punkt("E", Punkt(100, 0));
    laenge("S", "E");
    koordinierung({{"S", "E", 0, 0}, {"S", "E", 100, 0}});
    const auto elemente = zeichnung();
    ASSERT_EQ(elemente.size(), 6u);
    EXPECT_EQ(elemente.front().art, E::Art::Linie);
    EXPECT_EQ(elemente.back().art, E::Art::Linienzug);
}

} // namespace
