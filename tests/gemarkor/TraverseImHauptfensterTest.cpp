// The closing error of the real main window after the teacher reorders the angle rows and adds measurements.
#include "Hauptfensterbedienung.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Kartenformat.h"
#include "support/SpracheFuerTest.h"
#include "support/Widgethilfen.h"
#include "support/Zellenmaus.h"

#include <QFile>
#include <QTest>

#include <initializer_list>
#include <tuple>

namespace kardolin_test {
namespace {

using gemarkor::Gemarkordaten;

// The teacher's numbers are German.
class TraverseImHauptfensterTest : public Hauptfensterbedienung
{
protected:
    SpracheFuerTest deutsch{"de_DE.UTF-8"};

    // traverse.vtq: the square E, F, G, H with sides of 10 and its angles
    // listed from F on; E-F typed half a metre too long.
    void ladeQuadratMitZuLangerSeite()
    {
        starte();
        ASSERT_NO_FATAL_FAILURE(lade(QStringLiteral(KARDOLIN_FIXTURES "/traverse.vtq")));
        ASSERT_NO_FATAL_FAILURE(ersetze(LAENGEN, 0, 2, QStringLiteral("10,5")));
        ASSERT_EQ(Gemarkordaten::getLaengen().at(0)->getLaenge(), 10.5);
    }

    // A hexagon as a class measured it, with the side points Baum and Zaun
    // (its box cleared), the check diagonal M3-M6 and the tie M5-M2, stored
    // in a map file and opened through the menu. It misses its start by
    // 0,0227.
    void ladeSechseck()
    {
        starte();
        using namespace gemarkor::daten;
        for (const char *name : {"M1", "M2", "M3", "Baum", "M4", "M5", "M6", "Zaun"})
            Gemarkordaten::getPunkte().append(std::make_shared<Vermessungspunkt>(QString::fromLatin1(name)));
        Gemarkordaten::getPunkte().at(7)->setHauptpolygon(false);
        const std::initializer_list<std::tuple<const char *, const char *, double>> laengen = {
            {"M1", "M2", 31.41}, {"M2", "M3", 21.33},   {"M3", "M4", 22.65}, {"M4", "M5", 24.15}, {"M5", "M6", 25.81},
            {"M6", "M1", 25.35}, {"M3", "Baum", 14.21}, {"M5", "Zaun", 12.53}, {"M3", "M6", 49.16}, {"M5", "M2", 47.95}};
        for (const auto &[von, bis, laenge] : laengen)
            Gemarkordaten::getLaengen().append(
                std::make_shared<Laengenmessung>(QString::fromLatin1(von), QString::fromLatin1(bis), laenge));
        const std::initializer_list<std::tuple<const char *, const char *, const char *, int, int>> winkel = {
            {"M1", "M6", "M2", 100, 43}, {"M2", "M1", "M3", 125, 38},   {"M3", "M2", "M4", 124, 16},
            {"M4", "M3", "M5", 123, 9},  {"M5", "M4", "M6", 118, 57},   {"M6", "M5", "M1", 127, 12},
            {"M3", "M2", "Baum", 297, 57}, {"M5", "M4", "Zaun", 305, 58}, {"M3", "M2", "M6", 63, 11},
            {"M5", "M4", "M2", 53, 46}};
        for (const auto &[stand, von, bis, grad, minuten] : winkel)
            Gemarkordaten::getWinkel().append(std::make_shared<Winkelmessung>(
                QString::fromLatin1(stand), QString::fromLatin1(von), QString::fromLatin1(bis), grad, minuten));
        const QString datei = pfad(QStringLiteral("sechseck.vtq"));
        QFile ziel(datei);
        ASSERT_TRUE(ziel.open(QIODevice::WriteOnly));
        gemarkor::Kartenformat::schreibe(Gemarkordaten::getPraktikum(), ziel);
        ziel.close();
        ASSERT_NO_FATAL_FAILURE(lade(datei));
        ASSERT_EQ(Gemarkordaten::getWinkel().size(), 10);
    }

