// Gives the equal short texts of one map file one shared string.
#include "gemarkor/Textvorrat.h"

#include "gemarkor/ModifiziertesUtf8.h"

#include <algorithm>
#include <bit>

namespace gemarkor {

namespace {

// FNV-1a: cheap, and a collision costs only a second decoding.
std::size_t streuwert(QByteArrayView bytes)
{
    std::size_t wert = 14695981039346656037ULL;
    for (const char byte : bytes)
        wert = (wert ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return wert;
}

} // namespace

bool Textvorrat::Platz::haelt(std::size_t gesuchterWert, QByteArrayView bytes) const
{
    return streuwert == gesuchterWert && text.size() == bytes.size() && text == QLatin1StringView(bytes);
}

// About one place per 128 bytes of file, from 64 to 16384 places.
Textvorrat::Textvorrat(qsizetype dateigroesse)
    : m_plaetze(std::bit_ceil(std::size_t(std::clamp<qsizetype>(dateigroesse / 128, 64, 16384))))
{
}

std::optional<QString> Textvorrat::text(QByteArrayView bytes)
{
    static const QString leer = QLatin1StringView("");
    if (bytes.isEmpty())
        return leer;
    if (bytes.size() > MAX_GETEILT)
        return ModifiziertesUtf8::dekodiere(bytes);
    // Two places per hash: the newer text first, the older second.
    const std::size_t wert = streuwert(bytes);
    Platz *paar = &m_plaetze[2 * (wert & (m_plaetze.size() / 2 - 1))];
    if (paar[0].haelt(wert, bytes))
        return paar[0].text;
    if (paar[1].haelt(wert, bytes))
        return paar[1].text;
    std::optional<QString> text = ModifiziertesUtf8::dekodiere(bytes);
    // As many characters as bytes: all of them ASCII.
    if (text && text->size() == bytes.size()) {
        paar[1] = std::move(paar[0]);
        paar[0] = Platz{wert, *text};
    }
    return text;
}

} // namespace gemarkor
