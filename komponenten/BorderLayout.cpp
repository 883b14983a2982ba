// Layout with five named regions and no gaps.
#include "komponenten/BorderLayout.h"

#include <QWidget>

#include <algorithm>

namespace komponenten {

namespace {

// A region counts as taken only when its item is not empty. A QWidgetItem reports itself empty
// while its widget is hidden, so hidden widgets get no room in the size sums and in setGeometry,
// yet they keep their region and still count in count().
bool belegt(const QLayoutItem *eintrag)
{
    return eintrag != nullptr && !eintrag->isEmpty();
}

} // namespace

BorderLayout::BorderLayout(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

BorderLayout::~BorderLayout()
{
    // The layout owns its items but not the widgets behind them: deleting a QWidgetItem leaves its
    // widget alive with its parent.
    for (QLayoutItem *eintrag : m_eintraege)
        delete eintrag;
}

QWidget *BorderLayout::setzeWidget(QWidget *widget, Region region)
{
    QWidget *vorher = widgetIn(region);
    // Placing the same widget again ends here, before its item is deleted; so does passing nullptr
    // for an empty region.
    if (vorher == widget)
        return nullptr;
    // A widget that moves from one region to another loses its old item first, so it never has two
    // items here and addChildWidget below does not find it still managed by this layout.
    for (QLayoutItem *&eintrag : m_eintraege) {
        if (eintrag != nullptr && eintrag->widget() == widget) {
            delete eintrag;
            eintrag = nullptr;
        }
    }
    delete m_eintraege[region];
    m_eintraege[region] = nullptr;
    if (widget != nullptr) {
        addChildWidget(widget);
        m_eintraege[region] = new QWidgetItem(widget);
    }
    invalidate();
    return vorher;
}

QWidget *BorderLayout::widgetIn(Region region) const
{
    return m_eintraege[region] != nullptr ? m_eintraege[region]->widget() : nullptr;
}

void BorderLayout::addItem(QLayoutItem *item)
{
    // The layout takes ownership of the item; whatever item held the centre before is deleted,
    // while its widget is neither hidden nor returned.
    delete m_eintraege[Center];
    m_eintraege[Center] = item;
    invalidate();
}

// Translates Qt's gapless index into a region by counting down over the filled slots. With only
// North (2) and West (4) filled, index 0 gives 2, index 1 gives 4, and index 2 or a negative one
// gives -1.
int BorderLayout::indexDesEintrags(int index) const
{
    for (int region = 0; region < int(m_eintraege.size()); ++region) {
        if (m_eintraege[region] != nullptr && index-- == 0)
            return region;
    }
    return -1;
}

int BorderLayout::count() const
{
    return int(std::count_if(m_eintraege.begin(), m_eintraege.end(),
                             [](const QLayoutItem *e) { return e != nullptr; }));
}

QLayoutItem *BorderLayout::itemAt(int index) const
{
    const int region = indexDesEintrags(index);
    return region < 0 ? nullptr : m_eintraege[region];
}

QLayoutItem *BorderLayout::takeAt(int index)
{
    const int region = indexDesEintrags(index);
    if (region < 0)
        return nullptr;
    // Ownership passes to the caller. The slot is cleared without deleting the item, and later
    // items move down by one index.
    QLayoutItem *eintrag = m_eintraege[region];
    m_eintraege[region] = nullptr;
    invalidate();
    return eintrag;
}

// East, centre and west side by side; north and south above and below them.
QSize BorderLayout::gesamtGroesse(QSize (QLayoutItem::*groesse)() const) const
{
    // With West 50x100, Center 200x150 and North 300x20, the middle row needs 250x150; North
    // widens that to 300 and adds its height, giving 300x170 before the margins.
    QSize summe(0, 0);
    for (Region region : {East, West, Center}) {
        if (belegt(m_eintraege[region])) {
            const QSize s = (m_eintraege[region]->*groesse)();
            summe.rwidth() += s.width();
            summe.setHeight(std::max(summe.height(), s.height()));
        }
    }
    for (Region region : {North, South}) {
        if (belegt(m_eintraege[region])) {
            const QSize s = (m_eintraege[region]->*groesse)();
            summe.setWidth(std::max(summe.width(), s.width()));
            summe.rheight() += s.height();
        }
    }
    const QMargins raender = contentsMargins();
    return summe + QSize(raender.left() + raender.right(), raender.top() + raender.bottom());
}

QSize BorderLayout::sizeHint() const
{
    return gesamtGroesse(&QLayoutItem::sizeHint);
}

QSize BorderLayout::minimumSize() const
{
    return gesamtGroesse(&QLayoutItem::minimumSize);
}

void BorderLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect innen = rect.marginsRemoved(contentsMargins());
    int oben = innen.top();
    // Lower and right edges are kept exclusive, as start plus length, because QRect::bottom() and
    // right() lie one pixel short of that. Heights and widths then follow by plain subtraction.
    int unten = innen.top() + innen.height();
    int links = innen.left();
    int rechts = innen.left() + innen.width();
    const int breite = std::max(0, innen.width());

    auto hoeheBeiBreite = [breite](QLayoutItem *eintrag) {
        return eintrag->hasHeightForWidth() ? eintrag->heightForWidth(breite)
                                            : eintrag->sizeHint().height();
    };
    if (QLayoutItem *nord = m_eintraege[North]; belegt(nord)) {
        const int h = hoeheBeiBreite(nord);
        nord->setGeometry(QRect(links, oben, breite, h));
        oben += h;
    }
    if (QLayoutItem *sued = m_eintraege[South]; belegt(sued)) {
        const int h = hoeheBeiBreite(sued);
        sued->setGeometry(QRect(links, unten - h, breite, h));
        unten -= h;
    }
    // North and south must be placed first, as they decide this height. In a space 100 high with
    // both 60 high, oben is 60 and unten 40, so the height is cut to 0 instead of going negative.
    const int mittelHoehe = std::max(0, unten - oben);
    if (QLayoutItem *ost = m_eintraege[East]; belegt(ost)) {
        const int w = ost->sizeHint().width();
        ost->setGeometry(QRect(rechts - w, oben, w, mittelHoehe));
        rechts -= w;
    }
    if (QLayoutItem *west = m_eintraege[West]; belegt(west)) {
        const int w = west->sizeHint().width();
        west->setGeometry(QRect(links, oben, w, mittelHoehe));
        links += w;
    }
    if (QLayoutItem *mitte = m_eintraege[Center]; belegt(mitte))
        mitte->setGeometry(QRect(links, oben, std::max(0, rechts - links), mittelHoehe));
}

} // namespace komponenten
