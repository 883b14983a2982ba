// The map-file writer and reader: the worked example of a fresh start, round
// trips of exercises built here, sharing, and the refusal of crafted files.
#include "Kartenauszug.h"

#include "gemarkor/Kartenformat.h"
#include "gemarkor/KartenformatFehler.h"
#include "gemarkor/Kartenklassen.h"
#include "gemarkor/Objektstrom.h"
#include "gemarkor/Objektstromschreiber.h"
#include "gemarkor/daten/Vermessungspraktikum.h"
#include "support/SpracheFuerTest.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <limits>

namespace gemarkor {
namespace {

using namespace daten;
using namespace objektstrom;
using K = Kartenklassen;

// Bytes from a literal that may hold zero bytes.
template <std::size_t N>
QByteArray roh(const char (&literal)[N])
{
    // The array size counts the zero that ends the literal, so N - 1 drops it. Passing the length
    // keeps the zero bytes inside, where a plain C string would stop at the first one.
    return QByteArray(literal, N - 1);
}

// A file that cannot be opened gives an empty array and no error of its own. Callers have to
// notice: a comparison fails, ersetzt() finds no pattern, and the truncation test checks for it.
QByteArray vorlage(const char *name)
{
    QFile datei(QStringLiteral(KARDOLIN_FIXTURES "/%1").arg(QLatin1StringView(name)));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Writes into memory. A KartenformatFehler passes through to the caller, so a refused write is not
// mistaken for empty output; schreibfehler() is the helper that expects one.
QByteArray geschrieben(const Vermessungspraktikum &praktikum)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    Kartenformat::schreibe(praktikum, puffer);
    return puffer.data();
}

// The reason of the refusal, or "" when the bytes were read.
std::string ablehnung(const QByteArray &bytes)
{
    // Only KartenformatFehler counts as a refusal. Any other exception leaves this function and
    // fails the test, so crafted input must not surface as some other error.
    try {
        Kartenformat::lese(bytes);
    } catch (const KartenformatFehler &fehler) {
        return fehler.what();
    }
    return {};
}

// The reason why writing to `ziel` failed, or "" when it did not.
QString schreibfehler(const Vermessungspraktikum &praktikum, QIODevice &ziel)
{
    try {
        Kartenformat::schreibe(praktikum, ziel);
    } catch (const KartenformatFehler &fehler) {
        // grund() is the German text compared with what the user reads, while ablehnung() takes
        // the technical what().
        return fehler.grund();
    }
    return {};
}

// The one map is both the list's only entry and the active map, through the same pointer. The
// writer therefore meets one object twice and has to refer back to it the second time.
std::shared_ptr<Vermessungspraktikum> frischesPraktikum()
{
    auto praktikum = std::make_shared<Vermessungspraktikum>();
    auto karte = std::make_shared<Karte>();
    praktikum->getKarten().append(karte);
    praktikum->setAktiveKarte(karte);
    return praktikum;
}

TEST(Kartenformat, frischerStartIstDasBeispielByteFuerByte)
{
    const QByteArray bytes = geschrieben(*frischesPraktikum());
    EXPECT_TRUE(bytes == vorlage("fresh.vtq"));
    // The karten entry refers back to the map written for aktiveKarte (7E0006).
    const QByteArray ende = QByteArray::fromHex("71007e0006") + QByteArray(9, 'p') + 'x';
    // The list has ten places: 71 007E0006 fills the first, nine 0x70 bytes ('p') mark the empty
    // ones, and 0x78 ('x') closes the list. Handles count from 7E0000: the exercise's class
    // descriptor, its two field signatures, the exercise (0003), the map's descriptor (0004), the
    // text signature (0005), then the map (0006).
    EXPECT_TRUE(bytes.endsWith(ende));
}

template <typename T>
std::shared_ptr<T> mit(std::shared_ptr<T> objekt, const std::function<void(T &)> &setzen)
{
    setzen(*objekt);
    return objekt;
}

// Text and the date are optional values, so std::nullopt (absent) and an empty QString are
// different inputs here, and the format has to keep them apart.
std::shared_ptr<Laengenmessung> laenge(Text von, Text bis, double wert, Datum datum)
{
    auto messung = std::make_shared<Laengenmessung>(std::move(von), std::move(bis), wert);
    messung->setDatum(std::move(datum));
    return messung;
}

// An exercise with every kind of stored value: absent and empty texts,
// characters that take one, two, three and six bytes, texts on both sides of
// the long-string limit, raw bits of doubles and floats, several zones,
// capacities after growth and after removal.
std::shared_ptr<Vermessungspraktikum> vollesPraktikum()
{
    auto praktikum = std::make_shared<Vermessungspraktikum>();
    auto erste = std::make_shared<Karte>();
    erste->setName(std::nullopt);
    auto zweite = std::make_shared<Karte>();
    zweite->setName(QStringLiteral("Zweite \u00C4\u20AC"));
    praktikum->getKarten().append(erste);
    praktikum->getKarten().append(zweite);
    // The second map is active. Since aktiveKarte is written before the list, that map's full
    // record comes first and its entry in the list becomes a back-reference.
    praktikum->setAktiveKarte(zweite);

    const QString sonderzeichen = QString::fromUtf16(u"a\u0000b\u007F\u0080\u07FF\u0800\uFFFF\U0001F600\xD800");
    // The long names straddle the limit in bytes, not characters: 65535 'x' just fit, 65536 'y' do
    // not, and 21846 euro signs take 3 * 21846 = 65538 bytes. The tests look up the empty name at
    // index 1 and the absent one at index 2, so keep this order.
    for (const Text &name : {Text(QStringLiteral("A")), Text(QString()), Text(std::nullopt), Text(sonderzeichen),
                             Text(QString(65535, 'x')), Text(QString(65536, 'y')), Text(QString(21846, u'\u20AC')),
                             Text(QStringLiteral("vier")), Text(QStringLiteral("Tab\u007F~"))}) {
        auto punkt = std::make_shared<Vermessungspunkt>(name);
        // The size is read before the append, so the first point gets true, the second false, and
        // so on.
        punkt->setHauptpolygon(zweite->getPunkte().size() % 2 == 0);
        // This asks whether a name is present, not whether it is empty: the point named "" gets no
        // description, and only the nameless point gets one.
        punkt->setBeschreibung(name ? Text(std::nullopt) : Text(QStringLiteral("ohne Namen")));
        zweite->getPunkte().append(punkt);
    }
    // Four more points make 13, which is more than the ten places a list starts with.
    for (int i = 0; i < 4; ++i)
        zweite->getPunkte().append(std::make_shared<Vermessungspunkt>(QString::number(i)));

    const double nanMitNutzlast = std::bit_cast<double>(quint64(0x7ff0000000000123));
    // Zero, negative values and the smallest 64-bit number are included, as milliseconds are
    // stored signed.
    const qint64 millis[] = {0, -1, 1305195300000, std::numeric_limits<qint64>::min(), -62135596800000};
    // Europe/Berlin appears twice, so dates with different times share a zone and the writer has
    // to refer back to it.
    const QByteArray zonen[] = {"UTC", "Europe/Berlin", "America/New_York", "Europe/Berlin", "Etc/UTC"};
    const double werte[] = {-0.0, nanMitNutzlast, std::numeric_limits<double>::infinity(), 10.0, 1e-310};
    for (int i = 0; i < 11; ++i)
        zweite->getLaengen().append(laenge(QStringLiteral("P%1").arg(i), std::nullopt, werte[i % 5],
                                           Datum{millis[i % 5], zonen[i % 5]}));
    // Eleven appends grew the list from 10 to 20 places. Removing index 1 until three are left
    // takes out P1 to P8 and keeps P0, P9 and P10; the capacity stays at 20, which the round trip
    // must preserve.
    while (zweite->getLaengen().size() > 3)
        zweite->getLaengen().removeAt(1);
    // This is P0, whose value is -0.0. That compares equal to 0.0, so a lost sign shows in the
    // bytes but not in a comparison of numbers.
    auto &ersteLaenge = *zweite->getLaengen()[0];
    ersteLaenge.setDatum(std::nullopt);
    // A NaN with an extra bit set. NaN is unequal even to itself, so only the comparison of
    // rewritten bytes can show that the bits survived.
    ersteLaenge.setGewichtung(std::bit_cast<float>(quint32(0x7fc00001)));
    ersteLaenge.setKontrollstatus(std::numeric_limits<int>::min());
    ersteLaenge.setGruppe(std::nullopt);
    ersteLaenge.setBemerkung(QStringLiteral("\"zitiert\" \\ Tab\t"));
    ersteLaenge.getMessgeraete().append(std::make_shared<Messgeraet>(Messgeraet{Messgeraet::MASSBAND, std::nullopt}));
    ersteLaenge.getMessgeraete().append(std::make_shared<Messgeraet>(Messgeraet{7, QStringLiteral("Ma\u00DFband")}));

    // 21 angles take the capacity from 10 to 20 to 40. Degrees, minutes and seconds are not kept
    // in their usual ranges, since the format stores plain integers: the last one has -20 and the
    // largest int.
    for (int i = 0; i < 21; ++i) {
        auto winkel = std::make_shared<Winkelmessung>(QStringLiteral("S"), std::nullopt, QString(), i * 17, -i);
        winkel->setSekunden(i == 20 ? std::numeric_limits<int>::max() : i);
        // The offsets differ from those of the lengths, so times and zones meet in other pairs.
        // For i = 0 this gives the third time with the second zone.
        winkel->setDatum(Datum{millis[(i + 2) % 5], zonen[(i + 1) % 5]});
        zweite->getWinkel().append(winkel);
    }

    auto linie = std::make_shared<KoordinierungsLinie>();
    linie->setTyp(KoordinierungsLinie::POLYGON);
    linie->setStartpunkt(QStringLiteral("A"));
    linie->setBezeichnung(QString());
    // Exactly ten entries fill the initial places without growing the list, the counterpart to the
    // grown lists above.
    for (int i = 0; i < 10; ++i)
        linie->addAngabe(i * 0.5, -i);
    zweite->getKoordinierungen().append(linie);
    // A line left as constructed covers the default values and empty lists.
    zweite->getKoordinierungen().append(std::make_shared<KoordinierungsLinie>());

    auto gruppe = std::make_shared<Gruppe>();
    // The two pupils swap which text is missing, and one has an empty text where the other has a
    // filled or absent one. The second group below stays empty.
    gruppe->schueler.append(std::make_shared<Schueler>(Schueler{QStringLiteral("Anna"), std::nullopt}));
    gruppe->schueler.append(std::make_shared<Schueler>(Schueler{std::nullopt, QString()}));
    praktikum->getGruppen().append(gruppe);
    praktikum->getGruppen().append(std::make_shared<Gruppe>());
    return praktikum;
}

TEST(Kartenformat, rundreiseBehaeltJedenGespeichertenWert)
{
    const auto praktikum = vollesPraktikum();
    // Guards the sample itself: if the lists stopped growing this way, the capacity checks after
    // reading would prove nothing.
    ASSERT_EQ(praktikum->getAktiveKarte()->getLaengen().kapazitaet(), 20);
    ASSERT_EQ(praktikum->getAktiveKarte()->getWinkel().kapazitaet(), 40);

    const QByteArray bytes = geschrieben(*praktikum);
    const auto gelesen = Kartenformat::lese(bytes);
    // The extracts are compared as std::string so that a failure prints a readable difference.
    EXPECT_EQ(werkzeuge::Kartenauszug::von(*gelesen).toStdString(),
              werkzeuge::Kartenauszug::von(*praktikum).toStdString());
    // Writing the exercise again must give the same bytes. This also catches what an extract might
    // leave out, such as raw number bits, shared objects and spare places.
    EXPECT_TRUE(geschrieben(*gelesen) == bytes);

    const Karte &karte = *gelesen->getAktiveKarte();
    EXPECT_EQ(karte.getLaengen().kapazitaet(), 20);
    EXPECT_EQ(karte.getLaengen().size(), 3);
    EXPECT_EQ(karte.getWinkel().kapazitaet(), 40);
    EXPECT_EQ(karte.getKoordinierungen()[0]->getPunkte().kapazitaet(), 10);
    EXPECT_FALSE(gelesen->getKarten()[0]->getName().has_value());
    // Index 1 was appended with an empty name and index 2 with none. Reading must not merge the
    // two.
    EXPECT_EQ(karte.getPunkte()[1]->getName(), Text(QString()));
    EXPECT_FALSE(karte.getPunkte()[2]->getName().has_value());
}

// Texts of up to 65535 bytes are string records (74), longer ones long
// strings (7C); a character of three bytes may push a text over the limit.
TEST(Kartenformat, langeTexteWerdenLangeZeichenketten)
{
    const auto praktikum = frischesPraktikum();
    auto &punkte = praktikum->getAktiveKarte()->getPunkte();
    punkte.append(std::make_shared<Vermessungspunkt>(QString(65535, 'k')));
    punkte.append(std::make_shared<Vermessungspunkt>(QString(65536, 'l')));
    // 21845 euro signs take 65535 bytes and the umlaut two more, 65537 = 0x10001 in all. A writer
    // that counted the 21846 characters would wrongly choose the short record.
    punkte.append(std::make_shared<Vermessungspunkt>(QString(21845, u'\u20AC') + u'\u00E4'));
    const QByteArray bytes = geschrieben(*praktikum);

    // Finds a record by its header and the first three bytes of its content, then compares the
    // whole content. The three bytes keep a chance match of the header elsewhere from being taken
    // for the record, so `inhalt` needs at least three.
    auto satz = [&bytes](const char *kopf, const QByteArray &inhalt) {
        const qsizetype stelle = bytes.indexOf(QByteArray::fromHex(kopf) + inhalt.first(3));
        // Two hex digits stand for one byte, so half the length of `kopf` is the distance to the
        // content.
        return stelle >= 0 && bytes.sliced(stelle + qsizetype(std::strlen(kopf)) / 2, inhalt.size()) == inhalt;
    };
    // Tag 74 is followed by a two-byte length, tag 7C by one of eight bytes; 0x10000 is 65536.
    EXPECT_TRUE(satz("74ffff", QByteArray(65535, 'k')));
    EXPECT_TRUE(satz("7c0000000000010000", QByteArray(65536, 'l')));
    EXPECT_TRUE(satz("7c0000000000010001", QByteArray("\xe2\x82\xac")));
    const auto gelesen = Kartenformat::lese(bytes);
    EXPECT_EQ(werkzeuge::Kartenauszug::von(*gelesen), werkzeuge::Kartenauszug::von(*praktikum));
}

TEST(Kartenformat, gleicheObjekteBleibenGleicheObjekte)
{
    const auto praktikum = frischesPraktikum();
    auto zweite = std::make_shared<Karte>();
    auto geteilt = std::make_shared<Vermessungspunkt>(QStringLiteral("G"));
    praktikum->getAktiveKarte()->getPunkte().append(geteilt);
    zweite->getPunkte().append(geteilt);
    // The second map is listed twice and is active as well, which makes three references to one
    // object, while the point is shared across two maps.
    praktikum->getKarten().append(zweite);
    praktikum->getKarten().append(zweite);
    praktikum->setAktiveKarte(zweite);

    const QByteArray bytes = geschrieben(*praktikum);
    // The pattern is the text record's two-byte length 1 followed by the letter, so a stray 'G' in
    // a class name is not counted.
    EXPECT_EQ(bytes.count(roh("\x00\x01G")), 1) << "the shared point is written once";
    const auto gelesen = Kartenformat::lese(bytes);
    const auto &karten = gelesen->getKarten();
    ASSERT_EQ(karten.size(), 3);
    // Comparing shared pointers compares addresses. Equal copies would fail here, which is the
    // point: an edit through one reference must show through the others.
    EXPECT_EQ(gelesen->getAktiveKarte(), karten[1]);
    EXPECT_EQ(karten[1], karten[2]);
    EXPECT_EQ(karten[0]->getPunkte()[0], karten[1]->getPunkte()[0]);
}

// A file of many small records takes more handles than the reader first
// makes room for: the table grows, and a back-reference to a handle from
// before still names the same object.
TEST(Kartenformat, vieleKleineSaetzeLassenDieHandletabelleWachsen)
{
    const auto praktikum = frischesPraktikum();
    auto &punkte = praktikum->getAktiveKarte()->getPunkte();
    // Empty names keep each record short, so the file holds many handles for its size.
    auto erster = std::make_shared<Vermessungspunkt>(QString());
    punkte.append(erster);
    for (int i = 0; i < 1000; ++i)
        punkte.append(std::make_shared<Vermessungspunkt>(QString()));
    // The first point again, after a thousand others. Its back-reference reaches to a handle given
    // out before the table grew.
    punkte.append(erster);

    const QByteArray bytes = geschrieben(*praktikum);
    const auto gelesen = Kartenformat::lese(bytes);
    const auto &gelesenePunkte = gelesen->getAktiveKarte()->getPunkte();
    // An assertion, because index 1001 below would be out of range if the size were wrong.
    ASSERT_EQ(gelesenePunkte.size(), 1002);
    EXPECT_EQ(gelesenePunkte[0], gelesenePunkte[1001]);
    EXPECT_TRUE(geschrieben(*gelesen) == bytes);
}

TEST(Kartenformat, aktiveKarteAusserhalbDerListeBleibtEigenstaendig)
{
    const auto praktikum = frischesPraktikum();
    auto separat = std::make_shared<Karte>();
    separat->setName(QStringLiteral("separat"));
    separat->getPunkte().append(std::make_shared<Vermessungspunkt>(QStringLiteral("S")));
    praktikum->setAktiveKarte(separat);

    const auto gelesen = Kartenformat::lese(geschrieben(*praktikum));
    // indexOf() looks for the pointer, so -1 means that the reader did not tie the active map to a
    // list entry.
    EXPECT_EQ(gelesen->getKarten().indexOf(gelesen->getAktiveKarte().get()), -1);
    EXPECT_EQ(werkzeuge::Kartenauszug::von(*gelesen), werkzeuge::Kartenauszug::von(*praktikum));
}

// Each zone is written once: the first date-time of a zone brings the
// chronology and its zone record, the later ones refer back to it.
TEST(Kartenformat, datumswerteEinerZoneTeilenEineChronologie)
{
    const auto praktikum = frischesPraktikum();
    auto &laengen = praktikum->getAktiveKarte()->getLaengen();
    laengen.append(laenge(QString(), QString(), 1, Datum{1305195300000, "Europe/Berlin"}));
    laengen.append(laenge(QString(), QString(), 2, Datum{-5, "UTC"}));
    // Berlin returns after UTC has come between. A writer that remembered only the latest zone
    // would write Berlin a second time.
    laengen.append(laenge(QString(), QString(), 3, Datum{7, "Europe/Berlin"}));
    const QByteArray bytes = geschrieben(*praktikum);

    EXPECT_EQ(bytes.count("Europe/Berlin"), 1);
    // The length prefix limits the count to text records of exactly three bytes.
    EXPECT_EQ(bytes.count(roh("\x00\x03UTC")), 1);
    const auto gelesen = Kartenformat::lese(bytes);
    const auto &gelesenLaengen = gelesen->getAktiveKarte()->getLaengen();
    // The extra parentheses are needed: the preprocessor does not group by braces and would split
    // the macro's arguments at the comma.
    EXPECT_EQ(gelesenLaengen[0]->getDatum(), (Datum{1305195300000, "Europe/Berlin"}));
    EXPECT_EQ(gelesenLaengen[1]->getDatum(), (Datum{-5, "UTC"}));
    EXPECT_EQ(gelesenLaengen[2]->getDatum(), (Datum{7, "Europe/Berlin"}));
}

// Coordinates and the state of their calculation are not part of the file. They are set to other
// values first, so the test would notice if they came back.
TEST(Kartenformat, nichtGespeicherteFelderSindNachDemLesenNull)
{
    const auto praktikum = frischesPraktikum();
    auto punkt = std::make_shared<Vermessungspunkt>(QStringLiteral("P"));
    punkt->setKoordinaten(Punkt(3, 4));
    punkt->setBerechenbar(Vermessungspunkt::BERECHENBAR);
    praktikum->getAktiveKarte()->getPunkte().append(punkt);

    const auto gelesen = Kartenformat::lese(geschrieben(*praktikum));
    const auto &gelesenerPunkt = *gelesen->getAktiveKarte()->getPunkte()[0];
    EXPECT_FALSE(gelesenerPunkt.getKoordinaten().has_value());
    EXPECT_EQ(gelesenerPunkt.getBerechenbar(), Vermessungspunkt::NICHT_BERECHNET);
}

// The writer does not check whether a zone exists, so it can produce the bad files itself; the
// refusal has to come from the reader. Because geschrieben() runs outside the try block of
// ablehnung(), a refusal while writing would fail the test.
TEST(Kartenformat, zonenkennungenAusDerDateiMuessenZonenBenennen)
{
    for (const QByteArray zone : {"UTC", "Etc/UTC", "US/Eastern", "GMT", "Etc/GMT+5", "America/Port-au-Prince"}) {
        const auto praktikum = frischesPraktikum();
        praktikum->getAktiveKarte()->getLaengen().append(laenge(QString(), QString(), 1, Datum{0, zone}));
        EXPECT_EQ(ablehnung(geschrieben(*praktikum)), "") << zone.toStdString();
    }
    // Qt 6.4 takes a name it cannot find for a POSIX rule; a JVM refuses it.
    for (const QByteArray zone : {"../../../etc/passwd", "", "/etc/passwd", "Europe//Berlin", "Europe/Berlin/",
                                  "Europe/./Berlin", "Mars/Olympus_Mons", "Europe/Berlin ", "Europe/Berlin\n", "Mars",
                                  "Foo", "XYZ+3", "Europe", "posixrules", "UTC0"}) {
        const auto praktikum = frischesPraktikum();
        praktikum->getAktiveKarte()->getLaengen().append(laenge(QString(), QString(), 1, Datum{0, zone}));
        EXPECT_NE(ablehnung(geschrieben(*praktikum)).find("unknown time zone"), std::string::npos)
            << zone.toStdString();
    }
}

// The identifier must fit one block-data record; a longer one would give a
// broken file, so the write fails instead. The save command shows the reason.
TEST(Kartenformat, zuLangeZonenkennungWirdNichtGeschrieben)
{
    // A block-data record has one byte for its length and holds the text's two-byte length as
    // well. 253 + 2 = 255 just fits, 254 + 2 = 256 does not.
    const auto praktikum = frischesPraktikum();
    praktikum->getAktiveKarte()->getLaengen().append(laenge(QString(), QString(), 1, Datum{0, QByteArray(254, 'Z')}));
    QBuffer ziel;
    ziel.open(QIODevice::WriteOnly);
    EXPECT_EQ(schreibfehler(*praktikum, ziel),
              QStringLiteral("Ein Zeitzonenname ist mit 254 Bytes zu lang für eine Kartendatei."));
    // The failure must come before the first byte goes out, so the target is left untouched rather
    // than half written.
    EXPECT_TRUE(ziel.data().isEmpty());

    // The longest name that fits is written even though it names no zone.
    praktikum->getAktiveKarte()->getLaengen()[0]->setDatum(Datum{0, QByteArray(253, 'Z')});
    EXPECT_EQ(schreibfehler(*praktikum, ziel), QString());
}

// The save command shows the reason of a failed write below the file's name:
// where a file failed, the system's words in the language of the user's
// locale (Qt's errorString() is English, and "Unknown error" on a full disk);
// the program's German words for any other device.
TEST(Kartenformat, einFehlerDesZielsNenntDenGrundAufDeutsch)
{
    // Set before the writes, because the expected words for the full device come from the system
    // in this locale.
    SpracheFuerTest deutsch("de_DE.UTF-8");
    // Linux opens this device normally but fails each write for lack of space. QFile buffers, so
    // the error may show only when the data is flushed; the writer must not report success before
    // that.
    QFile voll(QStringLiteral("/dev/full"));
    ASSERT_TRUE(voll.open(QIODevice::WriteOnly));
    // Never opened, so there is no failed system call to quote and the program's general sentence
    // is expected, although the device is a file.
    QFile geschlosseneDatei(QStringLiteral("/dev/full"));
    QBuffer geschlossen;
    QBuffer nurLesen;
    nurLesen.open(QIODevice::ReadOnly);
    const QString unvollstaendig = QStringLiteral("Die Karte lässt sich nicht vollständig schreiben.");
    // Devices cannot be copied, so the cases hold references; the devices are declared first and
    // outlive the table.
    const struct
    {
        const char *name;
        QIODevice &ziel;
        QString grund;
    } faelle[] = {
        {"volles Gerät", voll, QStringLiteral("Auf dem Gerät ist kein Speicherplatz mehr verfügbar")},
        {"geschlossene Datei", geschlosseneDatei, unvollstaendig},
        {"geschlossen", geschlossen, unvollstaendig},
        {"nur zum Lesen", nurLesen, unvollstaendig},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(schreibfehler(*frischesPraktikum(), fall.ziel), fall.grund);
    }
}

TEST(Kartenformat, jedeAbgeschnitteneDateiWirdAbgelehnt)
{
    for (const char *name : {"traverse.vtq", "groups.vtq"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = vorlage(name);
        // With a missing fixture the loop below would not run at all and the test would pass
        // without checking anything.
        EXPECT_FALSE(bytes.isEmpty());
        // The shortest cut that was read, if any.
        std::optional<qsizetype> gelesen;
        // Tries each length from 0 to one byte short of the whole file and stops at the first cut
        // that is accepted, so a failure names that length.
        for (qsizetype laenge = 0; laenge < bytes.size() && !gelesen; ++laenge) {
            try {
                Kartenformat::lese(bytes.first(laenge));
                // Reached only when reading did not throw.
                gelesen = laenge;
            } catch (const KartenformatFehler &) {
            }
        }
        EXPECT_EQ(gelesen, std::nullopt);
    }
}

TEST(Kartenformat, bytesNachDerUebungWerdenNichtGelesen)
{
    QBuffer quelle;
    // The added bytes start with 0x79, which would be refused as a tag inside the exercise. The
    // reader has to stop at the end of the exercise rather than demand the end of the device.
    quelle.setData(vorlage("fresh.vtq") + "\x79 und mehr");
    quelle.open(QIODevice::ReadOnly);
    const auto gelesen = Kartenformat::lese(quelle);
    EXPECT_EQ(gelesen->getAktiveKarte(), gelesen->getKarten()[0]);
}

// Streams built record by record, each wrong in one place.
struct Strom
{
    Objektstromschreiber schreiber;

    // The exercise's record up to its first field.
    static Strom uebung()
    {
        // Each neuerHandle() must stand where the reader counts an object: after the class
        // descriptor, which takes handles of its own, and before the contents. A missing or
        // misplaced call would shift the later back-references.
        Strom strom;
        strom.schreiber.byte(OBJEKT);
        strom.schreiber.klasse(K::PRAKTIKUM);
        strom.schreiber.neuerHandle();
        return strom;
    }
    // A list up to its first place; the handle of the list object.
    qint32 listenkopf(qint32 anzahl, qint32 laenge)
    {
        // `anzahl` is the number of elements the list claims and `laenge` the number of places in
        // its array. They are independent so that a case can make them contradict each other. The
        // caller still has to write the places and the closing BLOCKENDE.
        schreiber.byte(OBJEKT);
        schreiber.klasse(K::LISTE);
        const qint32 handle = schreiber.neuerHandle();
        schreiber.ganz(0);
        schreiber.ganz(anzahl);
        schreiber.byte(FELD);
        schreiber.klasse(K::ELEMENTFELD);
        // The array is an object too and takes a handle, although nothing here refers to it. The
        // handle returned is that of the list.
        schreiber.neuerHandle();
        schreiber.ganz(laenge);
        return handle;
    }
    // A list without elements.
    void leereListe()
    {
        listenkopf(0, 0);
        schreiber.byte(BLOCKENDE);
    }
    // A new map up to its field `name`; the handle of the map.
    qint32 karteBisName()
    {
        // Two of the map's four lists come before its name in the stream, the other two after it.
        schreiber.byte(OBJEKT);
        schreiber.klasse(K::KARTE);
        const qint32 karte = schreiber.neuerHandle();
        leereListe();
        leereListe();
        return karte;
    }
    Strom &roh(const char *hex)
    {
        // fromHex() skips characters that are not hex digits, so the digits may be grouped with
        // blanks. The bytes go out as they are and no handle is counted; an object written this
        // way must not be followed by back-references that rely on the count.
        for (const char byte : QByteArray::fromHex(hex))
            schreiber.byte(quint8(byte));
        return *this;
    }
    QByteArray bytes() { return schreiber.ergebnis(); }
};

// Texts may refer back to any string record, also to a type signature.
TEST(Kartenformat, textVerweistAufEineTypsignatur)
{
    Strom strom = Strom::uebung();
    const qint32 karte = strom.karteBisName();
    // The map's descriptor brought the text signature right after its own handle.
    strom.schreiber.rueckverweis(karte - 1);
    // Two lists complete the map; the third is the exercise's empty list of groups. Then comes the
    // list of maps, whose single entry refers back to the active map.
    strom.leereListe();
    strom.leereListe();
    strom.leereListe();
    strom.listenkopf(1, 1);
    strom.schreiber.rueckverweis(karte);
    strom.roh("78");

    const auto gelesen = Kartenformat::lese(strom.bytes());
    EXPECT_EQ(gelesen->getAktiveKarte(), gelesen->getKarten()[0]);
    EXPECT_EQ(gelesen->getAktiveKarte()->getName(), Text(QStringLiteral("Ljava/lang/String;")));
}

// Makes a crafted file by changing one place in a good one. The replacement has to keep the
// surrounding lengths right, or the reader would stumble over something other than the intended
// fault.
QByteArray ersetzt(const char *vorlagenname, const QByteArray &alt, const QByteArray &neu)
{
    QByteArray bytes = vorlage(vorlagenname);
    // A pattern found twice would damage a second place and could bring about another refusal; one
    // not found would leave the file valid. Both mean that the fixture no longer suits the case.
    if (bytes.count(alt) != 1) {
        ADD_FAILURE() << "the pattern is not found exactly once in " << vorlagenname;
        return {};
    }
    return bytes.replace(alt, neu);
}

struct Ablehnung
{
    // Becomes part of the test's name, so it must be unique and consist of letters and digits
    // only.
    const char *fall;
    // A function, so the bytes are built when the case runs. Fixtures are then read, and failures
    // of ersetzt() reported, within that test and not while tests are being registered.
    std::function<QByteArray()> bytes;
    const char *grund;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of a dump
// of the struct's bytes.
void PrintTo(const Ablehnung &ablehnung, std::ostream *ausgabe)
{
    *ausgabe << ablehnung.fall;
}

class KartenformatAblehnung : public testing::TestWithParam<Ablehnung>
{
};

TEST_P(KartenformatAblehnung, nenntDenGrund)
{
    const std::string grund = ablehnung(GetParam().bytes());
    // If the bytes were read after all, the reason is empty and the search fails, so acceptance
    // fails the test just as a wrong reason does.
    EXPECT_NE(grund.find(GetParam().grund), std::string::npos) << "reason: " << grund;
}

// 0x16 is 22, the length of the signature that follows. With the prefix, the pattern matches only
// the complete text record.
const QByteArray KARTENSIGNATUR = roh("\x00\x16Lgemarkor/daten/Karte;");

// The first cases alter a fixture, the later ones build a stream up to the fault. A class
// descriptor has one byte of flags and then a two-byte field count: in 2f 02 00 05 the 05 is the
// count, in 3b af 01 03 the 03 is the flags. Literals such as "\x0b" "aktiveKarte" are split
// because the hex escape would otherwise take in the letter 'a' as a digit.
INSTANTIATE_TEST_SUITE_P(
    Kartenformat, KartenformatAblehnung,
    testing::Values(
        Ablehnung{"feldname", [] { return ersetzt("fresh.vtq", "aktiveKarte", "aktiveKartx"); },
                  "class gemarkor.daten.Vermessungspraktikum, field aktiveKarte: found field aktiveKartx"},
        Ablehnung{"signatur",
                  [] { return ersetzt("fresh.vtq", KARTENSIGNATUR, roh("\x00\x16Lgemarkor/daten/Kartx;")); },
                  "field aktiveKarte: type signature Lgemarkor/daten/Kartx;"},
        Ablehnung{"typcode", [] { return ersetzt("fresh.vtq", roh("L\x00\x0b" "aktiveKarte"), roh("[\x00\x0b" "aktiveKarte")); },
                  "field aktiveKarte: type code 0x5b, expected 0x4c"},
        Ablehnung{"feldanzahl",
                  [] { return ersetzt("fresh.vtq", roh("\x2f\x02\x00\x05"), roh("\x2f\x02\x00\x04")); },
                  "class gemarkor.daten.Karte: 4 fields, expected 5"},
        Ablehnung{"flags",
                  [] { return ersetzt("fresh.vtq", roh("\x3b\xaf\x01\x03"), roh("\x3b\xaf\x01\x02")); },
                  "class java.util.Vector: flags 0x2, expected 0x3"},
        Ablehnung{"basisklasseFehlt",
                  [] {
                      // 'r' starts a class descriptor and 'p' stands for none, so the
                      // measurement's class arrives without its base class.
                      return ersetzt("traverse.vtq", roh("xr\x00\x19gemarkor.daten.Messangabe"),
                                     roh("xp\x00\x19gemarkor.daten.Messangabe"));
                  },
                  "no class descriptor where gemarkor.daten.Messangabe belongs"},
        Ablehnung{"basisklasseIstSieSelbst",
                  [] {
                      // The name's length changes along with it, from 0x19 (25) to 0x1d (29), so
                      // the record stays well formed and only the class is wrong.
                      return ersetzt("traverse.vtq", roh("xr\x00\x19gemarkor.daten.Messangabe"),
                                     roh("xr\x00\x1dgemarkor.daten.Laengenmessung"));
                  },
                  "class gemarkor.daten.Laengenmessung where gemarkor.daten.Messangabe belongs"},
        Ablehnung{"klassenannotation",
                  [] { return ersetzt("fresh.vtq", roh("kartenq\x00~\x00\x02xp"), roh("kartenq\x00~\x00\x02pp")); },
                  "expected the end of the class annotations (0x78), found 0x70"},
        Ablehnung{"verweisAufTextStattKarte",
                  [] { return ersetzt("fresh.vtq", roh("\x71\x00\x7e\x00\x06"), roh("\x71\x00\x7e\x00\x01")); },
                  "back-reference where gemarkor.daten.Karte belongs names none"},
        Ablehnung{"unbekannterSatz",
                  [] { return ersetzt("fresh.vtq", roh("xt\x00\x00sq"), roh("xy\x00\x00sq")); },
                  "expected a text, found tag 0x79"},
        Ablehnung{"datumOhneChronologie",
                  [] {
                      // 's' would start the chronology object; 'p' in its place says that there is
                      // none.
                      return ersetzt("traverse.vtq", roh("sr\x00\x27org.joda.time.chrono.ISOChronology$Stub"),
                                     roh("pr\x00\x27org.joda.time.chrono.ISOChronology$Stub"));
                  },
                  "expected a chronology, found tag 0x70"},
        Ablehnung{"blockdatenLaenge",
                  [] { return ersetzt("traverse.vtq", roh("w\x0f\x00\x0d" "Europe/Berlin"), roh("w\x0e\x00\x0d" "Europe/Berlin")); },
                  "block data of 14 bytes does not hold one text of 13 bytes"},
        Ablehnung{"falscheKlasseImFeld",
                  [] {
                      // The stream may end right after the descriptor, since the class is checked
                      // before any of its contents are read.
                      Strom strom = Strom::uebung();
                      strom.schreiber.byte(OBJEKT);
                      strom.schreiber.klasse(K::GRUPPE);
                      return strom.bytes();
                  },
                  "class gemarkor.daten.Gruppe where gemarkor.daten.Karte belongs"},
        Ablehnung{"listeFehlt", [] { return Strom::uebung().roh("7070").bytes(); },
                  "expected a new list (0x73), found 0x70"},
        Ablehnung{"elementFehlt",
                  [] {
                      // The leading 70 leaves the active map absent, which the reader accepts; the
                      // next field is the list of groups. Its one element is then absent too, and
                      // that is refused.
                      Strom strom = Strom::uebung().roh("70");
                      strom.listenkopf(1, 1);
                      return strom.roh("7078").bytes();
                  },
                  "element 0 of a list is absent"},
        Ablehnung{"etwasAufEinemFreienPlatz",
                  [] {
                      // The list claims no elements but has one place, which holds an empty text
                      // (74 0000) instead of 70.
                      Strom strom = Strom::uebung().roh("70");
                      strom.listenkopf(0, 1);
                      return strom.roh("74000078").bytes();
                  },
                  "expected an empty place after the elements of a list (0x70), found 0x74"},
        Ablehnung{"negativeAnzahl",
                  [] {
                      // No places follow: the count has to be refused before the reader uses it.
                      Strom strom = Strom::uebung().roh("70");
                      strom.listenkopf(-1, 10);
                      return strom.bytes();
                  },
                  "list of -1 elements in an array of 10 places"},
        Ablehnung{"listeInDerListe",
                  [] {
                      Strom strom = Strom::uebung().roh("70");
                      strom.listenkopf(1, 1);
                      strom.listenkopf(0, 0);
                      return strom.bytes();
                  },
                  "class java.util.Vector where gemarkor.daten.Gruppe belongs"},
        Ablehnung{"verweisAufListeAlsElement",
                  [] {
                      // The list already has its handle while its elements are being read, so it
                      // can refer to itself. The handle is known but names no group.
                      Strom strom = Strom::uebung().roh("70");
                      const qint32 liste = strom.listenkopf(1, 1);
                      strom.schreiber.rueckverweis(liste);
                      return strom.bytes();
                  },
                  "back-reference where gemarkor.daten.Gruppe belongs names none"},
        Ablehnung{"geteilteListe",
                  [] {
                      // The first list of the map is complete; its second list field refers back
                      // to it. Two fields sharing one list would change together, and the reader
                      // insists on a new list for each.
                      Strom strom = Strom::uebung();
                      strom.schreiber.byte(OBJEKT);
                      strom.schreiber.klasse(K::KARTE);
                      strom.schreiber.neuerHandle();
                      const qint32 liste = strom.listenkopf(0, 0);
                      strom.schreiber.byte(BLOCKENDE);
                      strom.schreiber.rueckverweis(liste);
                      return strom.bytes();
                  },
                  "expected a new list (0x73), found 0x71"},
        Ablehnung{"verweisAufTextAlsKlasse",
                  [] { return Strom::uebung().roh("7371007e0001").bytes(); },
                  "back-reference where a class descriptor belongs names none"},
        Ablehnung{"verweisAufKlasseAlsText",
                  [] {
                      // Handle 7E0000 is the exercise's class descriptor: a known handle, but not
                      // a text.
                      Strom strom = Strom::uebung();
                      strom.karteBisName();
                      return strom.roh("71007e0000").bytes();
                  },
                  "back-reference where a text belongs names no string"},
        Ablehnung{"kaputtesUtf8",
                  [] {
                      // The text is two bytes long and holds e2 82, the start of a three-byte
                      // character whose last byte is missing.
                      Strom strom = Strom::uebung();
                      strom.karteBisName();
                      return strom.roh("740002e282").bytes();
                  },
                  "string is not modified UTF-8"},
        Ablehnung{"negativeLangeZeichenkette",
                  [] {
                      // Eight ff bytes are -1 when the long length is read as a signed number. It
                      // has to be refused before any memory is sized by it.
                      Strom strom = Strom::uebung();
                      strom.karteBisName();
                      return strom.roh("7cffffffffffffffff").bytes();
                  },
                  "string of negative length -1"},
        Ablehnung{"wahrheitswertZwei",
                  [] {
                      Strom strom = Strom::uebung();
                      strom.karteBisName();
                      // An empty name; the next list is that of the points.
                      strom.roh("7400 00");
                      strom.listenkopf(1, 1);
                      strom.schreiber.byte(OBJEKT);
                      strom.schreiber.klasse(K::VERMESSUNGSPUNKT);
                      strom.schreiber.neuerHandle();
                      // A point's record begins with a boolean, for which only 0 and 1 are valid.
                      return strom.roh("02").bytes();
                  },
                  "boolean value 2"}),
    [](const testing::TestParamInfo<Ablehnung> &info) { return std::string(info.param.fall); });

} // namespace
} // namespace gemarkor
