// Putting the sound of a WAV file on one side of a stereo output.
#include "hilfe/Stereoseite.h"

#include <cstring>

namespace hilfe {

bool Stereoseite::moeglich(const WavFormat &format)
{
    return format.kanaele == 1 || format.kanaele == 2;
}

WavFormat Stereoseite::ausgabeFormat(const WavFormat &format)
{
    WavFormat stereo = format;
    stereo.kanaele = 2;
    return stereo;
}

QByteArray Stereoseite::aufSeite(const QByteArray &daten, const WavFormat &format, Seite seite)
{
    const int breite = format.bytesProAbtastwert();
    const qsizetype frames = daten.size() / format.bytesProFrame();
    // Silence is the middle of the range: 128 for unsigned 8-bit samples, else 0.
    const char stille = format.art == WavFormat::Abtastwert::UInt8 ? char(0x80) : char(0);
    QByteArray ausgabe(frames * 2 * breite, stille);
    const int quellkanal = format.kanaele == 2 && seite == Seite::Rechts ? 1 : 0;
    const int zielkanal = seite == Seite::Rechts ? 1 : 0;
    for (qsizetype i = 0; i < frames; ++i) {
        std::memcpy(ausgabe.data() + (i * 2 + zielkanal) * breite,
                    daten.constData() + (i * format.kanaele + quellkanal) * breite, std::size_t(breite));
    }
    return ausgabe;
}

} // namespace hilfe
