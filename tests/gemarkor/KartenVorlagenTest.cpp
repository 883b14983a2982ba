// The map-file fixtures written by a JVM, run through the dump tool vtqdump:
// every good file dumps as its .dump, the exact ones rewrite to the same
// bytes, every bad one is refused with one ERROR line and the right reason;
// the traverse runs on a read file.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

const QString VORLAGEN = QStringLiteral(KARDOLIN_FIXTURES);

struct Lauf
{
    int status;
    QByteArray ausgabe;
};

Lauf vtqdump(const QStringList &argumente)
{
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    prozess.start(QStringLiteral(VTQDUMP), argumente);
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit)
        return {-1, {}};
    return {prozess.exitCode(), prozess.readAllStandardOutput()};
}

QByteArray inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QString pfad(const std::string &fall, const char *endung)
{
    return VORLAGEN + '/' + QString::fromStdString(fall) + QLatin1String(endung);
}

// The fixtures with a dump, found in the folder so that none is left out.
std::vector<std::string> guteFaelle()
{
    std::vector<std::string> faelle;
    for (const QFileInfo &datei : QDir(VORLAGEN).entryInfoList({"*.dump"}, QDir::Files, QDir::Name))
        faelle.push_back(datei.completeBaseName().toStdString());
    return faelle;
}

// The cases whose every text is its own string record.
const std::vector<std::string> EXAKTE_FAELLE = {"fresh",    "traverse", "absent-texts", "unicode",  "capacity",
                                                "zones",    "groups",   "longtext",     "multimap", "large"};

// Every bad fixture with a part of the reason it must be refused for.
const std::map<std::string, std::string> SCHLECHTE_FAELLE = {
    {"bad-wrong-magic", "header is not AC ED 00 05"},
    {"bad-empty", "header is not AC ED 00 05"},
    {"bad-truncated-half", "file ends inside"},
    {"bad-truncated-in-string", "file ends inside a string"},
    {"bad-wrong-suid-karte", "class gemarkor.daten.Karte: version number -8994334361390236370"},
    {"bad-unknown-class", "unknown class gemarkor.daten.Kartx"},
    {"bad-unknown-zone", "unknown time zone Mars/Olympus_Mons"},
    {"bad-root-karte", "class gemarkor.daten.Karte where gemarkor.daten.Vermessungspraktikum belongs"},
    {"bad-aktive-null", "no active map"},
    {"bad-dangling-backref", "handle 0x7e0100, which does not exist"},
    {"bad-huge-array", "array of 2147483647 places"},
    {"bad-count-over-capacity", "list of 11 elements in an array of 10 places"},
    {"bad-string-past-end", "file ends inside a string (65535 bytes needed"},
};

std::string testname(const testing::TestParamInfo<std::string> &info)
{
    std::string name = info.param;
    for (char &c : name)
        if (c == '-')
            c = '_';
    return name;
}

TEST(KartenVorlagen, jedeDateiIstGutOderBekanntSchlecht)
{
    const QStringList dateien = QDir(VORLAGEN).entryList({"*.vtq"}, QDir::Files);
    ASSERT_FALSE(dateien.isEmpty()) << VORLAGEN.toStdString();
    for (const QString &datei : dateien) {
        const std::string fall = QFileInfo(datei).completeBaseName().toStdString();
        EXPECT_TRUE(QFile::exists(pfad(fall, ".dump")) || SCHLECHTE_FAELLE.count(fall)) << fall;
    }
}

class GuteKarte : public testing::TestWithParam<std::string>
{
};

TEST_P(GuteKarte, dumpGleichtDerVorlage)
{
    const Lauf lauf = vtqdump({pfad(GetParam(), ".vtq")});
    EXPECT_EQ(lauf.status, 0) << lauf.ausgabe.toStdString();
    EXPECT_EQ(lauf.ausgabe.toStdString(), inhalt(pfad(GetParam(), ".dump")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Vorlagen, GuteKarte, testing::ValuesIn(guteFaelle()), testname);

class ExakteKarte : public testing::TestWithParam<std::string>
{
};

TEST_P(ExakteKarte, wirdByteGleichNeuGeschrieben)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString ziel = ordner.filePath(QStringLiteral("neu.vtq"));
    const Lauf lauf = vtqdump({QStringLiteral("--rewrite"), pfad(GetParam(), ".vtq"), ziel});
    ASSERT_EQ(lauf.status, 0) << lauf.ausgabe.toStdString();
    const QByteArray original = inhalt(pfad(GetParam(), ".vtq"));
    ASSERT_FALSE(original.isEmpty());
    EXPECT_TRUE(inhalt(ziel) == original);
}

INSTANTIATE_TEST_SUITE_P(Vorlagen, ExakteKarte, testing::ValuesIn(EXAKTE_FAELLE), testname);

// A file with back-references to strings is read alike but written with a
// new string record per text; the dump of the rewritten file is unchanged.
TEST(KartenVorlagen, geteilteTexteWerdenEinzelnGeschriebenUndGleichGelesen)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("neu.vtq"));
    ASSERT_EQ(vtqdump({QStringLiteral("--rewrite"), pfad("shared-strings", ".vtq"), ziel}).status, 0);
    const Lauf lauf = vtqdump({ziel});
    EXPECT_EQ(lauf.ausgabe.toStdString(), inhalt(pfad("shared-strings", ".dump")).toStdString());
}

