// A measuring line between two points with offset readings along it.
#include "gemarkor/daten/KoordinierungsLinie.h"

#include <memory>

namespace gemarkor::daten {

void KoordinierungsLinie::addAngabe(double x, double y)
{
    auto angabe = std::make_shared<KoordinierungsAngabe>(x, y);
    angabe->setStartpunkt(m_startpunkt);
    angabe->setEndpunkt(m_endpunkt);
    m_punkte.append(std::move(angabe));
}

} // namespace gemarkor::daten
