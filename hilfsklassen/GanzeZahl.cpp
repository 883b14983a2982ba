// Turning floating-point values into whole pixels and whole numbers.
#include "hilfsklassen/GanzeZahl.h"

#include <cmath>
#include <limits>

namespace hilfsklassen {

qint32 GanzeZahl::abgeschnitten(double wert)
{
    // Not-a-number fails both comparisons below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(wert))
        return 0;
    // A double holds both 32-bit bounds exactly, so the comparisons are not blurred by rounding.
    constexpr double kleinste = std::numeric_limits<qint32>::min();
    constexpr double groesste = std::numeric_limits<qint32>::max();
    if (wert <= kleinste)
        return std::numeric_limits<qint32>::min();
    if (wert >= groesste)
        return std::numeric_limits<qint32>::max();
    return static_cast<qint32>(wert);
}

qint32 GanzeZahl::summe(qint32 a, qint32 b)
{
    // The sum of two 32-bit numbers is exact in a double: 2147483647 + 1 is held at 2147483647.
    return abgeschnitten(double(a) + double(b));
}

} // namespace hilfsklassen
