// Tests of the traverse: the worked square, the order of the angle table, missing and
// duplicate names, degenerate lengths, the closing point, and the name look-ups.
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Mathematik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace gemarkor {
namespace {

using daten::Laengenmessung;
using daten::Punkt;
using daten::Text;
using daten::Vermessungspunkt;
using daten::Winkelmessung;

constexpr int ZUSTAND_0 = Vermessungspunkt::NICHT_BERECHNET;
constexpr int PLATZIERT = Vermessungspunkt::BERECHENBAR;
constexpr int LAENGE_FEHLT = Vermessungspunkt::NICHT_BERECHENBAR_LAENGE_FEHLT;
constexpr int WINKEL_FEHLT = Vermessungspunkt::NICHT_BERECHENBAR_WINKEL_FEHLT;
constexpr double NAN_WERT = std::numeric_limits<double>::quiet_NaN();

Text text(const char *s)
{
    return s ? Text(QString::fromUtf8(s)) : std::nullopt;
}

struct Laenge
{
    const char *start;
    const char *ende;
    double laenge;
};

struct Winkel
{
    const char *stand;
    const char *von;
    const char *bis;
    int grad;
    int minuten = 0;
};

struct XY
{
    double x;
    double y;
};

// The points, lengths and angles of the active map.
struct Aufbau
{
    std::vector<const char *> punkte;
    std::vector<Laenge> laengen;
    std::vector<Winkel> winkel;
    std::vector<const char *> nebenpunkte = {}; // points whose "Polygon" box is cleared
};

void baue(const Aufbau &aufbau)
{
    auto praktikum = std::make_shared<daten::Vermessungspraktikum>();
    Gemarkordaten::setPraktikum(praktikum);
    Gemarkordaten::init();
    for (const char *name : aufbau.punkte) {
        auto punkt = std::make_shared<Vermessungspunkt>(text(name));
        punkt->setHauptpolygon(std::none_of(aufbau.nebenpunkte.begin(), aufbau.nebenpunkte.end(),
                                            [name](const char *neben) { return std::string(neben) == name; }));
        Gemarkordaten::getPunkte().append(punkt);
    }
    for (const Laenge &l : aufbau.laengen)
        Gemarkordaten::getLaengen().append(std::make_shared<Laengenmessung>(text(l.start), text(l.ende), l.laenge));
    for (const Winkel &w : aufbau.winkel)
        Gemarkordaten::getWinkel().append(
            std::make_shared<Winkelmessung>(text(w.stand), text(w.von), text(w.bis), w.grad, w.minuten));
}

class Traverse : public ::testing::Test
{
protected:
    void SetUp() override { Mathematik::zuruecksetzenFuerTests(); }
    void TearDown() override
    {
        Mathematik::zuruecksetzenFuerTests();
        Gemarkordaten::zuruecksetzenFuerTests();
    }
};

const std::vector<Laenge> QUADRAT_LAENGEN = {{"E", "F", 10}, {"F", "G", 10}, {"G", "H", 10}, {"H", "E", 10}};
const std::vector<Winkel> QUADRAT_WINKEL = {{"F", "E", "G", 90}, {"G", "F", "H", 90}, {"H", "G", "E", 90},
                                            {"E", "H", "F", 90}};
const std::vector<XY> QUADRAT_UNTEN = {{0, 0}, {10, 0}, {10, -10}, {0, -10}};

std::vector<Winkel> ohneWinkelAn(const char *station)
{
    std::vector<Winkel> winkel;
    std::copy_if(QUADRAT_WINKEL.begin(), QUADRAT_WINKEL.end(), std::back_inserter(winkel),
                 [station](const Winkel &w) { return std::string(w.stand) != station; });
    return winkel;
}

// Every point starts at VORHER, so that a point the run does not place shows
// that its coordinates were left alone.
constexpr XY VORHER{7, 7};

struct Fall
{
    const char *name;
    Aufbau aufbau;
    std::vector<int> zustaende;
    std::vector<XY> koordinaten; // per point; VORHER for an unplaced one
    std::vector<int> reihenfolge; // indices of the placed points, in placing order
    std::optional<XY> endpunkt;
};

void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << fall.name;
}

bool nahe(double ist, double soll)
{
    if (std::isnan(soll))
        return std::isnan(ist);
    return std::fabs(ist - soll) <= 1e-14;
}

bool bitgleich(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

class TraverseFall : public Traverse, public ::testing::WithParamInterface<Fall>
{
};

TEST_P(TraverseFall, rechnetWieErwartet)
{
    const Fall &fall = GetParam();
    baue(fall.aufbau);
    const auto &punkte = Gemarkordaten::getPunkte();
    for (const auto &punkt : punkte)
        punkt->setKoordinaten(Punkt(VORHER.x, VORHER.y));

    Mathematik::berechneKoordinatenNeu();

    ASSERT_EQ(punkte.size(), qsizetype(fall.zustaende.size()));
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        EXPECT_EQ(punkte[i]->getBerechenbar(), fall.zustaende[std::size_t(i)]) << "Punkt " << i;
        const Punkt ist = *punkte[i]->getKoordinaten();
        const XY soll = fall.koordinaten[std::size_t(i)];
        EXPECT_TRUE(nahe(ist.getX(), soll.x) && nahe(ist.getY(), soll.y))
            << "Punkt " << i << ": " << ist.getX() << ", " << ist.getY();
    }
    std::vector<int> reihenfolge;
    for (const auto &punkt : Gemarkordaten::getBerechenbarePunkte())
        reihenfolge.push_back(int(punkte.indexOf(punkt.get())));
    EXPECT_EQ(reihenfolge, fall.reihenfolge);

    const auto endpunkt = Mathematik::endKoordinate();
    ASSERT_EQ(endpunkt.has_value(), fall.endpunkt.has_value());
    if (endpunkt) {
        EXPECT_TRUE(nahe(endpunkt->getX(), fall.endpunkt->x) && nahe(endpunkt->getY(), fall.endpunkt->y))
            << endpunkt->getX() << ", " << endpunkt->getY();
    }
}

std::vector<Winkel> mitGrad(std::vector<Winkel> winkel, int grad)
{
    for (Winkel &w : winkel)
        w.grad = grad;
    return winkel;
}

std::vector<Winkel> rueckwaerts(std::vector<Winkel> winkel)
{
    std::reverse(winkel.begin(), winkel.end());
    return winkel;
}

template<typename T>
std::vector<T> plus(std::vector<T> liste, const std::type_identity_t<std::vector<T>> &weitere)
{
    liste.insert(liste.end(), weitere.begin(), weitere.end());
    return liste;
}

const std::vector<const char *> EFGH = {"E", "F", "G", "H"};
const std::vector<int> ALLE_PLATZIERT = {PLATZIERT, PLATZIERT, PLATZIERT, PLATZIERT};

INSTANTIATE_TEST_SUITE_P(
    Faelle, TraverseFall,
    ::testing::Values(
        Fall{"Quadrat mit 90 Grad", {EFGH, QUADRAT_LAENGEN, QUADRAT_WINKEL},
             ALLE_PLATZIERT, QUADRAT_UNTEN, {0, 1, 2, 3}, XY{0, 0}},
        Fall{"Quadrat mit 270 Grad", {EFGH, QUADRAT_LAENGEN, mitGrad(QUADRAT_WINKEL, 270)},
             ALLE_PLATZIERT, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 1, 2, 3}, XY{0, 0}},
        // The walk ends at G, which has no angle; the angle at E places H
        // backwards from E, but the polygon does not close.
        Fall{"ohne Winkel an G", {EFGH, QUADRAT_LAENGEN, ohneWinkelAn("G")},
             ALLE_PLATZIERT, QUADRAT_UNTEN, {0, 1, 2, 3}, std::nullopt},
        // The walk places G and H forwards; the angle at H closes.
        Fall{"Winkeltabelle rueckwaerts", {EFGH, QUADRAT_LAENGEN, rueckwaerts(QUADRAT_WINKEL)},
             ALLE_PLATZIERT, QUADRAT_UNTEN, {0, 1, 2, 3}, XY{0, 0}},
        // The walk takes the first angle at each station: the second at F
        // places nothing, the second at H (80 degrees) does not close.
        Fall{"doppelte Winkel an einer Station",
             {EFGH, QUADRAT_LAENGEN, plus(QUADRAT_WINKEL, {{"F", "E", "G", 45}, {"H", "G", "E", 80}})},
             ALLE_PLATZIERT, QUADRAT_UNTEN, {0, 1, 2, 3}, XY{0, 0}},
        // The angle at G comes before the one that places G, yet the walk
        // reaches G and goes on to H, which has no angle to close with.
        Fall{"Station vor dem Winkel, der sie platziert",
             {EFGH, QUADRAT_LAENGEN, {{"G", "F", "H", 90}, {"F", "E", "G", 90}}},
             ALLE_PLATZIERT, QUADRAT_UNTEN, {0, 1, 2, 3}, std::nullopt},
        Fall{"keine Punkte", {{}, QUADRAT_LAENGEN, QUADRAT_WINKEL}, {}, {}, {}, std::nullopt},
        Fall{"ein Punkt", {{"E"}, QUADRAT_LAENGEN, QUADRAT_WINKEL}, {ZUSTAND_0}, {VORHER}, {}, std::nullopt},
        Fall{"zwei Punkte ohne Laenge, der zweite in einer Laenge genannt", {{"A", "B"}, {{"C", "B", 5}}, {}},
             {PLATZIERT, WINKEL_FEHLT}, {{0, 0}, VORHER}, {0}, std::nullopt},
        Fall{"zwei Punkte ohne Laenge, der zweite nirgends genannt", {{"A", "B"}, {{"A", "C", 5}}, {}},
             {PLATZIERT, LAENGE_FEHLT}, {{0, 0}, VORHER}, {0}, std::nullopt},
        Fall{"Laenge genau -1 fehlt", {{"A", "B"}, {{"A", "B", -1.0}}, {}},
             {PLATZIERT, WINKEL_FEHLT}, {{0, 0}, VORHER}, {0}, std::nullopt},
        Fall{"negative Laenge ausser -1 zaehlt", {{"A", "B"}, {{"B", "A", -2.5}}, {}},
             {PLATZIERT, PLATZIERT}, {{0, 0}, {-2.5, 0}}, {0, 1}, std::nullopt},
        Fall{"erste Laenge eines Paares gilt, in beiden Richtungen",
             {{"A", "B"}, {{"A", "C", 1}, {"B", "A", 4}, {"A", "B", 6}}, {}},
             {PLATZIERT, PLATZIERT}, {{0, 0}, {4, 0}}, {0, 1}, std::nullopt},
        Fall{"Laenge 0 legt den Punkt auf die Station",
             {{"A", "B", "C"}, {{"A", "B", 10}, {"B", "C", 0}}, {{"B", "A", "C", 90}}},
             {PLATZIERT, PLATZIERT, PLATZIERT}, {{0, 0}, {10, 0}, {10, 0}}, {0, 1, 2}, std::nullopt},
        Fall{"Station und Nachbar fallen zusammen",
             {{"A", "B", "C"}, {{"A", "B", 0}, {"B", "C", 5}}, {{"B", "A", "C", 90}}},
             {PLATZIERT, PLATZIERT, PLATZIERT}, {{0, 0}, {0, 0}, {NAN_WERT, NAN_WERT}}, {0, 1, 2}, std::nullopt},
        // At C only the length to D is used, yet the missing A-C skips the angle.
        Fall{"eine fehlende Laenge ueberspringt den Winkel",
             {{"A", "B", "C", "D"}, {{"A", "B", 10}, {"B", "C", 5}, {"C", "D", 5}},
              {{"B", "A", "C", 90}, {"C", "A", "D", 90}}},
             {PLATZIERT, PLATZIERT, PLATZIERT, WINKEL_FEHLT}, {{0, 0}, {10, 0}, {10, -5}, VORHER}, {0, 1, 2},
             std::nullopt},
        Fall{"fehlender oder namenloser Punkt ueberspringt den Winkel",
             {{"A", "B", nullptr}, {{"A", "B", 10}, {"B", "X", 5}}, {{"B", "A", "X", 90}, {"B", "A", nullptr, 90}}},
             {PLATZIERT, PLATZIERT, LAENGE_FEHLT}, {{0, 0}, {10, 0}, VORHER}, {0, 1}, std::nullopt},
        // Look-ups find the first B; the later one can never be placed.
        Fall{"doppelte Namen",
             {{"A", "B", "C", "B"}, {{"A", "B", 10}, {"B", "C", 10}}, {{"B", "A", "C", 90}}},
             {PLATZIERT, PLATZIERT, PLATZIERT, WINKEL_FEHLT}, {{0, 0}, {10, 0}, {10, -10}, VORHER}, {0, 1, 2},
             std::nullopt},
        // A typing error, F sighting E twice, is no angle back to the first
        // point: the walk ends at H, which has no angle, and there is no
        // closing point.
        Fall{"von und bis derselbe Punkt",
             {EFGH, QUADRAT_LAENGEN, plus(std::vector<Winkel>{{"F", "E", "E", 90}}, ohneWinkelAn("H"))},
             ALLE_PLATZIERT, QUADRAT_UNTEN, {0, 1, 2, 3}, std::nullopt},
        // The angles at F, G and H lead round the triangle F, G, H, not back
        // to E: the walk ends at H, whose angle sights the placed F.
        Fall{"Winkel im Kreis ohne den ersten Punkt",
             {EFGH, {{"E", "F", 10}, {"F", "G", 10}, {"G", "H", 10}, {"H", "F", 14}},
              {{"F", "E", "G", 90}, {"G", "F", "H", 90}, {"H", "G", "F", 45}, {"F", "H", "G", 45}}},
             ALLE_PLATZIERT, QUADRAT_UNTEN, {0, 1, 2, 3}, std::nullopt},
        // The only angle at H is a check towards the placed F: no closing point.
        Fall{"Pruefwinkel zu einem platzierten Punkt statt zum ersten",
             {EFGH, plus(QUADRAT_LAENGEN, {{"H", "F", 14}}),
              plus(ohneWinkelAn("H"), {{"H", "G", "F", 45}})},
             ALLE_PLATZIERT, QUADRAT_UNTEN, {0, 1, 2, 3}, std::nullopt},
        // Without H-E nothing comes back to E. The first path tried, F, G and
        // the side point T, stays placed; the list pass adds H.
        Fall{"ohne Weg zurueck bleibt der erste Weg",
             {{"E", "F", "G", "H", "T"}, {{"E", "F", 10}, {"F", "G", 10}, {"G", "H", 10}, {"G", "T", 5}},
              {{"G", "F", "T", 270}, {"G", "F", "H", 90}, {"F", "E", "G", 90}, {"H", "G", "E", 90}}},
             {PLATZIERT, PLATZIERT, PLATZIERT, PLATZIERT, PLATZIERT}, {{0, 0}, {10, 0}, {10, -10}, {0, -10}, {15, -10}},
             {0, 1, 2, 4, 3}, std::nullopt},
        // The walk tries C, a dead end, then D and X from it, and takes both
        // back. The list pass places D from B, but not X, whose angle at D
        // comes first: X keeps its old coordinates.
        Fall{"ein zurueckgenommener Punkt behaelt seine Koordinaten",
             {{"A", "B", "C", "D", "X"}, {{"A", "B", 10}, {"B", "C", 5}, {"B", "D", 5}, {"D", "X", 5}},
              {{"B", "A", "C", 90}, {"D", "B", "X", 90}, {"B", "A", "D", 270}}},
             {PLATZIERT, PLATZIERT, PLATZIERT, PLATZIERT, WINKEL_FEHLT}, {{0, 0}, {10, 0}, {10, -5}, {10, 5}, VORHER},
             {0, 1, 2, 3}, std::nullopt},
        // The second point can carry the first one's name: it is placed by the
        // frame, not by a look-up, and no angle's station finds it, so the
        // walk cannot start from it.
        Fall{"zweiter Punkt mit dem Namen des ersten",
             {{"A", "A", "C"}, {{"A", "A", 4}, {"A", "C", 3}}, {{"A", "A", "C", 90}}},
             {PLATZIERT, PLATZIERT, PLATZIERT}, {{0, 0}, {4, 0}, {NAN_WERT, NAN_WERT}}, {0, 1, 2}, std::nullopt}));

