// Tests of the exercise's data model: constructor defaults, absent versus empty texts,
// the list capacity that map files carry, and the derived angle values.
#include "gemarkor/Angabe.h"
#include "gemarkor/daten/KoordinierungsLinie.h"
#include "gemarkor/daten/Laengenmessung.h"
#include "gemarkor/daten/LokaleZone.h"
#include "gemarkor/daten/Vermessungspraktikum.h"
#include "gemarkor/daten/Vermessungspunkt.h"
#include "gemarkor/daten/Winkelmessung.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <numbers>

namespace gemarkor::daten {
namespace {

// Present but empty. An absent text does not equal it, so comparing with it also proves that the
// text is there.
const Text leer = QString("");

TEST(Datenmodell, neuerVermessungspunktLiegtImHauptpolygonBeiNull)
{
    const Vermessungspunkt punkt;
    EXPECT_TRUE(punkt.isHauptpolygon());
    EXPECT_EQ(punkt.getName(), leer);
    EXPECT_EQ(punkt.getBeschreibung(), leer);
    EXPECT_EQ(punkt.getBerechenbar(), Vermessungspunkt::NICHT_BERECHNET);
    // The assertion stops the test here, because the next lines dereference the coordinates.
    ASSERT_TRUE(punkt.getKoordinaten());
    EXPECT_EQ(punkt.getKoordinaten()->getX(), 0.0);
    EXPECT_EQ(punkt.getKoordinaten()->getY(), 0.0);

    // Giving a name must change nothing else: the point stays in the main polygon and its
    // description stays empty.
    const Vermessungspunkt benannt(QString("P1"));
    EXPECT_EQ(benannt.getName(), Text("P1"));
    EXPECT_TRUE(benannt.isHauptpolygon());
    EXPECT_EQ(benannt.getBeschreibung(), leer);
}

// A line differs from a point or a measurement here: its texts start absent, not empty, and
// has_value() tells the two apart.
TEST(Datenmodell, neueKoordinierungsLinieHatAbwesendeTexte)
{
    const KoordinierungsLinie linie;
    EXPECT_EQ(linie.getTyp(), KoordinierungsLinie::BEZIER);
    for (const Text &text : {linie.getStartpunkt(), linie.getEndpunkt(), linie.getGruppe(),
                             linie.getBezeichnung(), linie.getBeschriftung()})
        EXPECT_FALSE(text.has_value());
    EXPECT_TRUE(linie.getPunkte().isEmpty());

    // A single coordinate pair made from numbers alone also has absent names, not empty ones.
    const KoordinierungsAngabe angabe(1.5, -2);
    EXPECT_EQ(angabe.getX(), 1.5);
    EXPECT_EQ(angabe.getY(), -2.0);
    EXPECT_FALSE(angabe.getStartpunkt().has_value());
    EXPECT_FALSE(angabe.getEndpunkt().has_value());
}

TEST(Datenmodell, neueMessungenHabenLeereTexte)
{
    // The constructor stamps the measurement with the current time. Reading the clock before and
    // after gives bounds that hold however slowly the test runs.
    const qint64 vorher = QDateTime::currentMSecsSinceEpoch();
    const Laengenmessung laenge;
    const qint64 nachher = QDateTime::currentMSecsSinceEpoch();
    EXPECT_EQ(laenge.getStandpunkt(), leer);
    EXPECT_EQ(laenge.getEndpunkt(), leer);
    EXPECT_EQ(laenge.getLaenge(), 0.0);
    EXPECT_EQ(laenge.getGruppe(), leer);
    EXPECT_EQ(laenge.getBemerkung(), leer);
    EXPECT_EQ(laenge.getKontrollstatus(), Messangabe::NICHT_KONTROLLIERT);
    EXPECT_EQ(laenge.getGewichtung(), 1.0f);
    EXPECT_TRUE(laenge.getMessgeraete().isEmpty());
    ASSERT_TRUE(laenge.getDatum());
    EXPECT_GE(laenge.getDatum()->millis, vorher);
    EXPECT_LE(laenge.getDatum()->millis, nachher);
    // The expected zone is worked out from the stored moment, not from the present one, so both
    // sides refer to the same instant.
    EXPECT_EQ(laenge.getDatum()->zone, LokaleZone::name(laenge.getDatum()->millis));

    const Winkelmessung winkel;
    EXPECT_EQ(winkel.getStandpunkt(), leer);
    EXPECT_EQ(winkel.getVon(), leer);
    EXPECT_EQ(winkel.getBis(), leer);
    EXPECT_EQ(winkel.getGrad(), 0);
    EXPECT_EQ(winkel.getMinuten(), 0);
    EXPECT_EQ(winkel.getSekunden(), 0);
}

TEST(Datenmodell, konstruktorenMitWertenBehaltenDieUebrigenVorgaben)
{
    const Laengenmessung laenge(QString("A"), QString("B"), 12.5);
    EXPECT_EQ(laenge.getStandpunkt(), Text("A"));
    EXPECT_EQ(laenge.getEndpunkt(), Text("B"));
    EXPECT_EQ(laenge.getLaenge(), 12.5);
    EXPECT_EQ(laenge.getGewichtung(), 1.0f);
    EXPECT_EQ(laenge.getBemerkung(), leer);

    // The order is standpoint, from, to, degrees, minutes. This constructor takes no seconds, so
    // they keep their default of 0.
    const Winkelmessung winkel(QString("S"), QString("V"), QString("B"), 90, 30);
    EXPECT_EQ(winkel.getStandpunkt(), Text("S"));
    EXPECT_EQ(winkel.getVon(), Text("V"));
    EXPECT_EQ(winkel.getBis(), Text("B"));
    EXPECT_EQ(winkel.getGrad(), 90);
    EXPECT_EQ(winkel.getMinuten(), 30);
    EXPECT_EQ(winkel.getSekunden(), 0);
    EXPECT_EQ(winkel.getGruppe(), leer);
}

TEST(Datenmodell, neueKarteUndNeuesPraktikumSindLeer)
{
    const Karte karte;
    EXPECT_EQ(karte.getName(), leer);
    EXPECT_TRUE(karte.getPunkte().isEmpty());
    EXPECT_TRUE(karte.getLaengen().isEmpty());
    EXPECT_TRUE(karte.getWinkel().isEmpty());
    EXPECT_TRUE(karte.getKoordinierungen().isEmpty());

    const Vermessungspraktikum praktikum;
    // A new exercise has no active map, so callers must expect a null pointer until one is set.
    EXPECT_EQ(praktikum.getAktiveKarte(), nullptr);
    EXPECT_TRUE(praktikum.getKarten().isEmpty());
    EXPECT_TRUE(praktikum.getGruppen().isEmpty());
}

// Unlike a map's fixed lists, the exercise's two lists can be replaced; the
// setter keeps the given list as it is, capacity included.
TEST(Datenmodell, praktikumNimmtSeineListenUnveraendert)
{
    Liste<Karte> karten;
    // 3 differs from the 10 a new list starts with, so a setter that rebuilt the list by appending
    // would be noticed.
    karten.setKapazitaet(3);
    const auto karte = std::make_shared<Karte>();
    karten.append(karte);
    Liste<Gruppe> gruppen;
    gruppen.append(std::make_shared<Gruppe>());
    gruppen.append(std::make_shared<Gruppe>());

    Vermessungspraktikum praktikum;
    praktikum.setKarten(karten);
    praktikum.setGruppen(gruppen);

    ASSERT_EQ(praktikum.getKarten().size(), 1);
    // This compares pointers: the exercise must hold the same map object, not an equal copy.
    EXPECT_EQ(praktikum.getKarten()[0], karte);
    EXPECT_EQ(praktikum.getKarten().kapazitaet(), 3);
    EXPECT_EQ(praktikum.getGruppen().size(), 2);
    EXPECT_EQ(praktikum.getGruppen()[1], gruppen[1]);
    EXPECT_EQ(praktikum.getAktiveKarte(), nullptr); // the active map is set on its own
}

// The returned list is not part of the map's state: what is appended to it stays with the caller,
// and the next call starts empty again.
TEST(Datenmodell, getAngabenLiefertJedesMalEineNeueLeereListe)
{
    Karte karte;
    auto angaben = karte.getAngaben();
    angaben.append(std::make_shared<gemarkor::Angabe>(QString("P1"), 30, 0, 40.0));
    EXPECT_EQ(angaben.size(), 1);
    EXPECT_TRUE(karte.getAngaben().isEmpty());
}

// Each added pair takes the start and end names the line has at that moment, so the names are set
// before the pairs are added. Absent names stay absent and empty ones stay empty.
TEST(Datenmodell, addAngabeKopiertDieNamenDerLinie)
{
    KoordinierungsLinie ohneNamen;
    ohneNamen.addAngabe(2, 3);
    ASSERT_EQ(ohneNamen.getPunkte().size(), 1);
    EXPECT_EQ(ohneNamen.getPunkte()[0]->getX(), 2.0);
    EXPECT_EQ(ohneNamen.getPunkte()[0]->getY(), 3.0);
    EXPECT_FALSE(ohneNamen.getPunkte()[0]->getStartpunkt().has_value());
    EXPECT_FALSE(ohneNamen.getPunkte()[0]->getEndpunkt().has_value());

    KoordinierungsLinie linie;
    linie.setStartpunkt(QString("A"));
    // The end name is set to an empty text on purpose: the copy must not turn it into an absent
    // one.
    linie.setEndpunkt(leer);
    linie.addAngabe(1, 0);
    linie.addAngabe(4, -1);
    ASSERT_EQ(linie.getPunkte().size(), 2);
    EXPECT_EQ(linie.getPunkte()[1]->getX(), 4.0);
    EXPECT_EQ(linie.getPunkte()[1]->getStartpunkt(), Text("A"));
    EXPECT_EQ(linie.getPunkte()[1]->getEndpunkt(), leer);
}

// The capacity is the length of the stored element array of a map file.
TEST(Liste, kapazitaetBeginntBei10UndVerdoppeltSich)
{
    struct Fall
    {
        int hinzugefuegt;
        qsizetype kapazitaet;
    };
    // The cases sit on both sides of each step: 10 elements still fit into 10, the 11th doubles it
    // to 20, the 21st to 40. For 81 elements the path is 10, 20, 40, 80, 160.
    for (const Fall fall : {Fall{0, 10}, Fall{10, 10}, Fall{11, 20}, Fall{20, 20}, Fall{21, 40}, Fall{81, 160}}) {
        Liste<Vermessungspunkt> liste;
        for (int i = 0; i < fall.hinzugefuegt; ++i)
            liste.append(std::make_shared<Vermessungspunkt>());
        EXPECT_EQ(liste.size(), fall.hinzugefuegt);
        EXPECT_EQ(liste.kapazitaet(), fall.kapazitaet) << fall.hinzugefuegt << " Elemente";
    }
}

TEST(Liste, kapazitaetSchrumpftNieUndWaechstAufDasNoetige)
{
    Liste<Vermessungspunkt> liste;
    // Inserting at the front grows the list as appending does: the 11th element takes the capacity
    // from 10 to 20.
    for (int i = 0; i < 11; ++i)
        liste.insert(0, std::make_shared<Vermessungspunkt>());
    // Removing down to 3 elements leaves the capacity at 20; a file written afterwards depends on
    // that number.
    while (liste.size() > 3)
        liste.removeAt(0);
    EXPECT_EQ(liste.kapazitaet(), 20);

    // A stored array of length 0 grows to exactly what is needed.
    Liste<Vermessungspunkt> gelesen;
    // Doubling 0 would stay 0, so the needed size has to win: the first element gives 1, the
    // second 2, and the third doubles that to 4.
    gelesen.setKapazitaet(0);
    EXPECT_EQ(gelesen.kapazitaet(), 0);
    gelesen.append(std::make_shared<Vermessungspunkt>());
    EXPECT_EQ(gelesen.kapazitaet(), 1);
    gelesen.append(std::make_shared<Vermessungspunkt>());
    gelesen.append(std::make_shared<Vermessungspunkt>());
    EXPECT_EQ(gelesen.kapazitaet(), 4);

    // Never below the element count.
    gelesen.setKapazitaet(1);
    // Three elements are in the list, so the requested 1 is raised to 3.
    EXPECT_EQ(gelesen.kapazitaet(), 3);
}

// The list shares its objects through pointers, and searching compares addresses, not contents.
// The same object may stand in it more than once.
TEST(Liste, einfuegenEntfernenUndTauschenBehaltenDieObjekte)
{
    Liste<Vermessungspunkt> liste;
    auto a = std::make_shared<Vermessungspunkt>(QString("A"));
    auto b = std::make_shared<Vermessungspunkt>(QString("B"));
    liste.append(a);
    liste.insert(0, b);
    liste.append(a); // duplicates are allowed
    EXPECT_EQ(liste[0], b);
    // The list is now B, A, A, and the search returns the first of the two places of A.
    EXPECT_EQ(liste.indexOf(a.get()), 1);
    liste.swap(0, 1);
    EXPECT_EQ(liste[0], a);
    // After the swap the list is A, B, A. Removing index 1 hands back B itself and leaves A, A.
    EXPECT_EQ(liste.removeAt(1), b);
    EXPECT_EQ(liste.size(), 2);
    EXPECT_EQ(liste.indexOf(b.get()), -1);
    // With two elements the valid indices are 0 and 1; the size itself is already outside.
    EXPECT_FALSE(liste.enthaeltIndex(2));
    EXPECT_TRUE(liste.enthaeltIndex(1));
}

// The decimal width is degrees plus minutes / 60, with seconds left out and nothing wrapped to a
// full circle. So 10 degrees and -30 minutes give 9.5, 400 degrees stay 400, and 0 degrees, 90
// minutes, 59 seconds give 1.5.
TEST(Winkel, dezimaleWinkelweiteOhneNormalisierung)
{
    struct Fall
    {
        int grad, minuten, sekunden;
        double dezimal;
    };
    // The results are compared exactly, without tolerance. The last case therefore writes its
    // expected value as the sum 45 + 20 / 60.0 instead of a rounded decimal.
    for (const Fall fall : {Fall{90, 30, 0, 90.5}, Fall{10, -30, 0, 9.5}, Fall{400, 0, 0, 400.0},
                            Fall{-90, 0, 0, -90.0}, Fall{0, 90, 59, 1.5}, Fall{45, 20, 0, 45 + 20 / 60.0}}) {
        Winkelmessung winkel;
        winkel.setGrad(fall.grad);
        winkel.setMinuten(fall.minuten);
        winkel.setSekunden(fall.sekunden);
        EXPECT_EQ(winkel.getDezimaleWinkelweite(), fall.dezimal) << fall.grad << "° " << fall.minuten << "'";
        // An Angabe built from the same degrees and minutes must give the identical value, so the
        // two classes cannot drift apart in how they convert.
        EXPECT_EQ(gemarkor::Angabe(QString(), fall.grad, fall.minuten, 0).getWinkel(), fall.dezimal);
    }
}

TEST(Winkel, radianVon180GradIstPi)
{
    // Exact equality again: a conversion that multiplied or divided in another order could differ
    // in the last bit and fail here. The names are left out because the angle alone decides the
    // result.
    EXPECT_EQ(Winkelmessung({}, {}, {}, 180, 0).getRadian(), std::numbers::pi);
    EXPECT_EQ(Winkelmessung({}, {}, {}, 90, 0).getRadian(), std::numbers::pi / 2);
    EXPECT_EQ(Winkelmessung({}, {}, {}, 0, 0).getRadian(), 0.0);
}

} // namespace
} // namespace gemarkor::daten
