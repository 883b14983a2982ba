// Finds the points of a point list by name in constant time.
#include "gemarkor/PunktVerzeichnis.h"

namespace gemarkor {

PunktVerzeichnis::PunktVerzeichnis(const daten::Liste<daten::Vermessungspunkt> &punkte) : m_punkte(punkte)
{
    m_ersterIndex.reserve(punkte.size());
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        const daten::Text &name = punkte[i]->getName();
        if (name && !m_ersterIndex.contains(*name)) // an earlier point of the name stays
            m_ersterIndex.insert(*name, i);
    }
}

std::shared_ptr<daten::Vermessungspunkt> PunktVerzeichnis::punktNachName(const daten::Text &name) const
{
    if (!name)
        return nullptr;
    const auto treffer = m_ersterIndex.constFind(*name);
    return treffer == m_ersterIndex.cend() ? nullptr : m_punkte[*treffer];
}

} // namespace gemarkor