// The same angle seen the other way round: from "bis" to "von", through 360
// degrees less.
Winkel umgekehrt(const Winkel &w)
{
    const int minuten = 360 * 60 - (w.grad * 60 + w.minuten);
    return {w.stand, w.bis, w.von, minuten / 60, minuten % 60};
}

// A polygon walked from its first point; the angle at each point is measured
// from the previous point to the next, the angles listed from the second
// point on, as a teacher walking the polygon types them.
struct Polygon
{
    const char *name;
    std::vector<const char *> punkte;
    std::vector<double> seiten;    // from each point to the next
    std::vector<Winkel> winkel;    // grad and minuten per point, from the second point on
    double schlussabstand;         // the closing distance, worked out by hand
};

void PrintTo(const Polygon &polygon, std::ostream *os)
{
    *os << polygon.name;
}

Aufbau aufbauVon(const Polygon &polygon)
{
    const std::size_t n = polygon.punkte.size();
    Aufbau aufbau{polygon.punkte, {}, {}};
    for (std::size_t i = 0; i < n; ++i) {
        aufbau.laengen.push_back({polygon.punkte[i], polygon.punkte[(i + 1) % n], polygon.seiten[i]});
        aufbau.winkel.push_back({polygon.punkte[(i + 1) % n], polygon.punkte[i], polygon.punkte[(i + 2) % n],
                                 polygon.winkel[i].grad, polygon.winkel[i].minuten});
    }
    return aufbau;
}

