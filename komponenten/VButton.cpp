// The kit's push button.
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

VButton::VButton(const QIcon &icon, QWidget *parent) : QPushButton(parent), m_anfangsIcon(icon) {}

VButton::VButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void VButton::aufbauen()
{
    if (m_action != nullptr && !m_action->icon().isNull())
        setzeIcon(m_action->icon());
    else if (m_anfangsIcon)
        setzeIcon(*m_anfangsIcon);
}

QAction *VButton::getAction() const
{
    return m_action;
}

void VButton::uebernimmAction()
{
    const QIcon icon = m_action->icon();
    const Actionstand neu{m_action->text(), m_action->toolTip(), m_action->isEnabled(), icon.cacheKey()};
    const bool alles = !m_actionstand.has_value();
    if (alles || neu.text != m_actionstand->text)
        setText(neu.text);
    if (alles || neu.toolTip != m_actionstand->toolTip)
        setToolTip(neu.toolTip);
    if (alles || neu.enabled != m_actionstand->enabled)
        setEnabled(neu.enabled);
    // The constructor's call leaves the icon to aufbauen(): it would reach
    // only this class's setzeIcon.
    if (!alles && neu.icon != m_actionstand->icon)
        setzeIcon(icon);
    m_actionstand = neu;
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
