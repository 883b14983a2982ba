// Panel with five named regions.
#include "komponenten/BorderLayoutPanel.h"

#include <QPainter>

namespace komponenten {

// Constructing the layout with the panel as parent installs it as the panel's layout, so the panel
// owns it.
BorderLayoutPanel::BorderLayoutPanel(QWidget *parent) : QWidget(parent), m_layout(new BorderLayout(this))
{
    setAutoFillBackground(true);
}

void BorderLayoutPanel::addCenter(QWidget *component)
{
    platziere(component, BorderLayout::Center);
    m_center = component;
}

void BorderLayoutPanel::addEast(QWidget *component)
{
    platziere(component, BorderLayout::East);
}

void BorderLayoutPanel::addNorth(QWidget *component)
{
    platziere(component, BorderLayout::North);
}

void BorderLayoutPanel::addSouth(QWidget *component)
{
    platziere(component, BorderLayout::South);
}

void BorderLayoutPanel::addWest(QWidget *component)
{
    platziere(component, BorderLayout::West);
}

void BorderLayoutPanel::removeCenter()
{
    // m_center is a QPointer and turns null if the component is destroyed. It still names a
    // component later moved to another region, which is then taken out from there.
    if (m_center == nullptr || m_layout->indexOf(m_center) < 0)
        return;
    m_layout->removeWidget(m_center);
    legeBeiseite(m_center);
}

BorderLayout *BorderLayoutPanel::getLayout() const
{
    return m_layout;
}

void BorderLayoutPanel::setRahmen(const lokalisationsschicht::Rahmen &rahmen)
{
    m_rahmen = rahmen;
    // The layout works inside the contents margins, so the border's room is kept free of the
    // regions while male() paints over the full rectangle.
    setContentsMargins(rahmen.innenabstand());
    update();
}

void BorderLayoutPanel::male(QPainter &maler) const
{
    if (m_rahmen)
        m_rahmen->zeichne(maler, rect());
}

void BorderLayoutPanel::paintEvent(QPaintEvent *)
{
    if (m_rahmen) {
        QPainter maler(this);
        male(maler);
    }
}

void BorderLayoutPanel::platziere(QWidget *component, BorderLayout::Region region)
{
    // Only a component this panel hid itself is shown again; one hidden by its user before being
    // placed stays hidden.
    if (m_beiseite.removeAll(component) > 0)
        component->show();
    if (QWidget *verdraengt = m_layout->setzeWidget(component, region))
        legeBeiseite(verdraengt);
}

// A component the layout no longer places would otherwise stay painted where
// it was last laid out, over its successor.
void BorderLayoutPanel::legeBeiseite(QWidget *component)
{
    // A component that has meanwhile been given another parent is no longer this panel's to hide.
    if (component->parentWidget() != this)
        return;
    component->hide();
    // Entries of destroyed components have become null and are dropped here, so the list does not
    // fill up with them.
    m_beiseite.removeAll(nullptr);
    m_beiseite.append(component);
}

} // namespace komponenten
