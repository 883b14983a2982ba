// Putting the sound of a WAV file on one side of a stereo output.
#pragma once

#include "hilfe/WavDatei.h"

#include <QByteArray>

namespace hilfe {

enum class Seite { Links, Rechts };

// The sound output has no pan control of its own, so a player that wants the
// sound on one side turns the samples into stereo frames whose other channel is
// silent: a mono sample goes to the chosen channel, a stereo frame keeps only
// the chosen channel's sample.
class Stereoseite
{
public:
    Stereoseite() = delete;

    // True for sound of one or two channels; other sound is played as it is.
    static bool moeglich(const WavFormat &format);
    // The format of the frames that aufSeite() makes: two channels.
    static WavFormat ausgabeFormat(const WavFormat &format);
    // `daten` are frames of `format`, for which moeglich() holds; a part of a
    // frame at the end is dropped.
    static QByteArray aufSeite(const QByteArray &daten, const WavFormat &format, Seite seite);
};

} // namespace hilfe