// The square of the worked example with E-F half a unit too long: the walk
// ends at (0.5, 0). The pentagon's sides and angles carry a few centimetres
// and minutes of noise; its closing distance comes from turning the heading
// by 180 degrees plus the angle at each station.
const Polygon QUADRAT_ZU_LANG{"Quadrat", EFGH, {10.5, 10, 10, 10}, {{"", "", "", 90}, {"", "", "", 90},
                              {"", "", "", 90}, {"", "", "", 90}}, 0.5};

double schlussabstandDurchKurs(const std::vector<double> &seiten, const std::vector<Winkel> &winkel)
{
    double x = seiten[0], y = 0, kurs = 0;
    for (std::size_t i = 1; i < seiten.size(); ++i) {
        kurs += 3.141592653589793 + (winkel[i - 1].grad + winkel[i - 1].minuten / 60.0) * 3.141592653589793 / 180;
        x += seiten[i] * std::cos(kurs);
        y += seiten[i] * std::sin(kurs);
    }
    return std::hypot(x, y);
}

// The coordinates of the points after a run.
std::vector<XY> lagen()
{
    std::vector<XY> lagen;
    for (const auto &punkt : Gemarkordaten::getPunkte())
        lagen.push_back({punkt->getKoordinaten()->getX(), punkt->getKoordinaten()->getY()});
    return lagen;
}

// The same and the closing point.
std::vector<XY> ergebnis()
{
    std::vector<XY> ergebnis = lagen();
    if (const auto endpunkt = Mathematik::endKoordinate())
        ergebnis.push_back({endpunkt->getX(), endpunkt->getY()});
    return ergebnis;
}

// Runs the traverse for every order of the angle rows and every choice of
// the sense in which each angle was measured; for more than five angles, too
// many to try all, for a few hundred shuffled orders, each with a random
// choice of the senses.
template<typename Pruefung>
void inJederReihenfolge(const Aufbau &aufbau, Pruefung pruefe)
{
    const auto rechne = [&](const std::vector<std::size_t> &folge, unsigned sinn) {
        Aufbau umgestellt = aufbau;
        umgestellt.winkel.clear();
        for (std::size_t i = 0; i < folge.size(); ++i) {
            const Winkel &w = aufbau.winkel[folge[i]];
            umgestellt.winkel.push_back((sinn >> i) & 1 ? umgekehrt(w) : w);
        }
        baue(umgestellt);
        Mathematik::berechneKoordinatenNeu();
        std::string reihe;
        for (const Winkel &w : umgestellt.winkel)
            reihe += std::string(w.stand) + w.von + w.bis + " ";
        SCOPED_TRACE(reihe);
        pruefe();
    };
    std::vector<std::size_t> folge(aufbau.winkel.size());
    std::iota(folge.begin(), folge.end(), 0);
    if (folge.size() <= 5) {
        do {
            for (unsigned sinn = 0; sinn < (1u << folge.size()); ++sinn)
                rechne(folge, sinn);
        } while (std::next_permutation(folge.begin(), folge.end()));
        return;
    }
    std::mt19937 zufall(unsigned(folge.size()));
    for (int i = 0; i < 400; ++i) {
        rechne(folge, unsigned(zufall()));
        std::shuffle(folge.begin(), folge.end(), zufall);
    }
}

