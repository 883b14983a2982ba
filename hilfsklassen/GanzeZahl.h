// Turning floating-point values into whole pixels and whole numbers.
#pragma once

#include <QtGlobal>

namespace hilfsklassen {

class GanzeZahl
{
public:
    // Cuts towards zero; values beyond the 32-bit range are held at its
    // bounds and not-a-number gives 0. Every conversion of a computed
    // position or length to whole pixels goes through here, so that huge or
    // undefined coordinates never become undefined behaviour.
    static qint32 abgeschnitten(double wert);

    // a + b, held at the 32-bit bounds instead of overflowing.
    static qint32 summe(qint32 a, qint32 b);

    GanzeZahl() = delete;
};

} // namespace hilfsklassen