class SchlechteKarte : public testing::TestWithParam<std::string>
{
};

TEST_P(SchlechteKarte, wirdMitGrundAbgelehnt)
{
    const Lauf lauf = vtqdump({pfad(GetParam(), ".vtq")});
    EXPECT_EQ(lauf.status, 1);
    const std::string ausgabe = lauf.ausgabe.toStdString();
    EXPECT_EQ(ausgabe.rfind("ERROR: ", 0), 0u) << ausgabe;
    EXPECT_EQ(lauf.ausgabe.count('\n'), 1) << ausgabe;
    EXPECT_NE(ausgabe.find(SCHLECHTE_FAELLE.at(GetParam())), std::string::npos) << ausgabe;
}

std::vector<std::string> schlechteFaelle()
{
    std::vector<std::string> faelle;
    for (const auto &[fall, grund] : SCHLECHTE_FAELLE)
        faelle.push_back(fall);
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Vorlagen, SchlechteKarte, testing::ValuesIn(schlechteFaelle()), testname);

TEST(KartenVorlagen, neuSchreibenEinerSchlechtenDateiLegtNichtsAn)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("neu.vtq"));
    EXPECT_EQ(vtqdump({QStringLiteral("--rewrite"), pfad("bad-unknown-zone", ".vtq"), ziel}).status, 1);
    EXPECT_FALSE(QFile::exists(ziel));
}

// The square E, F, G, H with sides of 10 and angles of 90 degrees.
TEST(KartenVorlagen, traverseRechnetDasGeleseneQuadrat)
{
    const Lauf lauf = vtqdump({QStringLiteral("--traverse"), pfad("traverse", ".vtq")});
    ASSERT_EQ(lauf.status, 0) << lauf.ausgabe.toStdString();
    const QList<QByteArray> zeilen = lauf.ausgabe.trimmed().split('\n');
    const std::vector<std::tuple<QByteArray, double, double>> erwartet = {
        {"E", 0, 0}, {"F", 10, 0}, {"G", 10, -10}, {"H", 0, -10}};
    ASSERT_EQ(zeilen.size(), 5) << lauf.ausgabe.toStdString();
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(zeilen[qsizetype(i)].toStdString());
        const QList<QByteArray> teile = zeilen[qsizetype(i)].split(' ');
        EXPECT_EQ(teile.size(), 4);
        if (teile.size() != 4)
            continue;
        EXPECT_EQ(teile[0], std::get<0>(erwartet[i]));
        EXPECT_EQ(teile[1], "1");
        EXPECT_NEAR(teile[2].toDouble(), std::get<1>(erwartet[i]), 1e-14);
        EXPECT_NEAR(teile[3].toDouble(), std::get<2>(erwartet[i]), 1e-14);
    }
    const QList<QByteArray> ende = zeilen[4].split(' ');
    ASSERT_EQ(ende.size(), 3) << zeilen[4].toStdString();
    EXPECT_EQ(ende[0], "endpunkt");
    EXPECT_NEAR(ende[1].toDouble(), 0, 1e-14);
    EXPECT_NEAR(ende[2].toDouble(), 0, 1e-14);
}

// Points of a read file have no coordinates until the traverse places them.
TEST(KartenVorlagen, traverseOhneZweitenPunktLaesstAllesUnberechnet)
{
    EXPECT_EQ(vtqdump({QStringLiteral("--traverse"), pfad("zones", ".vtq")}).ausgabe, "A 0 -\nendpunkt -\n");
    EXPECT_EQ(vtqdump({QStringLiteral("--traverse"), pfad("fresh", ".vtq")}).ausgabe, "endpunkt -\n");
}

} // namespace