Aufbau ohneSeite(Aufbau aufbau, std::size_t seite)
{
    aufbau.laengen.erase(aufbau.laengen.begin() + std::ptrdiff_t(seite));
    return aufbau;
}

class TraverseReihenfolge : public Traverse, public ::testing::WithParamInterface<Polygon>
{
};

// The closing error measures the whole polygon: the same coordinates and the
// same closing point for every order and sense of the angle rows.
TEST_P(TraverseReihenfolge, derSchlussfehlerHaengtNichtVonDerWinkeltabelleAb)
{
    const Polygon &polygon = GetParam();
    const Aufbau aufbau = aufbauVon(polygon);
    baue(aufbau);
    Mathematik::berechneKoordinatenNeu();
    const std::vector<XY> soll = ergebnis();
    ASSERT_EQ(soll.size(), polygon.punkte.size() + 1) << "kein Schlusspunkt";
    EXPECT_NEAR(std::hypot(soll.back().x, soll.back().y), polygon.schlussabstand, 1e-9);

    inJederReihenfolge(aufbau, [&] {
        const std::vector<XY> ist = ergebnis();
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_NEAR(ist[i].x, soll[i].x, 1e-9) << i;
            EXPECT_NEAR(ist[i].y, soll[i].y, 1e-9) << i;
        }
    });
}

// Without one of the sides the walk cannot come round: no closing point,
// whatever the order of the angles.
TEST_P(TraverseReihenfolge, ohneEineSeiteGibtEsKeinenSchlusspunkt)
{
    const Aufbau ganz = aufbauVon(GetParam());
    for (std::size_t seite = 0; seite < ganz.laengen.size(); ++seite) {
        SCOPED_TRACE(std::string("ohne ") + ganz.laengen[seite].start + ganz.laengen[seite].ende);
        inJederReihenfolge(ohneSeite(ganz, seite), [] { EXPECT_FALSE(Mathematik::endKoordinate()); });
    }
}

const std::vector<double> FUENFECK_SEITEN = {10.02, 9.97, 10.01, 10.03, 9.99};
const std::vector<Winkel> FUENFECK_WINKEL = {
    {"", "", "", 108, 1}, {"", "", "", 107, 59}, {"", "", "", 108, 2}, {"", "", "", 108, 0}, {"", "", "", 107, 58}};
const Polygon FUENFECK{"Fuenfeck", {"A", "B", "C", "D", "K"}, FUENFECK_SEITEN, FUENFECK_WINKEL,
                       schlussabstandDurchKurs(FUENFECK_SEITEN, FUENFECK_WINKEL)};

// A hexagon as a class measured it, to the centimetre and the minute.
const std::vector<double> SECHSECK_SEITEN = {31.41, 21.33, 22.65, 24.15, 25.81, 25.35};
const std::vector<Winkel> SECHSECK_WINKEL = {{"", "", "", 125, 38}, {"", "", "", 124, 16}, {"", "", "", 123, 9},
                                             {"", "", "", 118, 57}, {"", "", "", 127, 12}, {"", "", "", 100, 43}};
const Polygon SECHSECK{"Sechseck", {"M1", "M2", "M3", "M4", "M5", "M6"}, SECHSECK_SEITEN, SECHSECK_WINKEL,
                       schlussabstandDurchKurs(SECHSECK_SEITEN, SECHSECK_WINKEL)};

INSTANTIATE_TEST_SUITE_P(Polygone, TraverseReihenfolge, ::testing::Values(QUADRAT_ZU_LANG, FUENFECK, SECHSECK),
                         [](const auto &info) { return std::string(info.param.name); });

// A polygon and the measurements a class adds to it: side points, diagonals,
// ties and check angles.
struct Zusatz
{
    const char *name;
    Aufbau polygon;
    Aufbau zusatz;
    // A detour through an added point: the list pass places it from either
    // end, as the order of the angles has it, so where it lies depends on it.
    bool umweg = false;
};

void PrintTo(const Zusatz &fall, std::ostream *os)
{
    *os << fall.name;
}

Aufbau vereint(const Aufbau &a, const Aufbau &b)
{
    return {plus(a.punkte, b.punkte), plus(a.laengen, b.laengen), plus(a.winkel, b.winkel),
            plus(a.nebenpunkte, b.nebenpunkte)};
}

class TraverseMitZusatz : public Traverse, public ::testing::WithParamInterface<Zusatz>
{
};

// The measurements added to a polygon change nothing of it, in every order
// and sense of the angle rows: its closing point, and the points it places,
// are those of the polygon alone. Every added point is placed, and every
// point lies in the same place in every order (but for a detour); a point
// the polygon alone cannot place is placed there or keeps its state.
TEST_P(TraverseMitZusatz, dasPolygonBleibtWieOhneDieZusatzmessungen)
{
    const Zusatz &fall = GetParam();
    baue(fall.polygon);
    Mathematik::berechneKoordinatenNeu();
    const auto schluss = Mathematik::endKoordinate();
    const std::vector<XY> polygon = lagen();
    std::vector<int> polygonZustaende;
    for (const auto &punkt : Gemarkordaten::getPunkte())
        polygonZustaende.push_back(punkt->getBerechenbar());

    std::vector<std::optional<XY>> ersteLagen(polygon.size() + fall.zusatz.punkte.size());
    inJederReihenfolge(vereint(fall.polygon, fall.zusatz), [&] {
        const auto ist = Mathematik::endKoordinate();
        ASSERT_EQ(ist.has_value(), schluss.has_value());
        if (ist) {
            EXPECT_NEAR(ist->getX(), schluss->getX(), 1e-9);
            EXPECT_NEAR(ist->getY(), schluss->getY(), 1e-9);
        }
        const std::vector<XY> punkte = lagen();
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            const int zustand = Gemarkordaten::getPunkte()[qsizetype(i)]->getBerechenbar();
            const bool imPolygon = i < polygon.size();
            if (imPolygon && polygonZustaende[i] == PLATZIERT) {
                EXPECT_EQ(zustand, PLATZIERT) << i;
                EXPECT_NEAR(punkte[i].x, polygon[i].x, 1e-9) << i;
                EXPECT_NEAR(punkte[i].y, polygon[i].y, 1e-9) << i;
                continue;
            }
            if (imPolygon && zustand != PLATZIERT) {
                EXPECT_EQ(zustand, polygonZustaende[i]) << i;
                continue;
            }
            EXPECT_EQ(zustand, PLATZIERT) << i;
            if (!imPolygon && fall.umweg)
                continue;
            if (!ersteLagen[i])
                ersteLagen[i] = punkte[i];
            EXPECT_NEAR(punkte[i].x, ersteLagen[i]->x, 1e-9) << i;
            EXPECT_NEAR(punkte[i].y, ersteLagen[i]->y, 1e-9) << i;
        }
    });
}

const Aufbau SEITENPUNKT_AN_C{{"T"}, {{"C", "T", 8.5}}, {{"C", "B", "T", 45, 30}}};

