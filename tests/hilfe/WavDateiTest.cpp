// Reading WAV files made by the test, files that are none, and putting their sound on one side.
#include "hilfe/Stereoseite.h"
#include "hilfe/WavDatei.h"
#include "hilfe/WavBeispiel.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace hilfe;
using kardolin_test::abtastwerte16;
using kardolin_test::muster;
using kardolin_test::WavBeispiel;

namespace {

// The format and every byte of sound data, read in steps of `schritt` bytes.
std::pair<WavFormat, QByteArray> lies(const QByteArray &datei, qint64 schritt = 3)
{
    QBuffer quelle;
    // The data goes in before the buffer is opened, since setData has no effect on an open
    // QBuffer.
    quelle.setData(datei);
    quelle.open(QIODevice::ReadOnly);
    WavDatei wav(quelle);
    QByteArray daten;
    // An empty block marks the end. The default step of 3 does not divide evenly into 16-bit
    // samples, so joining the blocks also shows that no byte is lost or repeated at a seam.
    for (QByteArray teil = wav.lies(schritt); !teil.isEmpty(); teil = wav.lies(schritt)) {
        EXPECT_LE(teil.size(), schritt);
        daten += teil;
    }
    return {wav.format(), daten};
}

std::string fehlerBeimLesen(const QByteArray &datei)
{
    // Reading to the end catches a WavFehler from the header as well as from the data. An accepted
    // file yields "gelesen", which matches no expected reason, so the comparison fails.
    try {
        lies(datei);
    } catch (const WavFehler &fehler) {
        return fehler.what();
    }
    return "gelesen";
}

using A = WavFormat::Abtastwert;

} // namespace

