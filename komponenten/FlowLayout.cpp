// Layout that lines its widgets up from the left in rows, without gaps.
#include "komponenten/FlowLayout.h"

#include <algorithm>

namespace komponenten {

FlowLayout::FlowLayout(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

FlowLayout::~FlowLayout()
{
    qDeleteAll(m_eintraege);
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_eintraege.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(m_eintraege.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return m_eintraege.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_eintraege.size())
        return nullptr;
    QLayoutItem *eintrag = m_eintraege.takeAt(index);
    invalidate();
    return eintrag;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

QSize FlowLayout::mitRaendern(QSize groesse) const
{
    const QMargins raender = contentsMargins();
    return groesse + QSize(raender.left() + raender.right(), raender.top() + raender.bottom());
}

QSize FlowLayout::sizeHint() const
{
    QSize zeile(0, 0);
    for (const QLayoutItem *eintrag : m_eintraege) {
        if (eintrag->isEmpty())
            continue;
        const QSize s = eintrag->sizeHint();
        zeile.rwidth() += s.width();
        zeile.setHeight(std::max(zeile.height(), s.height()));
    }
    return mitRaendern(zeile);
}

QSize FlowLayout::minimumSize() const
{
    QSize groesste(0, 0);
    for (const QLayoutItem *eintrag : m_eintraege) {
        if (!eintrag->isEmpty())
            groesste = groesste.expandedTo(eintrag->minimumSize());
    }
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

    auto setzeZeile = [&]() {
        int links = innen.left();
        for (QLayoutItem *eintrag : zeile) {
            const QSize s = eintrag->sizeHint();
            eintrag->setGeometry(QRect(QPoint(links, y + (zeilenHoehe - s.height()) / 2), s));
            links += s.width();
        }
    };
    for (QLayoutItem *eintrag : m_eintraege) {
        if (eintrag->isEmpty())
            continue;
        const QSize s = eintrag->sizeHint();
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
    setzeZeile();
}

} // namespace komponenten
