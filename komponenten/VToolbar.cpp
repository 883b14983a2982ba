// The kit's tool bar: a flow of components from the left, VButtons at 35 x 35.
#include "komponenten/VToolbar.h"

#include "komponenten/Erzeuge.h"
#include "komponenten/FlowLayout.h"
#include "komponenten/VButton.h"

#include <QAction>

namespace komponenten {

// Feeds components into a flow layout in call order; the action overload builds its button first
// and then hands it to the widget overload, which also gives it its current size.
VToolbar::VToolbar(QWidget *parent) : QWidget(parent), m_layout(new FlowLayout(this)) {}

QWidget *VToolbar::add(QWidget *component)
{
    if (auto *knopf = qobject_cast<VButton *>(component)) {
        knopf->setPreferredSize(QSize(KNOPF_GROESSE, KNOPF_GROESSE));
        knopf->resize(KNOPF_GROESSE, KNOPF_GROESSE);
    }
    m_layout->addWidget(component);
    return component;
}

QWidget *VToolbar::addInOriginalSize(QWidget *component)
{
    m_layout->addWidget(component);
    return component;
}

void VToolbar::add(QAction *action)
{
    auto *knopf = erzeuge<VButton>(action, this);
    // Has to follow construction, which took over the action's text; the button then stays without
    // text until the action changes its own.
    knopf->setText(QString());
    knopf->setToolTip(action->text());
    knopf->setPreferredSize(QSize(KNOPF_GROESSE, KNOPF_GROESSE));
    add(knopf);
}

} // namespace komponenten
