// Reading a WAV file: the layout of its samples and its sound data in steps.
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <stdexcept>

namespace hilfe {

// Linear samples of 8 (unsigned), 16 or 32 bits, or 32-bit floating point.
struct WavFormat
{
    enum class Abtastwert { UInt8, Int16, Int32, Float };

    int kanaele = 1;
    int abtastrate = 0;
    Abtastwert art = Abtastwert::Int16;

    int bytesProAbtastwert() const;
    // One sample of every channel.
    int bytesProFrame() const;
    bool operator==(const WavFormat &) const = default;
};

// A block for the sound output, which refuses any write that is not whole
// frames: the whole frames at the start of some sound data, and the part of a
// frame after them, which waits for the rest of its bytes (or is dropped at the
// end of the sound).
struct Frameblock
{
    QByteArray ganzeFrames;
    QByteArray teilframe;
};

Frameblock teileInFrames(const QByteArray &daten, const WavFormat &format);

// Why a file cannot be played: its description, for the console.
class WavFehler : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the RIFF header up to the sound data when built; after that, lies()
// hands out the sound data step by step. Chunks other than "fmt " and "data"
// are skipped. Only the plain sample layouts of WavFormat are accepted (also
// when the header is the extensible kind); anything else is a WavFehler.
class WavDatei
{
public:
    // `quelle` is open for reading and outlives the object. Throws WavFehler.
    explicit WavDatei(QIODevice &quelle);

    const WavFormat &format() const { return m_format; }
    // Up to `hoechstens` bytes of sound data; an empty array once all is read,
    // also when the file ends before the length its header gives. Throws
    // WavFehler when reading fails.
    QByteArray lies(qint64 hoechstens);

private:
    QByteArray liesGenau(qint64 anzahl, const char *wasFehlt);
    void ueberspringe(qint64 anzahl);
    void liesFormat(const QByteArray &inhalt);

    QIODevice &m_quelle;
    WavFormat m_format;
    qint64 m_rest = 0;
};

} // namespace hilfe
