#include "komponenten/VButton.h"

namespace komponenten {

namespace {

// An icon made from a picture reports the picture's size; an empty icon none.
std::optional<QSize> eigeneGroesse(const QIcon &icon)
{
    const QList<QSize> groessen = icon.availableSizes();
    if (groessen.isEmpty())
        return std::nullopt;
    return groessen.first();
}

} // namespace

VButton::VButton(QWidget *parent) : QPushButton(parent) {}

VButton::VButton(QAction *action, QWidget *parent) : QPushButton(parent), m_action(action)
{
    uebernimmAction();
    connect(action, &QAction::changed, this, &VButton::uebernimmAction);
    connect(this, &QAbstractButton::clicked, action, &QAction::trigger);
}

VButton::VButton(const QIcon &icon, QWidget *parent) : QPushButton(parent)
{
    setzeIcon(icon);
}

VButton::VButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

QAction *VButton::getAction() const
{
    return m_action;
}

void VButton::uebernimmAction()
{
    setText(m_action->text());
    setToolTip(m_action->toolTip());
    setEnabled(m_action->isEnabled());
    setzeIcon(m_action->icon());
}

void VButton::setzeIcon(const QIcon &icon)
{
    setIcon(icon);
    if (const std::optional<QSize> groesse = eigeneGroesse(icon))
        setIconSize(*groesse);
}

void VButton::removeBorder()
{
    setFlat(true);
    setAttribute(Qt::WA_Hover);
    setStyleSheet(QStringLiteral("QPushButton { border: 2px solid transparent; background: transparent;"
                                 " outline: none; }"
                                 "QPushButton:hover { background: palette(midlight); }"));
}

void VButton::setPreferredSize(const QSize &groesse)
{
    m_bevorzugteGroesse = groesse;
    updateGeometry();
}

QSize VButton::sizeHint() const
{
    return m_bevorzugteGroesse.value_or(QPushButton::sizeHint());
}

QSize VButton::minimumSizeHint() const
{
    return m_bevorzugteGroesse.value_or(QPushButton::minimumSizeHint());
}

} // namespace komponenten
