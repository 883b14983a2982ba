// Carries a single-precision value into a double through its shortest decimal text.
#include "eingabehilfen/FloatAlsDouble.h"

#include <charconv>
#include <cmath>

namespace eingabehilfen {

double floatAlsDouble(float wert)
{
    if (!std::isfinite(wert))
        return wert;
    char text[64];
    const auto geschrieben = std::to_chars(text, text + sizeof text, wert);
    double ergebnis = 0;
    std::from_chars(text, geschrieben.ptr, ergebnis);
    return ergebnis;
}

} // namespace eingabehilfen
