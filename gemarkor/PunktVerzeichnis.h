// Finds the points of a point list by name in constant time.
#pragma once

#include "gemarkor/NamensNummern.h"
#include "gemarkor/daten/Liste.h"
#include "gemarkor/daten/Text.h"
#include "gemarkor/daten/Vermessungspunkt.h"

#include <memory>
#include <vector>

namespace gemarkor {

// The program's one rule for a point by its name: the first point of the list,
// in list order, whose name equals the name exactly (case-sensitive, character
// by character); none for an absent name. Names need not be unique, so later
// points of the same name are never found.
//
// Built once from a list and valid while that list is not changed: callers
// that look up many names (the traverse, the main-polygon angles) build one
// per pass. The names are numbered in `nummern`, which must outlive it.
class PunktVerzeichnis
{
public:
    PunktVerzeichnis(const daten::Liste<daten::Vermessungspunkt> &punkte, NamensNummern &nummern);

    // None (an empty pointer) when no point has this name or the name is absent.
    std::shared_ptr<daten::Vermessungspunkt> punktNachName(const daten::Text &name) const;
    // The same for a name numbered in `nummern`; none for NamensNummern::KEINE.
    const std::shared_ptr<daten::Vermessungspunkt> *punktNachNummer(int nummer) const;
    // The number of the name of the point at `index` of the list.
    int nummerAnStelle(qsizetype index) const { return m_nummerJePunkt[std::size_t(index)]; }

private:
    const daten::Liste<daten::Vermessungspunkt> &m_punkte;
    const NamensNummern &m_nummern;
    std::vector<qsizetype> m_ersterIndex; // per name number; -1 when no point has the name
    std::vector<int> m_nummerJePunkt;
};

} // namespace gemarkor
