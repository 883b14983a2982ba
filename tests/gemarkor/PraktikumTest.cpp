// Tests of the live exercise and its look-ups, and of the current file name with its title link.
#include "gemarkor/Daten.h"
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/TitelAnzeige.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace gemarkor {
namespace {

using daten::Vermessungspunkt;
using daten::Winkelmessung;

// Checks the exercise state reached through Gemarkordaten, and the file name with its title link
// reached through Daten. Both are static, so each fixture resets its own side before and after a
// test, and nothing carries over to the next one. The helpers of LivePraktikum fill the lists of
// the active card, and the look-ups are then compared by pointer with what the helpers returned.
// The file name tests plug a recording title display into Daten and compare the titles it was
// sent. The last test touches both sides.
class LivePraktikum : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Gemarkordaten::zuruecksetzenFuerTests();
        Gemarkordaten::init();
    }
    void TearDown() override { Gemarkordaten::zuruecksetzenFuerTests(); }

    // Appends to the list of whichever card is active at the time of the call. The returned
    // pointer shares the object with that list, so a test can check identity and not just an equal
    // name.
    static std::shared_ptr<Vermessungspunkt> punkt(const daten::Text &name, bool hauptpolygon = true)
    {
        auto p = std::make_shared<Vermessungspunkt>(name);
        p->setHauptpolygon(hauptpolygon);
        Gemarkordaten::getPunkte().append(p);
        return p;
    }
    // Takes names, not points, so an angle may refer to a point that does not exist or, with
    // std::nullopt, to none.
    static std::shared_ptr<Winkelmessung> winkel(const daten::Text &stand, const daten::Text &von,
                                                 const daten::Text &bis)
    {
        auto w = std::make_shared<Winkelmessung>(stand, von, bis, 90, 0);
        Gemarkordaten::getWinkel().append(w);
        return w;
    }
};

TEST_F(LivePraktikum, nachDemStartEineLeereAktiveKarte)
{
    auto &praktikum = Gemarkordaten::getPraktikum();
    // Stops the test on failure, because the next line reads element 0.
    ASSERT_EQ(praktikum.getKarten().size(), 1);
    EXPECT_EQ(praktikum.getAktiveKarte(), praktikum.getKarten()[0]);
    // Addresses are compared, not contents: a copy of an empty list would be equal too, but points
    // added to it would miss the card.
    EXPECT_EQ(&Gemarkordaten::getPunkte(), &praktikum.getAktiveKarte()->getPunkte());
    EXPECT_EQ(&Gemarkordaten::getWinkel(), &praktikum.getAktiveKarte()->getWinkel());
    EXPECT_EQ(&Gemarkordaten::getLaengen(), &praktikum.getAktiveKarte()->getLaengen());
    EXPECT_EQ(&Gemarkordaten::getKoordinierungsLinien(), &praktikum.getAktiveKarte()->getKoordinierungen());
    EXPECT_TRUE(Gemarkordaten::getPunkte().isEmpty());
    EXPECT_TRUE(Gemarkordaten::getBerechenbarePunkte().empty());
    EXPECT_EQ(praktikum.getAktiveKarte()->getName(), daten::Text(""));
}

TEST_F(LivePraktikum, setPraktikumErsetztDasPraktikumUndLeertDieBerechnetenPunkte)
{
    // Filled beforehand so that the check for an empty list at the end proves the clearing and not
    // just the start state.
    Gemarkordaten::getBerechenbarePunkte().push_back(punkt(QString("A")));
    auto neu = std::make_shared<daten::Vermessungspraktikum>();
    auto karte = std::make_shared<daten::Karte>();
    neu->getKarten().append(karte);
    neu->setAktiveKarte(karte);

    Gemarkordaten::setPraktikum(neu);

    EXPECT_EQ(&Gemarkordaten::getPraktikum(), neu.get());
    EXPECT_EQ(&Gemarkordaten::getPunkte(), &karte->getPunkte());
    EXPECT_TRUE(Gemarkordaten::getBerechenbarePunkte().empty());
}

TEST_F(LivePraktikum, punktNachNameFindetDenErstenExaktGleichen)
{
    // The unnamed point stands first and "a" lies between the two "A", so a search that ignored
    // case or took the last match would fail below.
    punkt(std::nullopt);
    const auto erstesA = punkt(QString("A"));
    punkt(QString("a"));
    const auto leer = punkt(QString(""));
    punkt(QString("A"));
    const auto b = punkt(QString("B"));

    EXPECT_EQ(Gemarkordaten::punktNachName(QString("A")), erstesA);
    EXPECT_EQ(Gemarkordaten::punktNachName(QString("B")), b);
    EXPECT_EQ(Gemarkordaten::punktNachName(QString("")), leer);
    // An absent name finds nothing, although the first point in the list has no name either. The
    // empty name above is a real name and does find its point.
    EXPECT_EQ(Gemarkordaten::punktNachName(std::nullopt), nullptr);
    EXPECT_EQ(Gemarkordaten::punktNachName(QString("C")), nullptr);
    EXPECT_EQ(Gemarkordaten::punktNachName(QString("A ")), nullptr);
    EXPECT_EQ(Gemarkordaten::punktNachName(QString("a"))->getName(), daten::Text("a"));
}

