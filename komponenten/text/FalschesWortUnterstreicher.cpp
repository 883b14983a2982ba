// Paints the zigzag underline under a word that the spell checker does not know.
#include "komponenten/text/FalschesWortUnterstreicher.h"

#include "komponenten/text/HTMLTextFeld.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace komponenten::text {

namespace {

// One dotted line of 1-pixel dots, `abstand` apart, from `erstes` up to the right
// end of `bereich` (exclusive).
void gepunkteteLinie(QPainter &g, const QRect &bereich, int y, int erstes, int abstand)
{
    for (int x = erstes; x < bereich.x() + bereich.width(); x += abstand)
        g.drawPoint(x, y);
}

} // namespace

FalschesWortUnterstreicher::FalschesWortUnterstreicher(const QColor &color) : color(color) {}

void FalschesWortUnterstreicher::paintLayer(QPainter &g, const QRect &bereich,
                                            const HTMLTextFeld &feld) const
{
    const QColor farbe = color.isValid() ? color : feld.palette().highlight().color();
    const int grundlinie = bereich.y() + bereich.height() - QFontMetrics(feld.font()).descent();
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(farbe, 1));
    gepunkteteLinie(g, bereich, grundlinie + 3, bereich.x(), 4);
    gepunkteteLinie(g, bereich, grundlinie + 2, bereich.x() + 1, 2);
    gepunkteteLinie(g, bereich, grundlinie + 1, bereich.x() + 2, 4);
    g.restore();
}

} // namespace komponenten::text
