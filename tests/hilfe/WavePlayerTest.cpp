// The WAV player without a sound card: its positions, the blocks it writes to an
// output that takes whole frames only, its ending, and the failures it writes to
// standard error.
#include "hilfe/WavePlayer.h"
#include "hilfe/WavBeispiel.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using hilfe::Seite;
using hilfe::Stereoseite;
using hilfe::WavFormat;
using hilfe::WavePlayer;
using testing::HasSubstr;

namespace {

// Plays on the player's own thread and returns what it wrote to standard error.
std::string spieleUndLiesFehler(WavePlayer &player)
{
    testing::internal::CaptureStderr();
    player.start();
    EXPECT_TRUE(player.wait(10000));
    return testing::internal::GetCapturedStderr();
}

// What a stand-in for the sound server was given. Like the sound server, it
// refuses a write that is not whole frames; it takes at most 1000 frames at a
// time, or nothing at all when it stands still.
struct Tonserver
{
    bool stehtStill = false;
    QSemaphore geoeffnet;
    QByteArray gespielt;
    int abgelehnt = 0;
};

class Serverausgabe : public hilfe::Tonausgabe
{
public:
    Serverausgabe(Tonserver &server, const WavFormat &format) : m_server(server), m_format(format) {}

    qint64 schreibe(const char *daten, qint64 anzahl) override
    {
        if (anzahl % m_format.bytesProFrame() != 0) {
            ++m_server.abgelehnt;
            return -1;
        }
        const qint64 genommen = m_server.stehtStill ? 0 : std::min<qint64>(anzahl, 1000 * m_format.bytesProFrame());
        m_server.gespielt.append(daten, genommen);
        return genommen;
    }
    bool spielt() const override { return false; } // plays at once
    qint64 gespieltUs() const override { return 0; }

private:
    Tonserver &m_server;
    const WavFormat m_format;
};

// A player whose sound goes to the stand-in.
class PlayerFuerServer : public WavePlayer
{
public:
    PlayerFuerServer(const QString &datei, int position, Tonserver &server)
        : WavePlayer(datei, position), m_server(server)
    {
    }

protected:
    std::unique_ptr<hilfe::Tonausgabe> oeffneAusgabe(const WavFormat &format) override
    {
        m_server.geoeffnet.release();
        return std::make_unique<Serverausgabe>(m_server, format);
    }

private:
    Tonserver &m_server;
};

class WavePlayerTest : public ::testing::Test
{
protected:
    QString pfad(const QString &name) const { return ordner.filePath(name); }
    QTemporaryDir ordner;
};

} // namespace

TEST(WavePlayer, KonstantenUndSeiten)
{
    EXPECT_EQ(WavePlayer::LEFT, 0);
    EXPECT_EQ(WavePlayer::RIGHT, 1);
    EXPECT_EQ(WavePlayer::NORMAL, 2);
    EXPECT_EQ(WavePlayer::EXTERNAL_BUFFER_SIZE, 524288);
    EXPECT_EQ(WavePlayer::seiteFuer(WavePlayer::LEFT), Seite::Links);
    EXPECT_EQ(WavePlayer::seiteFuer(WavePlayer::RIGHT), Seite::Rechts);
    EXPECT_EQ(WavePlayer::seiteFuer(WavePlayer::NORMAL), std::nullopt);
    EXPECT_EQ(WavePlayer::seiteFuer(7), std::nullopt);
}

TEST_F(WavePlayerTest, FehlendeDatei)
{
    WavePlayer player(pfad("fehlt.wav"));
    EXPECT_EQ(spieleUndLiesFehler(player), "Wave file not found: " + pfad("fehlt.wav").toStdString() + "\n");
    EXPECT_TRUE(player.isFinished());
}

TEST_F(WavePlayerTest, KeineWavDatei)
{
    QFile text(pfad("text.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Dies ist keine Tonaufnahme.");
    text.close();
    const struct
    {
        QString datei;
        const char *grund;
    } faelle[] = {
        {pfad("text.wav"), ": not a WAV file (no RIFF/WAVE header)"},
        {ordner.path(), ": cannot be opened"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.datei.toStdString());
        for (int position : {WavePlayer::LEFT, WavePlayer::NORMAL}) {
            WavePlayer player(fall.datei, position);
            EXPECT_THAT(spieleUndLiesFehler(player), HasSubstr(fall.datei.toStdString() + fall.grund));
        }
    }
}

// Where there is no sound output (as on the build machines), a good file
// ends in one line on standard error, at every position.
TEST_F(WavePlayerTest, OhneTonausgabe)
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has a sound output";
    kardolin_test::WavBeispiel{1, 1, 8000, 16, kardolin_test::abtastwerte16({0, 100, 0, -100})}.schreibe(
        pfad("ton.wav"));
    for (int position : {WavePlayer::LEFT, WavePlayer::RIGHT, WavePlayer::NORMAL}) {
        SCOPED_TRACE(position);
        WavePlayer player(pfad("ton.wav"), position);
        EXPECT_THAT(spieleUndLiesFehler(player), HasSubstr(pfad("ton.wav").toStdString() + ": no sound output\n"));
    }
}

