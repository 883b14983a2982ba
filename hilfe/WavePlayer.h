// Plays a WAV file once, on a thread of its own.
#pragma once

#include "hilfe/Stereoseite.h"

#include <QString>
#include <QThread>

#include <memory>
#include <optional>

namespace hilfe {

// Where the player's sound goes: the default sound output, or a stand-in. The
// player uses it on its own thread only.
class Tonausgabe
{
public:
    virtual ~Tonausgabe() = default;
    // Takes what it can of `anzahl` bytes (whole frames) now, 0 when it is full,
    // and says how many; -1 when the output has failed.
    virtual qint64 schreibe(const char *daten, qint64 anzahl) = 0;
    // False once the output has played all it was given, or has stopped.
    virtual bool spielt() const = 0;
    // Microseconds of sound played so far.
    virtual qint64 gespieltUs() const = 0;
};

// start() plays the file once through the default sound output; the player is
// finished afterwards. Nothing is shown to the user: a missing file, a file that
// is not a playable WAV file, a missing or refusing sound output and a failure
// while reading are written to the standard error stream as one line, and the
// thread ends; so does an output that neither takes nor plays sound for two
// seconds. Destroying the player, or the application quitting, while it plays
// ends the playing first.
class WavePlayer : public QThread
{
    Q_OBJECT

public:
    // Stereo positions.
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;
    static constexpr int NORMAL = 2;
    // Bytes moved from the file to the sound output per step.
    static constexpr qint64 EXTERNAL_BUFFER_SIZE = 524288;

    // At the NORMAL position.
    explicit WavePlayer(QString filename, QObject *parent = nullptr);
    WavePlayer(QString filename, int curPosition, QObject *parent = nullptr);
    ~WavePlayer() override;

    // The side that a position puts the sound on: LEFT the left one, RIGHT the
    // right one; NORMAL (and any other number) none, the sound stays as it is.
    static std::optional<Seite> seiteFuer(int curPosition);

protected:
    void run() override;
    // An output for sound of `format`, started; the default sound output unless
    // replaced. Throws WavFehler when there is none that can play it.
    virtual std::unique_ptr<Tonausgabe> oeffneAusgabe(const WavFormat &format);

private:
    void spiele();
    void beende();

    const QString m_filename;
    const int m_curPosition;
};

} // namespace hilfe
