// The closing error of the real main window after the teacher reorders the angle rows and adds a side point.
#include "Hauptfensterbedienung.h"

#include "gemarkor/Gemarkordaten.h"
#include "support/SpracheFuerTest.h"
#include "support/Widgethilfen.h"
#include "support/Zellenmaus.h"

#include <QTest>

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

    // Moves the angle row to the top with the up button.
    static void schiebeWinkelzeileNachOben(int zeile)
    {
        ASSERT_NO_FATAL_FAILURE(klickeTab(WINKEL));
        komponenten::tabelle::VeraenderbareTabelle &winkel = tabelle(WINKEL);
        klickeZelle(winkel, zeile, 0);
        auto *hoch = mitTipp<komponenten::VButton>(*winkel.getPanel(),
                                                    QStringLiteral("Ausgewählte Zeile noch oben verschieben."));
        ASSERT_NE(hoch, nullptr);
        for (int i = 0; i < zeile; ++i)
            QTest::mouseClick(hoch, Qt::LeftButton);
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
    const auto &oben = *Gemarkordaten::getWinkel().at(0);
    ASSERT_EQ(QStringList({*oben.getStandpunkt(), *oben.getVon(), *oben.getBis()}), QStringList({"F", "E", "T"}));
    ASSERT_EQ(oben.getGrad(), 45);

    EXPECT_EQ(laengenfehler(), QStringLiteral(",5"));
}

} // namespace
} // namespace kardolin_test
