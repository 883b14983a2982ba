// The small percentage pie of table cells and text panes.
#include "komponenten/Prozentdiagramm.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace komponenten {

void maleProzentdiagramm(QPainter &g, const QRect &kreis, int prozent)
{
    static const QColor DIAGRAMMFARBE(192, 192, 192);
    g.save();
    g.setPen(Qt::NoPen);
    g.setBrush(DIAGRAMMFARBE);
    g.drawPie(kreis, 90 * 16, static_cast<int>(prozent * 3.6) * 16);
    g.setPen(DIAGRAMMFARBE);
    g.setBrush(Qt::NoBrush);
    g.drawArc(kreis, 0, 360 * 16);
    g.restore();
}

} // namespace komponenten
