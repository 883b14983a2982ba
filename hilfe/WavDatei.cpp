// Reading a WAV file: the layout of its samples and its sound data in steps.
#include "hilfe/WavDatei.h"

#include <QtEndian>

#include <limits>
#include <string>

namespace hilfe {

namespace {

// Format codes of the "fmt " chunk.
constexpr quint16 PCM = 1;
constexpr quint16 GLEITKOMMA = 3;
constexpr quint16 ERWEITERT = 0xFFFE; // the real code is the first two bytes of the sub-format

// The caller makes sure that two bytes exist at `stelle`; nothing is checked here. The result is
// the same on hosts of either byte order.
quint16 wort(const QByteArray &b, int stelle)
{
    return qFromLittleEndian<quint16>(b.constData() + stelle);
}

quint32 langwort(const QByteArray &b, int stelle)
{
    return qFromLittleEndian<quint32>(b.constData() + stelle);
}

} // namespace

int WavFormat::bytesProAbtastwert() const
{
    switch (art) {
    case Abtastwert::UInt8:
        return 1;
    case Abtastwert::Int16:
        return 2;
    case Abtastwert::Int32:
    case Abtastwert::Float:
        return 4;
    }
    return 0;
}

int WavFormat::bytesProFrame() const
{
    return kanaele * bytesProAbtastwert();
}

Frameblock teileInFrames(const QByteArray &daten, const WavFormat &format)
{
    // The frame size must not be 0, which liesFormat() ensures for formats read from a file. With
    // 16-bit stereo a frame has 4 bytes: of 10 bytes, 10 % 4 = 2 are left over, so 8 go out and 2
    // wait.
    const qsizetype ganze = daten.size() - daten.size() % format.bytesProFrame();
    return {daten.left(ganze), daten.mid(ganze)};
}

WavDatei::WavDatei(QIODevice &quelle) : m_quelle(quelle)
{
    const QByteArray kopf = m_quelle.read(12);
    if (kopf.size() < 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE")
        throw WavFehler("not a WAV file (no RIFF/WAVE header)");
    bool formatGelesen = false;
    for (;;) {
        // A file that ends without a "data" chunk leaves the loop here, by the exception.
        const QByteArray stueck = liesGenau(8, "no sound data");
        const QByteArray kennung = stueck.left(4);
        const quint32 laenge = langwort(stueck, 4);
        if (kennung == "data") {
            if (!formatGelesen)
                throw WavFehler("no format before the sound data");
            // The source now stands on the first byte of sound, where lies() goes on reading;
            // nothing may move it in between.
            m_rest = laenge;
            return;
        }
        if (kennung == "fmt ") {
            // liesFormat() reads up to byte 15 unchecked, so 16 is the least it can take. The
            // upper limit keeps a damaged length from asking for a huge block.
            if (laenge < 16 || laenge > 1024)
                throw WavFehler("damaged format chunk");
            liesFormat(liesGenau(laenge, "damaged format chunk"));
            formatGelesen = true;
        } else {
            ueberspringe(laenge);
        }
        if (laenge % 2 == 1) // chunks are padded to an even length
            ueberspringe(1);
    }
}

QByteArray WavDatei::liesGenau(qint64 anzahl, const char *wasFehlt)
{
    const QByteArray gelesen = m_quelle.read(anzahl);
    if (gelesen.size() < anzahl)
        throw WavFehler(wasFehlt);
    return gelesen;
}

void WavDatei::ueberspringe(qint64 anzahl)
{
    // An error gives -1, which counts as too few bytes like an early end.
    if (m_quelle.skip(anzahl) < anzahl)
        throw WavFehler("no sound data");
}

void WavDatei::liesFormat(const QByteArray &inhalt)
{
    quint16 code = wort(inhalt, 0);
    const quint16 kanaele = wort(inhalt, 2);
    const quint32 abtastrate = langwort(inhalt, 4);
    const quint16 bits = wort(inhalt, 14);
    // The sub-format starts at byte 24, so its two code bytes need 26 in all. In a shorter chunk
    // the code stays ERWEITERT and is refused below.
    if (code == ERWEITERT && inhalt.size() >= 26)
        code = wort(inhalt, 24);
    // A larger rate would not fit the int it is stored in. WavePlayer divides by the rate and by
    // the frame size, so neither rate nor channels may be 0.
    if (kanaele == 0 || abtastrate == 0 || abtastrate > quint32(std::numeric_limits<int>::max()))
        throw WavFehler("damaged format chunk");
    m_format.kanaele = kanaele;
    m_format.abtastrate = int(abtastrate);
    // Code and bits decide together: 32 bits can be integer or floating point, and PCM of 24 bits
    // ends in the exception.
    if (code == PCM && bits == 8)
        m_format.art = WavFormat::Abtastwert::UInt8;
    else if (code == PCM && bits == 16)
        m_format.art = WavFormat::Abtastwert::Int16;
    else if (code == PCM && bits == 32)
        m_format.art = WavFormat::Abtastwert::Int32;
    else if (code == GLEITKOMMA && bits == 32)
        m_format.art = WavFormat::Abtastwert::Float;
    else
        throw WavFehler("unsupported sample format (code " + std::to_string(code) + ", "
                        + std::to_string(bits) + " bits)");
}

QByteArray WavDatei::lies(qint64 hoechstens)
{
    if (m_rest == 0 || hoechstens <= 0)
        return {};
    // Stopping at m_rest keeps chunks behind the sound from being played as samples.
    const QByteArray daten = m_quelle.read(std::min(hoechstens, m_rest));
    if (daten.isEmpty() && !m_quelle.atEnd())
        throw WavFehler("reading the sound data failed: " + m_quelle.errorString().toStdString());
    // Counts what was really read: with 10000 bytes left, steps of 4096 give 4096, 4096 and 1808.
    // An early end of the file sets 0, so later calls return at once.
    m_rest = daten.isEmpty() ? 0 : m_rest - daten.size();
    return daten;
}

} // namespace hilfe
