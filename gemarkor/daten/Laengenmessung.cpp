// A measured distance between two survey points.
#include "gemarkor/daten/Laengenmessung.h"

namespace gemarkor::daten {

Laengenmessung::Laengenmessung(Text standpunkt, Text endpunkt, double laenge)
    : m_endpunkt(std::move(endpunkt)), m_laenge(laenge)
{
    setStandpunkt(std::move(standpunkt));
}

} // namespace gemarkor::daten
