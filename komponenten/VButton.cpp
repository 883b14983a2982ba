// The kit's push button.
#include "komponenten/VButton.h"

#include "komponenten/tabelle/MehrzeiligeTabelle.h"
#include "komponenten/text/HTMLTextFeld.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace komponenten {

namespace {

// An icon made from a picture reports the picture's size; an empty icon none.
std::optional<QSize> eigeneGroesse(const QIcon &icon)
{
    const QList<QSize> groessen = icon.availableSizes();
    if (groessen.isEmpty())
        return std::nullopt;
    // The first size stands for an icon that holds several.
    return groessen.first();
}

} // namespace

VButton::VButton(QWidget *parent) : QPushButton(parent) {}

// The action must not be null, as its state is read at once. Afterwards the two are tied both
// ways: changes of the action reach the button, clicks on the button trigger the action.
VButton::VButton(QAction *action, QWidget *parent) : QPushButton(parent), m_action(action)
{
    uebernimmAction();
    connect(action, &QAction::changed, this, &VButton::uebernimmAction);
    connect(this, &QAbstractButton::clicked, action, &QAction::trigger);
}

// The icon is only kept here; aufbauen() sets it.
VButton::VButton(const QIcon &icon, QWidget *parent) : QPushButton(parent), m_anfangsIcon(icon) {}

VButton::VButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void VButton::aufbauen()
{
    // An action's icon comes first. The virtual setzeIcon is called in this phase because a
    // subclass's override can be reached only after construction.
    if (m_action != nullptr && !m_action->icon().isNull())
        setzeIcon(m_action->icon());
    else if (m_anfangsIcon)
        setzeIcon(*m_anfangsIcon);
}

QAction *VButton::getAction() const
{
    return m_action;
}

// The signal QAction::changed does not say what has changed, so the state taken over last is
// compared with the new one and only the differences are passed on. A text set directly on the
// button therefore survives a change of the action's tool tip and is replaced only when the
// action's own text changes.
void VButton::uebernimmAction()
{
    const QIcon icon = m_action->icon();
    // QIcon has no comparison operator, so its cache key stands in for it.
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
    // Stored last, because the comparisons above need the previous state.
    m_actionstand = neu;
}

void VButton::setzeIcon(const QIcon &icon)
{
    setIcon(icon);
    // Without this the style's default icon size would apply; an empty icon leaves the size as it
    // is.
    if (const std::optional<QSize> groesse = eigeneGroesse(icon))
        setIconSize(*groesse);
}

void VButton::removeBorder()
{
    setFlat(true);
    // Has Qt repaint the button when the mouse enters or leaves, so that the hover rule below
    // shows.
    setAttribute(Qt::WA_Hover);
    setStyleSheet(QStringLiteral("QPushButton { border: 2px solid transparent; background: transparent;"
                                 " outline: none; }"
                                 "QPushButton:hover { background: palette(midlight); }"));
}

const lokalisationsschicht::Rahmen &VButton::SELECTED_BORDER()
{
    return text::HTMLTextFeld::SELECTED_BORDER();
}

QMetaType VButton::KNOPF_KLASSE()
{
    return QMetaType::fromType<VButton *>();
}

// Prepares this very button for a cell and returns it, so each call overwrites the text and border
// of the one before. Once a border is set, paintEvent paints through maleZelle.
VButton *VButton::getTableCellRendererComponent(const QTableView *table, const QVariant &value, bool,
                                                bool hasFocus, int, int)
{
    using tabelle::MehrzeiligeTabelle;
    // In any other table, or one without a font size of its own, the button keeps the font it has.
    if (const auto *mehrzeilig = qobject_cast<const MehrzeiligeTabelle *>(table);
        mehrzeilig != nullptr && mehrzeilig->getSchriftGroesse() != MehrzeiligeTabelle::KEINE_SCHRIFTGROESSE) {
        QFont schrift = font();
        schrift.setPointSizeF(mehrzeilig->getSchriftGroesse());
        setFont(schrift);
    }
    // A text field's own border is the look's text-pane border.
    m_zellenRahmen = hasFocus ? SELECTED_BORDER() : text::HTMLTextFeld::DEFAULT_BORDER();
    setText(value.isValid() ? value.toString() : QString());
    return this;
}

// Can be called without a prepared cell; the default border is used then.
void VButton::maleZelle(QPainter &g) const
{
    // The cell's border instead of the look's frame: the colour, icon and text
    // inside the border, then the border.
    const lokalisationsschicht::Rahmen &rahmen = m_zellenRahmen.value_or(text::HTMLTextFeld::DEFAULT_BORDER());
    g.save();
    g.setFont(font());
    g.fillRect(rect(), palette().color(QPalette::Button));
    QStyleOptionButton option;
    initStyleOption(&option);
    // With a border of 2 pixels on each side, a button of 100 x 20 leaves 96 x 16 for icon and
    // text.
    option.rect = rect().marginsRemoved(rahmen.innenabstand());
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &g, this);
    rahmen.zeichne(g, rect());
    g.restore();
}

void VButton::paintEvent(QPaintEvent *ereignis)
{
    if (!m_zellenRahmen) {
        QPushButton::paintEvent(ereignis);
        return;
    }
    QPainter maler(this);
    maleZelle(maler);
}

void VButton::setPreferredSize(const QSize &groesse)
{
    m_bevorzugteGroesse = groesse;
    // Makes the parent layout ask for the size hints again.
    updateGeometry();
}

QSize VButton::sizeHint() const
{
    return m_bevorzugteGroesse.value_or(QPushButton::sizeHint());
}

QSize VButton::minimumSizeHint() const
{
    // The preferred size is the minimum as well, so a layout does not squeeze the button below it.
    return m_bevorzugteGroesse.value_or(QPushButton::minimumSizeHint());
}

} // namespace komponenten
