// Layout that lines its widgets up from the left in rows, without gaps.
#include "komponenten/FlowLayout.h"

#include <algorithm>

namespace komponenten {

FlowLayout::FlowLayout(QWidget *parent) : Listenlayout(parent)
{
    setSpacing(0);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // No direction asks for spare room, so a parent layout need not stretch the flow.
    return {};
}

QSize FlowLayout::mitRaendern(QSize groesse) const
{
    const QMargins raender = contentsMargins();
    return groesse + QSize(raender.left() + raender.right(), raender.top() + raender.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // Widths add up and the tallest widget sets the height: 30x10 beside 50x20 asks for 80x20,
    // plus the margins.
    QSize zeile(0, 0);
    for (const QLayoutItem *eintrag : sichtbare()) {
        const QSize s = eintrag->sizeHint();
        zeile.rwidth() += s.width();
        zeile.setHeight(std::max(zeile.height(), s.height()));
    }
    return mitRaendern(zeile);
}

QSize FlowLayout::minimumSize() const
{
    QSize groesste(0, 0);
    for (const QLayoutItem *eintrag : sichtbare())
        groesste = groesste.expandedTo(eintrag->minimumSize());
    return mitRaendern(groesste);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect innen = rect.marginsRemoved(contentsMargins());
    QList<QLayoutItem *> zeile;
    int x = 0;
    int y = innen.top();
    int zeilenHoehe = 0;

    // Places a row once it is complete, because centring needs the height of its tallest widget:
    // one 10 high in a row of 20 starts 5 below the row's top.
    auto setzeZeile = [&]() {
        int links = innen.left();
        for (QLayoutItem *eintrag : zeile) {
            const QSize s = eintrag->sizeHint();
            eintrag->setGeometry(QRect(QPoint(links, y + (zeilenHoehe - s.height()) / 2), s));
            links += s.width();
        }
    };
    for (QLayoutItem *eintrag : sichtbare()) {
        const QSize s = eintrag->sizeHint();
        // At width 100, widgets of 60 and 40 share a row, since 100 is not more than 100, and a
        // following one of 30 wraps.
        if (x > 0 && x + s.width() > innen.width()) {
            setzeZeile();
            y += zeilenHoehe;
            zeile.clear();
            x = 0;
            zeilenHoehe = 0;
        }
        zeile.append(eintrag);
        x += s.width();
        zeilenHoehe = std::max(zeilenHoehe, s.height());
    }
    // The loop places a row only when the next one opens, so the last is still waiting here.
    setzeZeile();
}

} // namespace komponenten
