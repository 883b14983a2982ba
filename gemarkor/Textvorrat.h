// Gives the equal short texts read close together one shared string.
#pragma once

#include "gemarkor/ModifiziertesUtf8.h"

#include <QByteArrayView>
#include <QString>
#include <QtEndian>

#include <optional>
#include <vector>

namespace gemarkor {

// A map file repeats a point name in every measurement at that point, mostly
// close to where it was read before: a length's end point is the next
// length's station, an angle's sides are its neighbours' stations. Decoding a
// name once and sharing the string (Qt copies on write) saves allocations and
// memory. The store is a small table of pairs of places chosen by a hash of
// the bytes; a new text takes the place of the older of its pair, so no file
// can make a lookup slow. The table is kept small on purpose: it stays in the
// processor's cache, whereas one large enough for every name of a large file
// cost more in cache misses than the decoding it saved. Only texts of ASCII
// characters are kept: their bytes and characters correspond one to one, so a
// place is checked against the text it holds.
class Textvorrat
{
public:
    // Longer texts are decoded each time: they seldom repeat.
    static constexpr qsizetype MAX_GETEILT = 64;
    // 16 KB of places.
    static constexpr std::size_t PLAETZE = 512;

    Textvorrat() : m_plaetze(PLAETZE) {}

    // The text of the modified UTF-8 `bytes`, or none when they are malformed.
    // Read for nearly every text of a file, so the usual cases are inline.
    std::optional<QString> text(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return QStringLiteral("");
        if (bytes.size() > MAX_GETEILT)
            return ModifiziertesUtf8::dekodiere(bytes);
        // Two places per hash: the newer text first, the older second.
        const std::size_t wert = streuwert(bytes);
        Platz *paar = &m_plaetze[2 * (wert & (PLAETZE / 2 - 1))];
        if (paar[0].haelt(wert, bytes))
            return paar[0].text;
        if (paar[1].haelt(wert, bytes))
            return paar[1].text;
        return neuerText(paar, wert, bytes);
    }

private:
    struct Platz
    {
        std::size_t streuwert = 0;
        QString text;

        // A place holds only ASCII texts, so its characters are compared with
        // the bytes one to one.
        bool haelt(std::size_t gesuchterWert, QByteArrayView bytes) const
        {
            if (streuwert != gesuchterWert || text.size() != bytes.size())
                return false;
            const QChar *zeichen = text.constData();
            for (qsizetype i = 0; i < bytes.size(); ++i)
                if (zeichen[i].unicode() != static_cast<unsigned char>(bytes[i]))
                    return false;
            return true;
        }
    };

    // Mixes eight bytes at a time (the last word overlaps the one before it,
    // texts under eight bytes are read as two overlapping halves or single
    // bytes); cheap, and a collision costs only a second decoding.
    static std::size_t streuwert(QByteArrayView bytes)
    {
        const char *p = bytes.data();
        const qsizetype n = bytes.size();
        quint64 wert = quint64(n) * 0x9E3779B97F4A7C15ULL;
        if (n >= 8) {
            for (qsizetype i = 0; i + 8 < n; i += 8)
                wert = mische(wert ^ qFromUnaligned<quint64>(p + i));
            wert ^= qFromUnaligned<quint64>(p + n - 8);
        } else if (n >= 4) {
            wert ^= quint64(qFromUnaligned<quint32>(p)) << 32 | qFromUnaligned<quint32>(p + n - 4);
        } else {
            wert ^= quint64(quint8(p[0])) << 16 | quint64(quint8(p[n / 2])) << 8 | quint8(p[n - 1]);
        }
        return std::size_t(mische(wert));
    }
    static quint64 mische(quint64 wert)
    {
        wert *= 0xBF58476D1CE4E5B9ULL;
        return wert ^ (wert >> 31);
    }

    std::optional<QString> neuerText(Platz *paar, std::size_t wert, QByteArrayView bytes);

    std::vector<Platz> m_plaetze;
};

} // namespace gemarkor
