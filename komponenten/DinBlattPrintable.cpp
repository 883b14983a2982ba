// Prints one A4 sheet of the kit as one page, at its true size where the paper allows.
#include "komponenten/DinBlattPrintable.h"

#include "komponenten/Bildschirmschrift.h"
#include "komponenten/DinBlatt.h"
#include "komponenten/Selbstmaler.h"

#include <QLayout>
#include <QPainter>
#include <algorithm>

namespace komponenten {

namespace {

constexpr double PUNKTE_JE_ZENTIMETER = 72 / 2.54;

// Points per sheet pixel at true size: the sheet's pixels were measured out
// at the screen's resolution.
double echteGroesse()
{
    return PUNKTE_JE_ZENTIMETER / DinBlatt::pixelProZentimeter(DinBlatt::bildschirmAufloesung());
}

// Paints `widget` and what lies on it as the screen shows them, in the
// widget's pixels: its background, its own painting, then its children in
// their stacking order, each clipped to its rectangle. Qt's own rendering of
// widgets onto a printer (QWidget::render) makes one picture of them; this
// keeps lines and text as drawing.
void maleWieAmBildschirm(QPainter &maler, const QWidget &widget)
{
    // A text changed just before printing is laid out first.
    if (QLayout *anordnung = widget.layout())
        anordnung->activate();
    maler.save();
    maler.setClipRect(widget.rect(), Qt::IntersectClip);
    if (widget.autoFillBackground())
        maler.fillRect(widget.rect(), widget.palette().brush(widget.backgroundRole()));
    if (const auto *selbst = dynamic_cast<const Selbstmaler *>(&widget)) {
        maler.save();
        maler.setPen(widget.palette().color(widget.foregroundRole()));
        maler.setBrush(Qt::NoBrush);
        maler.setFont(Bildschirmschrift::fuer(widget.font(), widget, *maler.device()));
        selbst->male(maler);
        maler.restore();
    } else if (widget.metaObject() != &QWidget::staticMetaObject) {
        // A widget that paints itself in a way the sheet does not know is
        // printed the way Qt prints it: as a picture, with all on it.
        const_cast<QWidget &>(widget).render(&maler, QPoint(), QRegion(), QWidget::DrawChildren);
        maler.restore();
        return;
    }
    for (const QObject *kind : widget.children()) {
        const auto *teil = qobject_cast<const QWidget *>(kind);
        if (teil == nullptr || teil->isHidden() || teil->isWindow())
            continue;
        maler.save();
        maler.translate(teil->pos());
        maleWieAmBildschirm(maler, *teil);
        maler.restore();
    }
    maler.restore();
}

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
    maleWieAmBildschirm(maler, m_blatt);
    maler.restore();
    return SEITE_GEZEICHNET;
}

double DinBlattPrintable::massstab(const QSizeF &druckbereich) const
{
    return std::min({echteGroesse(), druckbereich.width() / m_blatt.width(),
                     druckbereich.height() / m_blatt.height()});
}

double DinBlattPrintable::verkleinerung(const QSizeF &druckbereich) const
{
    return echteGroesse() / massstab(druckbereich);
}

} // namespace komponenten
