// Numbers the point names of one pass, so that look-ups after the first compare numbers, not texts.
#include "gemarkor/NamensNummern.h"

namespace gemarkor {

// The table keeps each number plus one, so that the 0 a new entry starts with
// marks a name not met before.

int NamensNummern::nummer(const daten::Text &name)
{
    if (!name)
        return KEINE;
    int &eintrag = m_nummern[*name];
    if (eintrag == 0)
        eintrag = int(m_nummern.size());
    return eintrag - 1;
}

int NamensNummern::nummerFallsBekannt(const daten::Text &name) const
{
    return name ? m_nummern.value(*name, 0) - 1 : KEINE;
}

} // namespace gemarkor
