// Finds the measured length between two points by their names in constant time.
#include "gemarkor/StreckenVerzeichnis.h"

#include <utility>

namespace gemarkor {

quint64 StreckenVerzeichnis::paar(int a, int b)
{
    // Either order of the two names gives the same key.
    if (b < a)
        std::swap(a, b);
    // The smaller number fills the upper 32 bits, so (7, 3) and (3, 7) both give 3 * 2^32 + 7.
    // Narrowing to quint32 first keeps a sign from spreading into the upper half.
    return (quint64(quint32(a)) << 32) | quint32(b);
}

StreckenVerzeichnis::StreckenVerzeichnis(const daten::Liste<daten::Laengenmessung> &laengen, NamensNummern &nummern)
    : m_nummern(nummern)
{
    m_ersteLaenge.reserve(laengen.size());
    for (const auto &messung : laengen) {
        const int start = nummern.nummer(messung->getStandpunkt());
        const int ende = nummern.nummer(messung->getEndpunkt());
        // Numbering the two names may have added new numbers, so the flags must grow before they
        // are indexed.
        m_genannt.resize(std::size_t(nummern.anzahl()), false);
        if (start != NamensNummern::KEINE)
            m_genannt[std::size_t(start)] = true;
        if (ende != NamensNummern::KEINE)
            m_genannt[std::size_t(ende)] = true;
        // Skipped only after the marking above: a measurement with one absent name joins no pair,
        // yet its other name still counts as mentioned.
        if (start == NamensNummern::KEINE || ende == NamensNummern::KEINE)
            continue;
        const quint64 schluessel = paar(start, ende);
        if (!m_ersteLaenge.contains(schluessel)) // an earlier measurement of the pair stays
            m_ersteLaenge.insert(schluessel, messung->getLaenge());
    }
}

double StreckenVerzeichnis::streckeNachNummern(int a, int b) const
{
    if (a == NamensNummern::KEINE || b == NamensNummern::KEINE)
        return KEINE_STRECKE;
    return m_ersteLaenge.value(paar(a, b), KEINE_STRECKE);
}

double StreckenVerzeichnis::strecke(const daten::Text &a, const daten::Text &b) const
{
    return streckeNachNummern(m_nummern.nummerFallsBekannt(a), m_nummern.nummerFallsBekannt(b));
}

bool StreckenVerzeichnis::nenntNummer(int nummer) const
{
    // Names numbered after construction can lie beyond the flags and count as not mentioned. The
    // sign is tested before the cast, which would turn a negative number into a huge index.
    return nummer >= 0 && std::size_t(nummer) < m_genannt.size() && m_genannt[std::size_t(nummer)];
}

} // namespace gemarkor
