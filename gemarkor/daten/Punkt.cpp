// A coordinate pair.
#include "gemarkor/daten/Punkt.h"

#include "lokalisationsschicht/Format.h"
#include "lokalisationsschicht/Zahlzeichen.h"

#include <cmath>

namespace gemarkor::daten {

// Tests both coordinates for NaN before formatting either, so (NaN, 4) gives the fixed text alone;
// an infinite coordinate still goes to Format.
QString Punkt::toString() const
{
    using lokalisationsschicht::Format;
    if (std::isnan(m_x) || std::isnan(m_y))
        return lokalisationsschicht::Zahlzeichen::KEINE_ZAHL;
    return QLatin1Char('(') + Format::langerFloat(m_x) + QLatin1Char('|') + Format::langerFloat(m_y)
           + QLatin1Char(')');
}

} // namespace gemarkor::daten