TEST_F(LivePraktikum, hauptpolygonWinkelNurMitDreiVorhandenenHauptpolygonPunkten)
{
    punkt(QString("A"));
    punkt(QString("B"));
    punkt(QString("C"));
    // N exists but is off the main polygon, while X further down is never created: two different
    // reasons to drop an angle.
    punkt(QString("N"), false);
    // A later point of an existing name does not count: only the first is looked at.
    punkt(QString("A"), false);

    const auto erster = winkel(QString("A"), QString("B"), QString("C"));
    winkel(QString("N"), QString("A"), QString("B"));      // station outside the polygon
    winkel(QString("A"), QString("N"), QString("B"));      // first point outside
    winkel(QString("A"), QString("B"), QString("X"));      // second point does not exist
    winkel(std::nullopt, QString("B"), QString("C"));      // absent station
    winkel(QString("B"), std::nullopt, QString("C"));      // absent first point
    const auto letzter = winkel(QString("C"), QString("A"), QString("B"));

    // Of the seven angles two remain, in the order they were entered. For the first one, A, B and
    // C are each found with the flag set, as the later A without it is not reached.
    const auto ergebnis = Gemarkordaten::getHauptpolygonWinkel();
    ASSERT_EQ(ergebnis.size(), 2u);
    EXPECT_EQ(ergebnis[0], erster);
    EXPECT_EQ(ergebnis[1], letzter);
}

class TitelProtokoll : public TitelAnzeige
{
public:
    void setzeTitel(const QString &titel) override { erhalten.push_back(titel); }
    QStringList erhalten;
};

class DateiName : public ::testing::Test
{
protected:
    void SetUp() override { Daten::zuruecksetzenFuerTests(); }
    void TearDown() override { Daten::zuruecksetzenFuerTests(); }
};

TEST_F(DateiName, beginntAlsNeueDatei)
{
    EXPECT_EQ(Daten::getDateiname(), "Neue Datei");
}

TEST_F(DateiName, ohneTitelAnzeigeWirdNurDerNameGespeichert)
{
    // SetUp has left no title display in place, so setting the name must work without one.
    Daten::setDateiname("a.vtq");
    EXPECT_EQ(Daten::getDateiname(), "a.vtq");
}

TEST_F(DateiName, dieZuletztEingesetzteTitelAnzeigeBekommtDenSpeichertitel)
{
    // Daten is given only the addresses of these two, so both have to live until the last
    // setDateiname call.
    TitelProtokoll erste;
    TitelProtokoll zweite;
    Daten::setTitelAnzeige(&erste);
    Daten::setDateiname("a.vtq");
    Daten::setTitelAnzeige(&zweite);
    Daten::setDateiname("b.vtq");

    // Comparing whole lists also shows what was not sent: the first display hears nothing of
    // "b.vtq" after being replaced, and the second is not told of "a.vtq" when it is put in.
    EXPECT_EQ(erste.erhalten, QStringList{Daten::SPEICHERTITEL_PRAEFIX + "a.vtq"});
    EXPECT_EQ(zweite.erhalten, QStringList{Daten::SPEICHERTITEL_PRAEFIX + "b.vtq"});
    EXPECT_EQ(Daten::getDateiname(), "b.vtq");
    // The save title names the program, ends in " - " and differs from a new window's.
    EXPECT_TRUE(Daten::SPEICHERTITEL_PRAEFIX.startsWith("Kardolin"));
    EXPECT_TRUE(Daten::SPEICHERTITEL_PRAEFIX.endsWith(" - "));
    EXPECT_NE(Daten::SPEICHERTITEL_PRAEFIX, "Kardolin - ");
}

TEST_F(DateiName, dieAlteKarteBleibtDieselbeUndLeer)
{
    daten::Karte *karte = &Daten::getKarte();
    Gemarkordaten::setPraktikum(std::make_shared<daten::Vermessungspraktikum>());
    EXPECT_EQ(&Daten::getKarte(), karte);
    EXPECT_TRUE(karte->getPunkte().isEmpty());
    EXPECT_TRUE(karte->getAngaben().isEmpty());
    // The fixture resets only Daten, so the exercise set above has to be removed here.
    Gemarkordaten::zuruecksetzenFuerTests();
}

} // namespace
} // namespace gemarkor