// Every block the player writes is whole frames, at every position and across
// the steps of EXTERNAL_BUFFER_SIZE bytes; only a part frame at the end of the
// sound is left out.
TEST_F(WavePlayerTest, SchreibtNurGanzeFrames)
{
    using A = WavFormat::Abtastwert;
    const struct
    {
        const char *name;
        WavFormat format;
        qsizetype laenge;
        int position;
        qsizetype abgeschnitten = 0; // bytes cut off the end of the file
    } faelle[] = {
        {"16 Bit mono, ungerade Länge", {1, 8000, A::Int16}, 16001, WavePlayer::NORMAL},
        {"16 Bit mono, ungerade Länge, links", {1, 8000, A::Int16}, 16001, WavePlayer::LEFT},
        {"16 Bit stereo, im Frame abgeschnitten", {2, 44100, A::Int16}, 20000, WavePlayer::NORMAL, 1},
        {"16 Bit stereo, im Frame abgeschnitten, rechts", {2, 44100, A::Int16}, 600000, WavePlayer::RIGHT, 3},
        {"ein einzelnes Datenbyte", {1, 8000, A::Int16}, 1, WavePlayer::NORMAL},
        {"16 Bit, 3 Kanäle, mehrere Blöcke", {3, 48000, A::Int16}, 1200005, WavePlayer::NORMAL},
        {"16 Bit, 6 Kanäle, mehrere Blöcke", {6, 48000, A::Int16}, 1200007, WavePlayer::LEFT},
        {"Gleitkomma, 3 Kanäle", {3, 48000, A::Float}, 1200000, WavePlayer::NORMAL},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const WavFormat &f = fall.format;
        const QByteArray daten = kardolin_test::muster(fall.laenge);
        QByteArray datei = kardolin_test::WavBeispiel{quint16(f.art == A::Float ? 3 : 1), quint16(f.kanaele),
                                                      quint32(f.abtastrate), quint16(f.bytesProAbtastwert() * 8),
                                                      daten}
                               .bytes();
        datei.chop(fall.abgeschnitten + daten.size() % 2); // with the pad byte of an odd chunk
        QFile ton(pfad("ton.wav"));
        ASSERT_TRUE(ton.open(QIODevice::WriteOnly));
        ton.write(datei);
        ton.close();

        Tonserver server;
        PlayerFuerServer player(pfad("ton.wav"), fall.position, server);
        EXPECT_EQ(spieleUndLiesFehler(player), "");
        EXPECT_EQ(server.abgelehnt, 0);
        const QByteArray gelesen = daten.left(daten.size() - fall.abgeschnitten);
        const QByteArray ganze = hilfe::teileInFrames(gelesen, f).ganzeFrames;
        const std::optional<Seite> seite =
            Stereoseite::moeglich(f) ? WavePlayer::seiteFuer(fall.position) : std::nullopt;
        EXPECT_EQ(server.gespielt, seite ? Stereoseite::aufSeite(ganze, f, *seite) : ganze);
    }
}

// An output that takes nothing is given up on, after two seconds.
TEST_F(WavePlayerTest, AusgabeStehtStill)
{
    kardolin_test::WavBeispiel{1, 1, 8000, 16, kardolin_test::muster(16000)}.schreibe(pfad("ton.wav"));
    Tonserver server;
    server.stehtStill = true;
    PlayerFuerServer player(pfad("ton.wav"), WavePlayer::NORMAL, server);
    EXPECT_THAT(spieleUndLiesFehler(player), HasSubstr(": the sound output stands still\n"));
}

// A player that is destroyed, or whose application quits, while it waits for
// an output that stands still ends at once, well before the two seconds that
// would give the output up.
TEST_F(WavePlayerTest, EndetMitDemPlayerUndDerAnwendung)
{
    kardolin_test::WavBeispiel{1, 1, 8000, 16, kardolin_test::muster(16000)}.schreibe(pfad("ton.wav"));
    for (bool anwendungEndet : {false, true}) {
        SCOPED_TRACE(anwendungEndet ? "die Anwendung endet" : "der Player wird zerstört");
        Tonserver server;
        server.stehtStill = true;
        auto player = std::make_unique<PlayerFuerServer>(pfad("ton.wav"), WavePlayer::NORMAL, server);
        player->start();
        ASSERT_TRUE(server.geoeffnet.tryAcquire(1, 10000));
        QElapsedTimer uhr;
        uhr.start();
        if (anwendungEndet) {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
            EXPECT_TRUE(player->isFinished());
        }
        player.reset();
        EXPECT_LT(uhr.elapsed(), 1000);
    }
}
