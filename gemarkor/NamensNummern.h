// Numbers the point names of one pass, so that look-ups after the first compare numbers, not texts.
#pragma once

#include "gemarkor/daten/Text.h"

#include <QHash>
#include <QString>

namespace gemarkor {

// Equal names (exact, case-sensitive comparison) get the same number, counted
// from 0 in the order in which the names are first met. An absent name has no
// number: it equals no other name, not even another absent one.
class NamensNummern
{
public:
    static constexpr int KEINE = -1;

    // The name's number, a new one for a name not met before; KEINE when absent.
    int nummer(const daten::Text &name);
    // The name's number, or KEINE when the name is absent or was never met.
    int nummerFallsBekannt(const daten::Text &name) const;
    int anzahl() const { return int(m_nummern.size()); }
    void reserve(qsizetype anzahl) { m_nummern.reserve(anzahl); }

private:
    QHash<QString, int> m_nummern;
};

} // namespace gemarkor
