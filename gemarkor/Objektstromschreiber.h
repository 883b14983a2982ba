// Writes the grammar of an object stream: values, strings, descriptors, handles.
#pragma once

#include "gemarkor/Klassenbeschreibung.h"
#include "gemarkor/Objektstrom.h"
#include "gemarkor/daten/Text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace gemarkor {

// Collects the bytes of one stream in memory, beginning with its header. It
// hands out the handles and shares what the grammar shares by itself: a class
// descriptor and a field's type signature are written in full once and as a
// back-reference afterwards. What the objects mean is the caller's business.
class Objektstromschreiber
{
public:
    Objektstromschreiber();

    // Room for the handles of several times the descriptors of Kartenklassen.
    static constexpr std::size_t KLASSENPLAETZE = 64;

    // Hands over the bytes written so far; the writer is done then.
    QByteArray ergebnis();

    void byte(quint8 wert) { *platz(1) = char(wert); }
    void ganz(qint32 wert) { qToBigEndian(wert, platz(4)); }
    void lang(qint64 wert) { qToBigEndian(wert, platz(8)); }
    void gleitkomma(float wert) { ganz(std::bit_cast<qint32>(wert)); }
    void doppelt(double wert) { lang(std::bit_cast<qint64>(wert)); }
    void wahrheitswert(bool wert) { byte(wert ? 1 : 0); }

    // Tag 70, an absent reference.
    void nichts() { byte(objektstrom::NULLVERWEIS); }
    // `anzahl` times 70: the empty places of an array.
    void leerePlaetze(qsizetype anzahl) { std::memset(platz(anzahl), objektstrom::NULLVERWEIS, std::size_t(anzahl)); }
    // Tag 71 and the handle of a record written earlier.
    void rueckverweis(qint32 handle)
    {
        char *stelle = platz(5);
        stelle[0] = char(objektstrom::RUECKVERWEIS);
        qToBigEndian(handle, stelle + 1);
    }
    // The handle of the record whose descriptor has just been written.
    qint32 neuerHandle() { return m_naechsterHandle++; }

    // An absent text as 70, any other as a new string record (74, or 7C for
    // more than 65535 bytes).
    void text(const daten::Text &text);

    // A descriptor position: the whole descriptor the first time, then a
    // back-reference to it.
    void klasse(const Klassenbeschreibung &klasse)
    {
        Klassenhandle &eintrag = klassenplatz(klasse);
        if (eintrag.klasse)
            rueckverweis(eintrag.handle);
        else
            neueKlasse(eintrag, klasse);
    }

    // One block-data record that holds a UTF text of at most 253 bytes.
    void blockUtf(QByteArrayView utf);

private:
    // Room for `anzahl` more bytes at the end, growing the buffer by doubling.
    char *platz(qsizetype anzahl)
    {
        if (anzahl > m_bytes.size() - m_laenge)
            wachse(anzahl);
        char *stelle = m_daten + m_laenge;
        m_laenge += anzahl;
        return stelle;
    }
    void wachse(qsizetype anzahl);
    void kurz(quint16 wert) { qToBigEndian(wert, platz(2)); }
    bool asciiText(QStringView text);
    void utf(QByteArrayView ascii);
    void signatur(const char *signatur);
    struct Klassenhandle;
    // The place that holds the handle of `klasse`, or the empty place where it
    // belongs. Descriptors are static objects: their addresses, mixed, pick a
    // place.
    Klassenhandle &klassenplatz(const Klassenbeschreibung &klasse)
    {
        std::size_t platz = (reinterpret_cast<std::uintptr_t>(&klasse) * 0x9E3779B97F4A7C15ULL) >> 58;
        while (m_klassen[platz].klasse && m_klassen[platz].klasse != &klasse)
            platz = (platz + 1) % KLASSENPLAETZE;
        return m_klassen[platz];
    }
    void neueKlasse(Klassenhandle &eintrag, const Klassenbeschreibung &klasse);

    // The buffer is longer than what has been written: m_laenge bytes of it
    // hold the stream, m_daten points at its first byte.
    QByteArray m_bytes;
    char *m_daten = nullptr;
    qsizetype m_laenge = 0;
    qint32 m_naechsterHandle;
    // The handles of the descriptors written, in a small table with open
    // addressing: a descriptor position follows nearly every object.
    struct Klassenhandle
    {
        const Klassenbeschreibung *klasse = nullptr;
        qint32 handle = 0;
    };
    std::array<Klassenhandle, KLASSENPLAETZE> m_klassen{};
    // Few enough to be searched one by one.
    std::vector<std::pair<std::string_view, qint32>> m_signaturen;
};

} // namespace gemarkor
