// Prints one A4 sheet of the kit as one page, at its true size where the paper allows.
#include "komponenten/DinBlattPrintable.h"

#include "komponenten/DinBlatt.h"

#include <QPainter>
#include <algorithm>

namespace komponenten {

namespace {

constexpr double PUNKTE_JE_ZENTIMETER = 72 / 2.54;

} // namespace

DinBlattPrintable::DinBlattPrintable(DinBlatt &blatt) : m_blatt(blatt)
{
}

int DinBlattPrintable::zeichneSeite(QPainter &maler, const QRectF &druckbereich, int seite)
{
    if (seite > 0)
        return KEINE_SEITE;
    maler.save();
    maler.translate(druckbereich.topLeft());
    maler.setClipRect(QRectF(QPointF(0, 0), druckbereich.size()), Qt::IntersectClip);
    const double s = massstab(druckbereich.size());
    maler.scale(s, s);
    m_blatt.render(&maler, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    maler.restore();
    return SEITE_GEZEICHNET;
}

double DinBlattPrintable::massstab(const QSizeF &druckbereich) const
{
    // The sheet's pixels were measured out at the screen's resolution.
    const double echt = PUNKTE_JE_ZENTIMETER / DinBlatt::pixelProZentimeter(DinBlatt::bildschirmAufloesung());
    return std::min({echt, druckbereich.width() / m_blatt.width(), druckbereich.height() / m_blatt.height()});
}

} // namespace komponenten
