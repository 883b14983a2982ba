// Plays a WAV file once, on a thread of its own.
#pragma once

#include "hilfe/Stereoseite.h"

#include <QString>
#include <QThread>

#include <optional>

namespace hilfe {

// start() plays the file once through the default sound output; the player is
// finished afterwards. Nothing is shown to the user: a missing file, a file that
// is not a playable WAV file, a missing or refusing sound output and a failure
// while reading are written to the standard error stream as one line, and the
// thread ends. Like every QThread, the player must not be destroyed while it
// runs (wait() for it, or delete it on finished()).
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

    // The side that a position puts the sound on: LEFT the left one, RIGHT the
    // right one; NORMAL (and any other number) none, the sound stays as it is.
    static std::optional<Seite> seiteFuer(int curPosition);

protected:
    void run() override;

private:
    void spiele();

    const QString m_filename;
    const int m_curPosition;
};

} // namespace hilfe
