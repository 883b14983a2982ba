// Finds the points of a point list by name in constant time.
#pragma once

#include "gemarkor/daten/Liste.h"
#include "gemarkor/daten/Text.h"
#include "gemarkor/daten/Vermessungspunkt.h"

#include <QHash>
#include <QString>

#include <memory>

namespace gemarkor {

// The program's one rule for a point by its name: the first point of the list,
// in list order, whose name equals the name exactly (case-sensitive, character
// by character); none for an absent name. Names need not be unique, so later
// points of the same name are never found.
//
// Built once from a list and valid while that list is not changed: callers
// that look up many names (the traverse, the main-polygon angles) build one
// per pass.
class PunktVerzeichnis
{
public:
    explicit PunktVerzeichnis(const daten::Liste<daten::Vermessungspunkt> &punkte);

    // None (an empty pointer) when no point has this name or the name is absent.
    std::shared_ptr<daten::Vermessungspunkt> punktNachName(const daten::Text &name) const;

private:
    const daten::Liste<daten::Vermessungspunkt> &m_punkte;
    QHash<QString, qsizetype> m_ersterIndex;
};

} // namespace gemarkor
