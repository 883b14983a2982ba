// The font with which text painted onto another device keeps the size it has on the screen.
#include "komponenten/Bildschirmschrift.h"

#include <QPaintDevice>

namespace komponenten {

QFont Bildschirmschrift::fuer(const QFont &schrift, const QPaintDevice &bildschirm, const QPaintDevice &ziel)
{
    if (schrift.pointSizeF() <= 0 || bildschirm.logicalDpiY() == ziel.logicalDpiY())
        return schrift;
    QFont angepasst = schrift;
    angepasst.setPointSizeF(schrift.pointSizeF() * bildschirm.logicalDpiY() / ziel.logicalDpiY());
    return angepasst;
}

} // namespace komponenten
