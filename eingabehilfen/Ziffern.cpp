// Strict reading of a run of decimal digits.
#include "eingabehilfen/Ziffern.h"

namespace eingabehilfen {

std::optional<qint64> ziffernWert(QStringView text)
{
    constexpr qint64 grenze = qint64(1) << 31;
    if (text.isEmpty())
        return std::nullopt;
    qint64 wert = 0;
    for (QChar zeichen : text) {
        if (!zeichen.isDigit())
            return std::nullopt;
        wert = wert * 10 + zeichen.digitValue();
        if (wert > grenze)
            return std::nullopt;
    }
    return wert;
}

} // namespace eingabehilfen