// The hexagon's side points Baum and Zaun (its box cleared), the check
// diagonal M3-M6 measured at M3 and the tie M5-M2 measured at M5.
const Aufbau SECHSECK_ZUSATZ{{"Baum", "Zaun"},
                             {{"M3", "Baum", 14.21}, {"M5", "Zaun", 12.53}, {"M3", "M6", 49.16}, {"M5", "M2", 47.95}},
                             {{"M3", "M2", "Baum", 297, 57}, {"M5", "M4", "Zaun", 305, 58}, {"M3", "M2", "M6", 63, 11},
                              {"M5", "M4", "M2", 53, 46}},
                             {"Zaun"}};

// Seven points round two ways from B to D that meet again: B, X, D is the
// polygon, B, C, D a second way whose C the polygon passes later.
const Aufbau ZWEI_WEGE{{"A", "B", "C", "X", "D", "E", "F"},
                       {{"A", "B", 10}, {"B", "X", 10}, {"X", "D", 10}, {"D", "E", 10}, {"E", "F", 10}, {"F", "C", 10},
                        {"C", "A", 10}},
                       {{"B", "A", "X", 60}, {"X", "B", "D", 90}, {"D", "X", "E", 90}, {"E", "D", "F", 90},
                        {"F", "E", "C", 90}, {"C", "F", "A", 90}}};

INSTANTIATE_TEST_SUITE_P(
    Faelle, TraverseMitZusatz,
    ::testing::Values(
        Zusatz{"Seitenpunkt", aufbauVon(FUENFECK), SEITENPUNKT_AN_C},
        // T's box is cleared: the walk does not go round through it.
        Zusatz{"Umweg ueber einen Seitenpunkt ausserhalb des Polygons", aufbauVon(FUENFECK),
               {{"T"}, {{"C", "T", 8.5}, {"T", "D", 9}}, {{"C", "B", "T", 45, 30}, {"T", "C", "D", 60},
                {"D", "T", "K", 150}}, {"T"}}, true},
        Zusatz{"Diagonale zum ersten Punkt", aufbauVon(FUENFECK), {{}, {{"C", "A", 16.2}}, {{"C", "B", "A", 36}}}},
        Zusatz{"Diagonale zu einem spaeteren Punkt", aufbauVon(FUENFECK),
               {{}, {{"B", "D", 16.2}}, {{"B", "A", "D", 72}}}},
        Zusatz{"Winkel zurueck zu einem platzierten Punkt", aufbauVon(FUENFECK),
               {{}, {{"D", "B", 16.2}}, {{"D", "C", "B", 36, 31}}}},
        Zusatz{"ohne eine Seite, mit Seitenpunkt", ohneSeite(aufbauVon(FUENFECK), 2), SEITENPUNKT_AN_C},
        Zusatz{"Quadrat mit Diagonale zum ersten Punkt", aufbauVon(QUADRAT_ZU_LANG),
               {{}, {{"G", "E", 14.142}}, {{"G", "F", "E", 45}}}},
        Zusatz{"Sechseck mit Seitenpunkten, Diagonale und Querverbindung", aufbauVon(SECHSECK), SECHSECK_ZUSATZ},
        // The ring M1, M2, M3, M6 closes through fewer points.
        Zusatz{"Sechseck mit einer an beiden Enden gemessenen Diagonale", aufbauVon(SECHSECK),
               vereint(SECHSECK_ZUSATZ, {{}, {}, {{"M6", "M3", "M1", 70, 24}}})},
        // Tried first from M2, M5 leads back to M4 and M3, where the walk
        // ends; M3 must then be walked again from M2.
        Zusatz{"Sechseck mit einer Querverbindung am fernen Ende", aufbauVon(SECHSECK),
               vereint(SECHSECK_ZUSATZ, {{}, {}, {{"M2", "M1", "M5", 66, 50}}})},
        Zusatz{"zwei Wege, die sich wieder treffen", ZWEI_WEGE,
               {{}, {{"B", "C", 10}, {"C", "D", 10}}, {{"B", "A", "C", 90}, {"C", "B", "D", 90}, {"D", "C", "E", 90}}}},
        Zusatz{"Umweg ueber einen Punkt ausserhalb des Sechsecks", aufbauVon(SECHSECK),
               {{"Zaun"}, {{"M5", "Zaun", 12.51}, {"Zaun", "M6", 38.26}},
                {{"M5", "M4", "Zaun", 305, 54}, {"Zaun", "M5", "M6", 355, 19}, {"M6", "Zaun", "M1", 124, 57}},
                {"Zaun"}}, true}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::erase(name, ',');
        return name;
    });

TEST_F(Traverse, einLaufOhneSchlussLoeschtDenSchlusspunkt)
{
    EXPECT_FALSE(Mathematik::endKoordinate()) << "vor dem ersten Lauf";
    baue({EFGH, QUADRAT_LAENGEN, QUADRAT_WINKEL});
    Mathematik::berechneKoordinatenNeu();
    ASSERT_TRUE(Mathematik::endKoordinate());

    // Another file whose polygon does not close.
    baue({EFGH, QUADRAT_LAENGEN, ohneWinkelAn("H")});
    Mathematik::berechneKoordinatenNeu();
    EXPECT_FALSE(Mathematik::endKoordinate());

    baue({EFGH, QUADRAT_LAENGEN, QUADRAT_WINKEL});
    Mathematik::berechneKoordinatenNeu();
    ASSERT_TRUE(Mathematik::endKoordinate());
    Gemarkordaten::getPunkte().removeAt(1);
    Gemarkordaten::getPunkte().removeAt(1);
    Gemarkordaten::getPunkte().removeAt(1);
    Mathematik::berechneKoordinatenNeu();
    EXPECT_FALSE(Mathematik::endKoordinate()) << "ein Punkt";
}

TEST_F(Traverse, einZweiterLaufBeginntVonVorn)
{
    baue({EFGH, QUADRAT_LAENGEN, QUADRAT_WINKEL});
    Mathematik::berechneKoordinatenNeu();
    // Without the angles at G and at E nothing reaches H any more.
    Gemarkordaten::getWinkel().removeAt(3);
    Gemarkordaten::getWinkel().removeAt(1);
    Mathematik::berechneKoordinatenNeu();
    const auto &punkte = Gemarkordaten::getPunkte();
    EXPECT_EQ(Gemarkordaten::getBerechenbarePunkte().size(), 3u);
    EXPECT_EQ(punkte[3]->getBerechenbar(), WINKEL_FEHLT);
    // H keeps the coordinates of the first run, which its state marks as stale.
    EXPECT_NEAR(punkte[3]->getKoordinaten()->getY(), -10.0, 1e-14);
}

