// The WAV player without a sound card: its positions, and the failures it writes to standard error.
#include "hilfe/WavePlayer.h"
#include "hilfe/WavBeispiel.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using hilfe::Seite;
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
