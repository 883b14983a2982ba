// One primitive of the scale drawing: a line, a polyline, a filled rectangle or a text.
#include "gemarkor/Zeichenelement.h"

#include <QPainter>

namespace gemarkor {

Zeichenelement Zeichenelement::linie(QColor farbe, QPoint von, QPoint bis)
{
    return {Art::Linie, farbe, QPolygon({von, bis}), {}, {}};
}

Zeichenelement Zeichenelement::linienzug(QColor farbe, QPolygon ecken)
{
    return {Art::Linienzug, farbe, std::move(ecken), {}, {}};
}

Zeichenelement Zeichenelement::rechteck(QColor farbe, QPoint ecke, QSize groesse)
{
    return {Art::Rechteck, farbe, QPolygon({ecke}), groesse, {}};
}

Zeichenelement Zeichenelement::schrift(QColor farbe, QPoint grundlinie, QString text)
{
    return {Art::Text, farbe, QPolygon({grundlinie}), {}, std::move(text)};
}

void Zeichenelement::male(QPainter &maler) const
{
    maler.setPen(farbe);
    switch (art) {
    case Art::Linie:
        maler.drawLine(punkte.at(0), punkte.at(1));
        break;
    case Art::Linienzug:
        maler.drawPolyline(punkte);
        break;
    case Art::Rechteck:
        // In floating point: a corner held at the largest whole pixel must not
        // overflow when the far corner is worked out.
        maler.fillRect(QRectF(punkte.at(0), QSizeF(groesse)), farbe);
        break;
    case Art::Text:
        maler.drawText(punkte.at(0), text);
        break;
    }
}

} // namespace gemarkor