// An angle measured twice at F and at H: of the rings through equally many
// points the first found counts, so the first row at each station places and
// closes, wherever the other row stands.
TEST_F(Traverse, vonZweiMessungenEinesWinkelsZaehltDieErste)
{
    const std::vector<Winkel> erste = {{"F", "E", "G", 95}, {"G", "F", "H", 90}, {"H", "G", "E", 85},
                                       {"E", "H", "F", 90}};
    baue({EFGH, QUADRAT_LAENGEN, erste});
    Mathematik::berechneKoordinatenNeu();
    const std::vector<XY> soll = ergebnis();
    ASSERT_EQ(soll.size(), 5u) << "kein Schlusspunkt";

    const std::vector<std::vector<Winkel>> tabellen = {
        plus(erste, QUADRAT_WINKEL),
        {{"G", "F", "H", 90}, {"H", "G", "E", 85}, {"F", "E", "G", 95}, {"E", "H", "F", 90}, {"F", "E", "G", 90},
         {"H", "G", "E", 90}},
    };
    for (const auto &winkel : tabellen) {
        baue({EFGH, QUADRAT_LAENGEN, winkel});
        Mathematik::berechneKoordinatenNeu();
        const std::vector<XY> ist = ergebnis();
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t i = 0; i < ist.size(); ++i)
            EXPECT_TRUE(nahe(ist[i].x, soll[i].x) && nahe(ist[i].y, soll[i].y)) << i;
    }
}

// Runs `arbeit` and ends the test program with a failure when it takes
// longer than `frist`: a search without an end would otherwise run on until
// the test runner gives up, with no word of why.
template<typename Arbeit>
void mitFrist(std::chrono::seconds frist, Arbeit arbeit)
{
    std::promise<void> fertig;
    std::thread waechter([frist, ende = fertig.get_future()] {
        if (ende.wait_for(frist) == std::future_status::timeout) {
            std::fprintf(stderr, "Die Rechnung endet nicht binnen %lld s.\n", static_cast<long long>(frist.count()));
            std::_Exit(EXIT_FAILURE);
        }
    });
    arbeit();
    fertig.set_value();
    waechter.join();
}

// A row of forty stations, each with one way or two ways to the next that
// meet again, and from the last station a way back to the first point or none.
void baueVierzigStationen(bool zweiWege, bool wegZurueck)
{
    static std::vector<std::string> namen; // the texts stay while the map is built
    namen = {"A", "B"};
    namen.reserve(2 + 4 * 40);
    const auto punkt = [](const std::string &name) {
        namen.push_back(name);
        return namen.back().c_str();
    };
    Aufbau aufbau{{"A", "B"}, {{"A", "B", 10}}, {}};
    const char *vorher = "A";
    const char *station = "B";
    for (int i = 0; i < 40; ++i) {
        const std::string nr = std::to_string(i);
        const char *x = punkt("X" + nr), *y = punkt("Y" + nr), *m = punkt("M" + nr), *n = punkt("S" + nr);
        aufbau.punkte.insert(aufbau.punkte.end(), {x, y, m, n});
        aufbau.winkel.insert(aufbau.winkel.end(), {{station, vorher, x, 80}, {x, station, m, 80}, {m, x, n, 80}});
        if (zweiWege)
            aufbau.winkel.insert(aufbau.winkel.end(), {{station, vorher, y, 80}, {y, station, m, 80}, {m, y, n, 80}});
        aufbau.laengen.insert(aufbau.laengen.end(), {{station, x, 10}, {station, y, 10}, {x, m, 10}, {y, m, 10},
                                                     {m, n, 10}});
        vorher = m;
        station = n;
    }
    if (wegZurueck) {
        aufbau.winkel.push_back({station, vorher, "A", 80});
        aufbau.laengen.push_back({station, "A", 10});
    }
    baue(aufbau);
}

// Forty stations with two ways each: 2^40 paths. The walk ends at its limit of
// angles looked at, at once, and two runs give the same result. With a way
// back from the last station, the first ring found counts, that through the
// first way at every station, since no ring is longer.
TEST_F(Traverse, vieleWegeZumSelbenPunktEndenAnDerGrenze)
{
    for (const bool wegZurueck : {false, true}) {
        SCOPED_TRACE(wegZurueck ? "mit Weg zurueck" : "ohne Weg zurueck");
        std::optional<Punkt> ersterRing;
        if (wegZurueck) {
            baueVierzigStationen(false, true);
            Mathematik::berechneKoordinatenNeu();
            ersterRing = Mathematik::endKoordinate();
            ASSERT_TRUE(ersterRing);
        }
        baueVierzigStationen(true, wegZurueck);
        std::vector<std::vector<XY>> laeufe;
        mitFrist(std::chrono::seconds(120), [&] {
            for (int lauf = 0; lauf < 2; ++lauf) {
                Mathematik::berechneKoordinatenNeu();
                EXPECT_EQ(Mathematik::angeseheneWinkel(), 1'000'000);
                laeufe.push_back(ergebnis());
            }
        });
        ASSERT_EQ(Mathematik::endKoordinate().has_value(), wegZurueck);
        if (wegZurueck) {
            EXPECT_TRUE(bitgleich(Mathematik::endKoordinate()->getX(), ersterRing->getX())
                        && bitgleich(Mathematik::endKoordinate()->getY(), ersterRing->getY()));
        }
        EXPECT_EQ(Gemarkordaten::getBerechenbarePunkte().size(), std::size_t(Gemarkordaten::getPunkte().size()));
        ASSERT_EQ(laeufe[0].size(), laeufe[1].size());
        for (std::size_t i = 0; i < laeufe[0].size(); ++i)
            EXPECT_TRUE(bitgleich(laeufe[0][i].x, laeufe[1][i].x) && bitgleich(laeufe[0][i].y, laeufe[1][i].y)) << i;
    }
}

// The walk keeps its path on the heap: a polygon of 100,000 points closes.
TEST_F(Traverse, einLangesPolygonSchliesst)
{
    constexpr int n = 100000;
    Gemarkordaten::setPraktikum(std::make_shared<daten::Vermessungspraktikum>());
    Gemarkordaten::init();
    const auto name = [](int i) { return Text(QString::number((i + n) % n)); };
    for (int i = 0; i < n; ++i) {
        Gemarkordaten::getPunkte().append(std::make_shared<Vermessungspunkt>(name(i)));
        Gemarkordaten::getLaengen().append(std::make_shared<Laengenmessung>(name(i), name(i + 1), 10.0));
        Gemarkordaten::getWinkel().append(std::make_shared<Winkelmessung>(name(i + 1), name(i), name(i + 2), 179, 60));
    }

    Mathematik::berechneKoordinatenNeu();

    EXPECT_EQ(Gemarkordaten::getBerechenbarePunkte().size(), std::size_t(n));
    ASSERT_TRUE(Mathematik::endKoordinate());
}

TEST_F(Traverse, einPunktAusEinerDateiBehaeltKeineKoordinaten)
{
    baue({{"A", "B"}, {}, {}});
    Gemarkordaten::getPunkte()[1]->setKoordinaten(std::nullopt);
    Mathematik::berechneKoordinatenNeu();
    EXPECT_FALSE(Gemarkordaten::getPunkte()[1]->getKoordinaten());
    EXPECT_FALSE(Mathematik::absoluteKoordinate(Gemarkordaten::getPunkte()[1].get()));
    EXPECT_FALSE(Mathematik::absoluteKoordinate(nullptr));
    ASSERT_TRUE(Mathematik::absoluteKoordinate(Gemarkordaten::getPunkte()[0].get()));
    EXPECT_EQ(Mathematik::absoluteKoordinate(Gemarkordaten::getPunkte()[0].get())->getX(), 0.0);
}