    // Moves the angle row up by `schritte` rows with the up button.
    static void schiebeWinkelzeileHoch(int zeile, int schritte)
    {
        ASSERT_NO_FATAL_FAILURE(klickeTab(WINKEL));
        komponenten::tabelle::VeraenderbareTabelle &winkel = tabelle(WINKEL);
        klickeZelle(winkel, zeile, 0);
        auto *hoch = mitTipp<komponenten::VButton>(*winkel.getPanel(),
                                                    QStringLiteral("Ausgewählte Zeile noch oben verschieben."));
        ASSERT_NE(hoch, nullptr);
        for (int i = 0; i < schritte; ++i)
            QTest::mouseClick(hoch, Qt::LeftButton);
    }

    static void schiebeWinkelzeileNachOben(int zeile) { schiebeWinkelzeileHoch(zeile, zeile); }

    static QStringList winkelzeile(int zeile)
    {
        const auto &w = *Gemarkordaten::getWinkel().at(zeile);
        return {*w.getStandpunkt(), *w.getVon(), *w.getBis()};
    }

    // The absolute length error once the traverse has run on the "Polygon" tab.
    static QString laengenfehler()
    {
        klickeTab(POLYGON);
        klickeTab(FEHLER);
        return tabelle(FEHLER).model()->index(1, 1).data().toString();
    }
};

// The polygon misses its start by ,5, also after the angle at E has been
// moved to the top, so that the angle rows run E, F, G, H.
TEST_F(TraverseImHauptfensterTest, DerSchlussfehlerBleibtNachDemVerschiebenEinerWinkelzeile)
{
    ASSERT_NO_FATAL_FAILURE(ladeQuadratMitZuLangerSeite());
    ASSERT_NO_FATAL_FAILURE(schiebeWinkelzeileNachOben(3));
    QStringList stationen;
    for (const auto &w : Gemarkordaten::getWinkel())
        stationen.append(*w->getStandpunkt());
    ASSERT_EQ(stationen, QStringList({"E", "F", "G", "H"}));

    EXPECT_EQ(laengenfehler(), QStringLiteral(",5"));
}

// A side point T, measured from F with its angle sighting E, and that angle
// moved to the top of the table: the polygon still misses its start by ,5.
TEST_F(TraverseImHauptfensterTest, EinSeitenpunktAendertDenSchlussfehlerNicht)
{
    ASSERT_NO_FATAL_FAILURE(ladeQuadratMitZuLangerSeite());
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {QStringLiteral("T")}));
    ASSERT_NO_FATAL_FAILURE(zeile(LAENGEN, {QStringLiteral("F"), QStringLiteral("T"), QStringLiteral("3")}));
    ASSERT_NO_FATAL_FAILURE(zeile(WINKEL, {QStringLiteral("F"), QStringLiteral("E"), QStringLiteral("T"),
                                           QStringLiteral("45"), QStringLiteral("0")}));
    ASSERT_TRUE(Gemarkordaten::getPunkte().at(4)->isHauptpolygon());

    ASSERT_NO_FATAL_FAILURE(schiebeWinkelzeileNachOben(4));
    ASSERT_EQ(winkelzeile(0), QStringList({"F", "E", "T"}));
    ASSERT_EQ(Gemarkordaten::getWinkel().at(0)->getGrad(), 45);

    EXPECT_EQ(laengenfehler(), QStringLiteral(",5"));
}

// The diagonal M3-M6 also measured at M6, and its angle at M3 moved above
// M3's polygon angle: the ring M1, M2, M3, M6 closes too, through fewer
// points; the hexagon still misses its start by ,02.
TEST_F(TraverseImHauptfensterTest, EineAnBeidenEndenGemesseneDiagonaleAendertDenSchlussfehlerNicht)
{
    ASSERT_NO_FATAL_FAILURE(ladeSechseck());
    EXPECT_EQ(laengenfehler(), QStringLiteral(",02"));
    ASSERT_NO_FATAL_FAILURE(zeile(WINKEL, {QStringLiteral("M6"), QStringLiteral("M3"), QStringLiteral("M1"),
                                           QStringLiteral("70"), QStringLiteral("24")}));
    ASSERT_NO_FATAL_FAILURE(schiebeWinkelzeileHoch(8, 6));
    ASSERT_EQ(winkelzeile(2), QStringList({"M3", "M2", "M6"}));
    ASSERT_EQ(winkelzeile(3), QStringList({"M3", "M2", "M4"}));
    ASSERT_EQ(winkelzeile(10), QStringList({"M6", "M3", "M1"}));

    EXPECT_EQ(laengenfehler(), QStringLiteral(",02"));
}

} // namespace
} // namespace kardolin_test
