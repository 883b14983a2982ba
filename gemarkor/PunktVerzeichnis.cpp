// Finds the points of a point list by name in constant time.
#include "gemarkor/PunktVerzeichnis.h"

namespace gemarkor {

// A lookup takes two steps, from name to number and from number to first list index. Names
// numbered 0, 1, 0 give the first indices {0, 1} and the numbers per point {0, 1, 0}.
PunktVerzeichnis::PunktVerzeichnis(const daten::Liste<daten::Vermessungspunkt> &punkte, NamensNummern &nummern)
    : m_punkte(punkte), m_nummern(nummern)
{
    nummern.reserve(punkte.size());
    m_ersterIndex.reserve(std::size_t(punkte.size()));
    m_nummerJePunkt.reserve(std::size_t(punkte.size()));
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        const int nummer = nummern.nummer(punkte[i]->getName());
        // Stored even for an absent name, so that positions here match those of the list.
        m_nummerJePunkt.push_back(nummer);
        if (nummer == NamensNummern::KEINE)
            continue;
        // Numbers can run past the list's size when `nummern` already holds other names; the gaps
        // become -1.
        if (std::size_t(nummer) >= m_ersterIndex.size())
            m_ersterIndex.resize(std::size_t(nummer) + 1, -1);
        if (m_ersterIndex[std::size_t(nummer)] < 0) // an earlier point of the name stays
            m_ersterIndex[std::size_t(nummer)] = i;
    }
}

const std::shared_ptr<daten::Vermessungspunkt> *PunktVerzeichnis::punktNachNummer(int nummer) const
{
    if (nummer < 0 || std::size_t(nummer) >= m_ersterIndex.size() || m_ersterIndex[std::size_t(nummer)] < 0)
        return nullptr;
    // Points into the list itself, so it holds only while the list is unchanged.
    return &m_punkte[m_ersterIndex[std::size_t(nummer)]];
}

std::shared_ptr<daten::Vermessungspunkt> PunktVerzeichnis::punktNachName(const daten::Text &name) const
{
    const auto *punkt = punktNachNummer(m_nummern.nummerFallsBekannt(name));
    return punkt ? *punkt : nullptr;
}

} // namespace gemarkor
