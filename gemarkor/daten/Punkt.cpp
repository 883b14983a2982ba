// A coordinate pair.
#include "gemarkor/daten/Punkt.h"

#include "lokalisationsschicht/Format.h"

namespace gemarkor::daten {

QString Punkt::toString() const
{
    using lokalisationsschicht::Format;
    return QLatin1Char('(') + Format::langerFloat(m_x) + QLatin1Char('|') + Format::langerFloat(m_y)
           + QLatin1Char(')');
}

} // namespace gemarkor::daten