TEST(WavDatei, LiestFormatUndDaten)
{
    const QByteArray daten = abtastwerte16({1, -2, 300, -32768});
    // Each case wraps the same 8 bytes, which must come back unchanged whatever the header calls
    // them: four mono frames at 16 bits, two at 32 bits, or a single stereo frame of floats.
    const struct
    {
        const char *name;
        WavBeispiel datei;
        WavFormat format;
    } faelle[] = {
        {"16 Bit mono", {1, 1, 8000, 16, daten}, {1, 8000, A::Int16}},
        {"8 Bit stereo", {1, 2, 11025, 8, daten}, {2, 11025, A::UInt8}},
        {"32 Bit", {1, 1, 44100, 32, daten}, {1, 44100, A::Int32}},
        {"Gleitkomma", {3, 2, 48000, 32, daten}, {2, 48000, A::Float}},
        {"erweiterter Kopf", {1, 2, 22050, 16, daten, true}, {2, 22050, A::Int16}},
        {"weiteres Stück vor den Daten", {1, 1, 8000, 16, daten, false, true}, {1, 8000, A::Int16}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto [format, gelesen] = lies(fall.datei.bytes());
        EXPECT_EQ(format, fall.format);
        EXPECT_EQ(gelesen, daten);
    }
    // Channels times bytes per sample: 2 times 2, and 3 times 4.
    EXPECT_EQ((WavFormat{2, 8000, A::Int16}).bytesProFrame(), 4);
    EXPECT_EQ((WavFormat{3, 8000, A::Float}).bytesProFrame(), 12);
}

TEST(WavDatei, DatenEndenMitDerDateiOderDemStueck)
{
    // The file has 44 bytes of header and 8 of sound; cutting 3 leaves 5, two samples and half of
    // a third. All 5 are returned, so the reader does not round to whole frames.
    QByteArray kurz = WavBeispiel{1, 1, 8000, 16, abtastwerte16({1, 2, 3, 4})}.bytes();
    kurz.chop(3); // the header promises more than the file holds
    EXPECT_EQ(lies(kurz).second, abtastwerte16({1, 2, 3, 4}).left(5));

    // Here the chunk size ends the sound: the step of 524288 bytes would reach past the trailing
    // text, yet only the 2 promised bytes may come.
    QByteArray mitAnhang = WavBeispiel{1, 1, 8000, 16, abtastwerte16({7})}.bytes() + "Anhang";
    EXPECT_EQ(lies(mitAnhang, 1 << 19).second, abtastwerte16({7}));
}

TEST(WavDatei, KeineSpielbareWavDatei)
{
    const QByteArray gut = WavBeispiel{1, 1, 8000, 16, abtastwerte16({1})}.bytes();
    // Under its changed name the format chunk counts as an unknown one, so the data chunk is met
    // without a format.
    QByteArray ohneFormat = gut;
    ohneFormat.replace("fmt ", "fmX ");
    // The format body fills bytes 20 to 35, so left(30) ends inside it and left(36) just before
    // the data chunk. The AVI case works on a copy because replace changes its object in place.
    // The unsupported formats carry no sound, and the format must still be the reason given.
    const struct
    {
        const char *name;
        QByteArray datei;
        const char *grund;
    } faelle[] = {
        {"leer", "", "not a WAV file (no RIFF/WAVE header)"},
        {"Text", "Dies ist keine Tonaufnahme, sondern nur Text.", "not a WAV file (no RIFF/WAVE header)"},
        {"anderes RIFF", QByteArray(gut).replace("WAVE", "AVI "), "not a WAV file (no RIFF/WAVE header)"},
        {"abgeschnittener Kopf", gut.left(30), "damaged format chunk"},
        {"ohne Daten", gut.left(36), "no sound data"},
        {"Daten vor dem Format", ohneFormat, "no format before the sound data"},
        {"ohne Kanäle", WavBeispiel{1, 0, 8000, 16, {}}.bytes(), "damaged format chunk"},
        {"ADPCM", WavBeispiel{2, 1, 8000, 4, {}}.bytes(), "unsupported sample format (code 2, 4 bits)"},
        {"24 Bit", WavBeispiel{1, 1, 8000, 24, {}}.bytes(), "unsupported sample format (code 1, 24 bits)"},
        {"64 Bit Gleitkomma", WavBeispiel{3, 1, 8000, 64, {}}.bytes(), "unsupported sample format (code 3, 64 bits)"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(fehlerBeimLesen(fall.datei), fall.grund);
    }
}

// The sound output takes whole frames only: a block ends after its last whole
// frame, and the part frame after it waits for the next block.
TEST(WavDatei, BloeckeAusGanzenFrames)
{
    // The expected length is the greatest multiple of the frame size that fits: 19999 bytes at 4
    // per frame give 4999 frames, or 19996 bytes; 524288 at 6 give 524286.
    const struct
    {
        const char *name;
        WavFormat format;
        qsizetype laenge;
        qsizetype ganze;
    } faelle[] = {
        {"16 Bit mono, gerade", {1, 8000, A::Int16}, 524288, 524288},
        {"16 Bit mono, ungerade", {1, 8000, A::Int16}, 16001, 16000},
        {"ein Byte", {1, 8000, A::Int16}, 1, 0},
        {"leer", {2, 8000, A::Int16}, 0, 0},
        {"16 Bit stereo, im Frame", {2, 44100, A::Int16}, 19999, 19996},
        {"16 Bit, 3 Kanäle", {3, 48000, A::Int16}, 524288, 524286},
        {"16 Bit, 6 Kanäle", {6, 48000, A::Int16}, 524288, 524280},
        {"Gleitkomma, 3 Kanäle", {3, 48000, A::Float}, 524288, 524280},
        {"8 Bit mono", {1, 8000, A::UInt8}, 524287, 524287},
        {"32 Bit stereo, weniger als ein Frame", {2, 8000, A::Int32}, 7, 0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QByteArray daten = muster(fall.laenge);
        const Frameblock block = teileInFrames(daten, fall.format);
        // The two parts must add up to the input, so that putting teilframe in front of the next
        // block loses no byte.
        EXPECT_EQ(block.ganzeFrames, daten.left(fall.ganze));
        EXPECT_EQ(block.teilframe, daten.mid(fall.ganze));
    }
}

TEST(Stereoseite, MonoAufEineSeite)
{
    const WavFormat mono{1, 8000, A::Int16};
    ASSERT_TRUE(Stereoseite::moeglich(mono));
    EXPECT_EQ(Stereoseite::ausgabeFormat(mono), (WavFormat{2, 8000, A::Int16}));
    const QByteArray daten = abtastwerte16({100, -200, 300});
    // Each mono sample becomes a stereo frame with silence on the other side, so 3 samples of 2
    // bytes give 12 bytes.
    EXPECT_EQ(Stereoseite::aufSeite(daten, mono, Seite::Links), abtastwerte16({100, 0, -200, 0, 300, 0}));
    EXPECT_EQ(Stereoseite::aufSeite(daten, mono, Seite::Rechts), abtastwerte16({0, 100, 0, -200, 0, 300}));
    // A part of a frame at the end is dropped.
    EXPECT_EQ(Stereoseite::aufSeite(daten + 'x', mono, Seite::Rechts).size(), 12);
}

TEST(Stereoseite, StereoBehaeltNurDieGewaehlteSeite)
{
    const WavFormat stereo{2, 8000, A::Int16};
    const QByteArray daten = abtastwerte16({1, 2, 3, 4});
    // The samples of the other side are zeroed, not removed, so the length and the frame layout
    // stay the same.
    EXPECT_EQ(Stereoseite::aufSeite(daten, stereo, Seite::Links), abtastwerte16({1, 0, 3, 0}));
    EXPECT_EQ(Stereoseite::aufSeite(daten, stereo, Seite::Rechts), abtastwerte16({0, 2, 0, 4}));
    EXPECT_FALSE(Stereoseite::moeglich({3, 8000, A::Int16}));
}

TEST(Stereoseite, StilleJeAbtastwert)
{
    // Unsigned 8-bit silence is 128; the other kinds' silence is all zero bytes.
    EXPECT_EQ(Stereoseite::aufSeite("\x10\xF0", {1, 8000, A::UInt8}, Seite::Rechts), QByteArray("\x80\x10\x80\xF0"));
    // The bytes of the sample are expected unchanged, next to four zero bytes for the silent side.
    const QByteArray fliess = WavBeispiel::zahl<float>(-0.5f);
    EXPECT_EQ(Stereoseite::aufSeite(fliess, {1, 8000, A::Float}, Seite::Links), fliess + QByteArray(4, '\0'));
    const QByteArray ganz = WavBeispiel::zahl<qint32>(-5);
    EXPECT_EQ(Stereoseite::aufSeite(ganz, {1, 8000, A::Int32}, Seite::Rechts), QByteArray(4, '\0') + ganz);
}