TEST_F(Traverse, streckeZwischenFindetDieErsteMessungInBeidenRichtungen)
{
    baue({{"A", "B", "C", "a", nullptr},
          {{nullptr, "B", 1}, {"B", "A", 2}, {"A", "B", 3}, {"C", "C", 4}, {"a", "B", -1}}, {}});
    const auto &p = Gemarkordaten::getPunkte();
    EXPECT_EQ(Mathematik::StreckeZwischen(p[0].get(), p[1].get()), 2.0);
    EXPECT_EQ(Mathematik::StreckeZwischen(p[1].get(), p[0].get()), 2.0);
    EXPECT_EQ(Mathematik::StreckeZwischen(p[2].get(), p[2].get()), 4.0);
    EXPECT_EQ(Mathematik::StreckeZwischen(p[0].get(), p[2].get()), -1.0);
    EXPECT_EQ(Mathematik::StreckeZwischen(p[3].get(), p[1].get()), -1.0); // measured as -1
    EXPECT_EQ(Mathematik::StreckeZwischen(p[4].get(), p[1].get()), -1.0); // absent name
    EXPECT_EQ(Mathematik::StreckeZwischen(nullptr, p[1].get()), -1.0);
}

TEST_F(Traverse, winkelAmPunktIstDerErsteAnDerStation)
{
    baue({{"A", "B", nullptr}, {}, {{"B", "A", "C", 10, 30}, {"A", "B", "C", 20}, {"A", "C", "B", 30}}});
    const auto &p = Gemarkordaten::getPunkte();
    EXPECT_EQ(Mathematik::WinkelAmPunkt(p[0].get()), 20.0);
    EXPECT_EQ(Mathematik::WinkelAmPunkt(p[1].get()), 10.5);
    EXPECT_FALSE(Mathematik::WinkelAmPunkt(p[2].get()));
    EXPECT_FALSE(Mathematik::WinkelAmPunkt(nullptr));
}

// The traverse as a plain walk over the lists, step by step, for comparison
// with the look-ups through maps and the index of the angles by station.
struct Ergebnis
{
    std::vector<const Vermessungspunkt *> platziert;
    std::vector<std::pair<const Vermessungspunkt *, Punkt>> koordinaten;
    std::vector<int> zustaende;
    std::optional<Punkt> endpunkt;
};

Ergebnis rechneAlsListenGang()
{
    const auto &punkte = Gemarkordaten::getPunkte();
    const auto gleich = [](const Text &a, const Text &b) { return a && b && *a == *b; };
    const auto nachName = [&](const Text &name) -> Vermessungspunkt * {
        for (const auto &p : punkte)
            if (gleich(p->getName(), name))
                return p.get();
        return nullptr;
    };
    const auto strecke = [&](const Vermessungspunkt *p, const Vermessungspunkt *q) {
        for (const auto &l : Gemarkordaten::getLaengen())
            if ((gleich(l->getStandpunkt(), p->getName()) && gleich(l->getEndpunkt(), q->getName()))
                || (gleich(l->getEndpunkt(), p->getName()) && gleich(l->getStandpunkt(), q->getName())))
                return l->getLaenge();
        return -1.0;
    };
    Ergebnis e;
    std::vector<std::pair<const Vermessungspunkt *, Punkt>> &k = e.koordinaten;
    const auto ist = [&](const Vermessungspunkt *p) {
        return std::find(e.platziert.begin(), e.platziert.end(), p) != e.platziert.end();
    };
    const auto lage = [&](const Vermessungspunkt *p) {
        for (auto it = k.rbegin(); it != k.rend(); ++it)
            if (it->first == p)
                return it->second;
        return Punkt();
    };
    const auto setze = [&](const Vermessungspunkt *p, Punkt q) {
        e.platziert.push_back(p);
        k.emplace_back(p, q);
    };
    const auto drehe = [](Punkt s, Punkt r, double l, double t) {
        const double n = std::sqrt((s.getX() - r.getX()) * (s.getX() - r.getX())
                                   + (s.getY() - r.getY()) * (s.getY() - r.getY()));
        const double ux = (s.getX() - r.getX()) / n * l, uy = (s.getY() - r.getY()) / n * l;
        return Punkt(ux * std::cos(t) - uy * std::sin(t) + s.getX(), ux * std::sin(t) + uy * std::cos(t) + s.getY());
    };
    const double pi = 3.141592653589793;
    if (punkte.size() >= 2) {
        Vermessungspunkt *p0 = punkte[0].get();
        setze(p0, Punkt(0, 0));
        const double d = strecke(p0, punkte[1].get());
        if (d != -1.0)
            setze(punkte[1].get(), Punkt(d, 0));
        // The walk: every path from P0 and P1 on to ticked points not on it,
        // by recursion, the whole angle list scanned at every station. Of
        // the rings back to P0 the one through the most points counts, the
        // first found of equals; without a ring the first path tried.
        using Pfad = std::vector<std::pair<Vermessungspunkt *, Punkt>>;
        Pfad pfad;
        std::optional<Pfad> ring, ersterPfad;
        const std::function<void(Vermessungspunkt *, Vermessungspunkt *)> suche = [&](Vermessungspunkt *station,
                                                                                     Vermessungspunkt *vorher) {
            for (const auto &w : Gemarkordaten::getWinkel()) {
                Vermessungspunkt *v = nachName(w->getVon()), *b = nachName(w->getBis());
                if (nachName(w->getStandpunkt()) != station || !v || !b || v == b || (v != vorher && b != vorher))
                    continue;
                const double a = strecke(v, station), lb = strecke(b, station);
                if (a == -1.0 || lb == -1.0)
                    continue;
                Vermessungspunkt *naechster = v == vorher ? b : v;
                const Punkt neu = v == vorher ? drehe(lage(station), lage(vorher), lb, w->getRadian() + pi)
                                              : drehe(lage(station), lage(vorher), a, pi - w->getRadian());
                if (naechster == p0) {
                    if (!ring || pfad.size() > ring->size()) {
                        ring = pfad;
                        e.endpunkt = neu;
                    }
                } else if (!ist(naechster) && naechster->isHauptpolygon()) {
                    setze(naechster, neu);
                    pfad.emplace_back(naechster, neu);
                    suche(naechster, station);
                    pfad.pop_back();
                    e.platziert.pop_back();
                    k.pop_back();
                }
            }
            if (!ersterPfad)
                ersterPfad = pfad;
        };
        if (d != -1.0 && nachName(punkte[1]->getName()) == punkte[1].get()) {
            suche(punkte[1].get(), p0);
            for (const auto &[punkt, neu] : ring ? *ring : *ersterPfad)
                setze(punkt, neu);
        }
        for (const auto &w : Gemarkordaten::getWinkel()) {
            Vermessungspunkt *s = nachName(w->getStandpunkt()), *v = nachName(w->getVon()), *b = nachName(w->getBis());
            if (!s || !v || !b)
                continue;
            const double a = strecke(v, s), lb = strecke(b, s);
            if (a == -1.0 || lb == -1.0 || !ist(s))
                continue;
            const double alpha = w->getRadian();
            if (ist(v) && !ist(b))
                setze(b, drehe(lage(s), lage(v), lb, alpha + pi));
            else if (!ist(v) && ist(b))
                setze(v, drehe(lage(s), lage(b), a, pi - alpha));
        }
    }
    for (const auto &p : punkte) {
        if (ist(p.get())) {
            e.zustaende.push_back(PLATZIERT);
        } else if (punkte.size() < 2) {
            e.zustaende.push_back(ZUSTAND_0);
        } else {
            bool genannt = false;
            for (const auto &l : Gemarkordaten::getLaengen())
                genannt = genannt || gleich(l->getStandpunkt(), p->getName()) || gleich(l->getEndpunkt(), p->getName());
            e.zustaende.push_back(genannt ? WINKEL_FEHLT : LAENGE_FEHLT);
        }
    }
    return e;
}

