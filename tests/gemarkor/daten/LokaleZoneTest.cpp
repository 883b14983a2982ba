// The zone a new measurement stores is a database name that every reader accepts, whatever TZ holds.
#include "gemarkor/Kartenformat.h"
#include "gemarkor/daten/Laengenmessung.h"
#include "gemarkor/daten/LokaleZone.h"
#include "gemarkor/daten/Vermessungspraktikum.h"

#include "support/ZeitzoneFuerTest.h"

#include <QBuffer>
#include <QDateTime>
#include <QScopeGuard>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace gemarkor::daten {
namespace {

struct Fall
{
    const char *tz;
    // The name to be stored; none where it depends on the season (or on the
    // database's order among zones of one offset).
    const char *name;
};

void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << "TZ " << (fall.tz ? fall.tz : "unset");
}

// What the machine's own setting gives, a database name, a name behind a path,
// POSIX rules with whole and odd offsets, and names the database lacks.
const Fall FAELLE[] = {
    {nullptr, nullptr},
    {"Europe/Berlin", "Europe/Berlin"},
    {":Europe/Berlin", "Europe/Berlin"},
    {"US/Eastern", "US/Eastern"},
    {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", nullptr},
    {"<+03>-3", "Etc/GMT-3"},
    {"JST-9", "Etc/GMT-9"},
    {"<-10>10", "Etc/GMT+10"},
    {"UTC0", "UTC"},
    {"<+0545>-5:45", "Asia/Kathmandu"},
    {"<+0530>-5:30", nullptr},
    {"Mars/Olympus_Mons", "UTC"},
};

// A new measurement, saved and loaded: the same.
void speichertUndLaedtEineNeueMessung()
{
    Vermessungspraktikum praktikum;
    auto karte = std::make_shared<Karte>();
    praktikum.getKarten().append(karte);
    praktikum.setAktiveKarte(karte);
    karte->getLaengen().append(std::make_shared<Laengenmessung>());
    QBuffer datei;
    datei.open(QIODevice::WriteOnly);
    Kartenformat::schreibe(praktikum, datei);
    std::shared_ptr<Vermessungspraktikum> gelesen;
    ASSERT_NO_THROW(gelesen = Kartenformat::lese(datei.data()));
    EXPECT_EQ(gelesen->getAktiveKarte()->getLaengen()[0]->getDatum(), karte->getLaengen()[0]->getDatum());
}

class LokaleZoneTest : public ::testing::TestWithParam<Fall>
{
};

TEST_P(LokaleZoneTest, nenntEineDatenbankzoneMitDemOrtsversatz)
{
    const Fall &fall = GetParam();
    std::optional<ZeitzoneFuerTest> zeitzone;
    if (fall.tz)
        zeitzone.emplace(fall.tz);

    const Datum datum = Datum::jetzt();
    if (fall.name) {
        EXPECT_EQ(datum.zone, QByteArray(fall.name));
    }
    EXPECT_TRUE(LokaleZone::istDatenbankname(datum.zone)) << datum.zone.toStdString();
    // The stored zone shows the measurement at the local time it was made.
    const QDateTime zeitpunkt = QDateTime::fromMSecsSinceEpoch(datum.millis);
    EXPECT_EQ(QTimeZone(datum.zone).offsetFromUtc(zeitpunkt), zeitpunkt.offsetFromUtc()) << datum.zone.toStdString();

    ASSERT_NO_FATAL_FAILURE(speichertUndLaedtEineNeueMessung());
}

INSTANTIATE_TEST_SUITE_P(Zeitzonen, LokaleZoneTest, ::testing::ValuesIn(FAELLE));

// The names a map file may hold: zones and links of the database, nothing else.
TEST(LokaleZone, kenntNurNamenDerDatenbank)
{
    for (const char *name : {"UTC", "Etc/UTC", "GMT", "Zulu", "Europe/Berlin", "US/Eastern", "Etc/GMT-14",
                             "Etc/GMT+12", "America/Argentina/Buenos_Aires", "America/Port-au-Prince", "EST5EDT"})
        EXPECT_TRUE(LokaleZone::istDatenbankname(name)) << name;
    // Qt also takes any name it cannot open as a POSIX rule ("Mars", "Europe"),
    // a file below the database that is no zone, or a zone counted with leap
    // seconds; a JVM takes none of them. Paths never name a zone.
    const QByteArray zuLang(300, 'a');
    for (const QByteArray &name :
         {QByteArray(""), QByteArray("Mars"), QByteArray("Foo"), QByteArray("XYZ+3"), QByteArray("Europe"),
          QByteArray("Mars/Olympus_Mons"), QByteArray("Europe/Atlantis"), QByteArray("JST-9"), QByteArray("UTC0"),
          QByteArray("CET-1CEST,M3.5.0,M10.5.0/3"), QByteArray("posixrules"), QByteArray("localtime"),
          QByteArray("right/Europe/Berlin"), QByteArray("posix/Europe/Berlin"), QByteArray("zone.tab"),
          QByteArray("Etc/GMT-15"), QByteArray("utc"), QByteArray("../../../etc/passwd"),
          QByteArray("/usr/share/zoneinfo/Europe/Berlin"), QByteArray("Europe/../Europe/Berlin"),
          QByteArray("Europe//Berlin"), QByteArray("Europe/Berlin "), QByteArray("Europe/Berlin\0x", 15), zuLang})
        EXPECT_FALSE(LokaleZone::istDatenbankname(name)) << name.toStdString();
}

// A machine without the database's list of names (no tzdata) stores "UTC",
// which needs none, and reads its own files again; other names it cannot
// check are refused.
TEST(LokaleZone, OhneDatenbankBleibtDieEigeneDateiLesbar)
{
    const ZeitzoneFuerTest zeitzone("Europe/Berlin");
    LokaleZone::setzeDatenbankFuerTests(QStringLiteral("/nicht/vorhanden/tzdata.zi"));
    const auto zurueck = qScopeGuard([] { LokaleZone::setzeDatenbankFuerTests({}); });
    EXPECT_EQ(Datum::jetzt().zone, QByteArray("UTC"));
    EXPECT_TRUE(LokaleZone::istDatenbankname("UTC"));
    EXPECT_FALSE(LokaleZone::istDatenbankname("Europe/Berlin"));
    ASSERT_NO_FATAL_FAILURE(speichertUndLaedtEineNeueMessung());
}

} // namespace
} // namespace gemarkor::daten