// Two kinds of random small maps. One with few names, so that duplicates,
// missing points, missing lengths and absent names meet in every
// combination. The other a polygon of distinct names with diagonals, ties and
// second ways added at random (measured at one end or at both), so that many
// rings of different lengths close. In both some boxes are cleared, and the
// points have coordinates before the run, or none.
TEST_F(Traverse, gleicheErgebnisseWieDerListenGang)
{
    std::mt19937 zufall(20240611);
    const std::vector<Text> namen = {QString("A"), QString("B"), QString("C"), QString("D"), QString("A"),
                                     QString("B"), QString("E"), QString(""),  std::nullopt};
    const std::vector<Text> eindeutig = {QString("A"), QString("B"), QString("C"), QString("D"),
                                         QString("E"), QString("F"), QString("G")};
    const std::vector<double> laengen = {-1.0, 0.0, 3.0, 5.5, 10.0, 10.0, 7.25, -2.0};
    const std::vector<double> seiten = {3.0, 5.5, 10.0, 7.25};
    const auto zieh = [&](const auto &liste) { return liste[std::size_t(zufall() % liste.size())]; };

    for (int karte = 0; karte < 6000; ++karte) {
        Gemarkordaten::setPraktikum(std::make_shared<daten::Vermessungspraktikum>());
        Gemarkordaten::init();
        auto &punkte = Gemarkordaten::getPunkte();
        // Most angles get their two lengths, in random places of the list.
        std::vector<std::shared_ptr<Laengenmessung>> messungen;
        const bool polygon = karte % 2 != 0;
        const auto messe = [&](const Text &a, const Text &b) {
            messungen.push_back(std::make_shared<Laengenmessung>(a, b, zieh(polygon ? seiten : laengen)));
        };
        std::vector<std::shared_ptr<Winkelmessung>> winkel;
        const auto winkle = [&](const Text &stand, const Text &von, const Text &bis, unsigned ohneLaenge) {
            winkel.push_back(std::make_shared<Winkelmessung>(stand, von, bis, int(zufall() % 360), int(zufall() % 60)));
            if (zufall() % ohneLaenge != 0)
                messe(von, stand);
            if (zufall() % ohneLaenge != 0)
                messe(stand, bis);
        };
        if (!polygon) {
            for (unsigned i = 0, n = zufall() % 8; i < n; ++i)
                punkte.append(std::make_shared<Vermessungspunkt>(zieh(namen)));
            for (unsigned i = 0, n = zufall() % 24; i < n; ++i)
                winkle(zieh(namen), zieh(namen), zieh(namen), 4);
            for (unsigned i = 0, n = zufall() % 4; i < n; ++i)
                messe(zieh(namen), zieh(namen));
        } else {
            const std::size_t n = 3 + zufall() % 5;
            const auto name = [&](std::size_t i) { return eindeutig[i % n]; };
            for (std::size_t i = 0; i < n; ++i) {
                punkte.append(std::make_shared<Vermessungspunkt>(name(i)));
                winkle(name(i + 1), name(i), name(i + 2), 12);
            }
            // Mostly from a station's neighbour to another point: a
            // diagonal, a tie or a second way, measured in either sense.
            for (unsigned i = 0, extra = zufall() % 10; i < extra; ++i) {
                const std::size_t stand = zufall(), nachbar = stand + (zufall() % 2 ? 1 : n - 1);
                const std::size_t von = zufall() % 4 ? nachbar : zufall();
                if (zufall() % 2)
                    winkle(name(stand), name(von), name(zufall()), 12);
                else
                    winkle(name(stand), name(zufall()), name(von), 12);
            }
        }
        for (const auto &punkt : punkte) {
            punkt->setHauptpolygon(zufall() % (polygon ? 10 : 5) != 0);
            if (zufall() % 3 == 0)
                punkt->setKoordinaten(std::nullopt);
            else
                punkt->setKoordinaten(Punkt(double(zufall() % 100), double(zufall() % 100)));
        }
        std::shuffle(winkel.begin(), winkel.end(), zufall);
        for (auto &w : winkel)
            Gemarkordaten::getWinkel().append(std::move(w));
        std::shuffle(messungen.begin(), messungen.end(), zufall);
        for (auto &messung : messungen)
            Gemarkordaten::getLaengen().append(std::move(messung));
        std::vector<std::optional<Punkt>> vorher;
        for (const auto &punkt : punkte)
            vorher.push_back(punkt->getKoordinaten());

        const Ergebnis soll = rechneAlsListenGang();
        Mathematik::berechneKoordinatenNeu();

        std::vector<const Vermessungspunkt *> platziert;
        for (const auto &p : Gemarkordaten::getBerechenbarePunkte())
            platziert.push_back(p.get());
        ASSERT_EQ(platziert, soll.platziert) << "Karte " << karte;
        for (qsizetype i = 0; i < punkte.size(); ++i) {
            ASSERT_EQ(punkte[i]->getBerechenbar(), soll.zustaende[std::size_t(i)]) << "Karte " << karte;
            const auto gesetzt = std::find_if(soll.koordinaten.begin(), soll.koordinaten.end(),
                                              [&](const auto &k) { return k.first == punkte[i].get(); });
            const std::optional<Punkt> lage =
                gesetzt == soll.koordinaten.end() ? vorher[std::size_t(i)] : gesetzt->second;
            const std::optional<Punkt> ist = punkte[i]->getKoordinaten();
            ASSERT_EQ(ist.has_value(), lage.has_value()) << "Karte " << karte << ", Punkt " << i;
            if (ist) {
                ASSERT_TRUE(bitgleich(ist->getX(), lage->getX()) && bitgleich(ist->getY(), lage->getY()))
                    << "Karte " << karte << ", Punkt " << i;
            }
        }
        ASSERT_EQ(Mathematik::endKoordinate().has_value(), soll.endpunkt.has_value()) << "Karte " << karte;
        if (soll.endpunkt) {
            ASSERT_TRUE(bitgleich(Mathematik::endKoordinate()->getX(), soll.endpunkt->getX())
                        && bitgleich(Mathematik::endKoordinate()->getY(), soll.endpunkt->getY()))
                << "Karte " << karte;
        }
    }
}

} // namespace
} // namespace gemarkor
