// Dialog whose content is a five-region panel, with an optional side picture and background.
#include "komponenten/BorderLayoutedDialog.h"

#include "komponenten/BorderLayout.h"
#include "komponenten/BorderLayoutPanel.h"

#include <QLabel>
#include <QPixmap>

namespace komponenten {

namespace {

// Changes only the widget's background role in a copy of its palette; the colour shows only if the
// widget also fills its background.
void setzeHintergrund(QWidget *widget, const QColor &farbe)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), farbe);
    widget->setPalette(palette);
}

} // namespace

BorderLayoutedDialog::BorderLayoutedDialog() : m_panelCenter(new BorderLayoutPanel)
{
    // This becomes the dialog's own layout, which aufbauen() relies on for its cast. Placing the
    // panel, created without a parent, makes it the dialog's child.
    auto *inhalt = new BorderLayout(this);
    inhalt->setzeWidget(m_panelCenter, BorderLayout::Center);
}

// The hooks are asked here because a virtual call from the constructor would reach this class's
// versions, not those of a derived dialog.
void BorderLayoutedDialog::aufbauen()
{
    const std::optional<QColor> hintergrund = getBackgroundColor();
    if (const std::optional<hilfsklassen::BildIcon> icon = getIconEast()) {
        auto *bild = new QLabel;
        bild->setPixmap(QPixmap::fromImage(icon->bild()));
        bild->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        bild->setContentsMargins(5, 5, 5, 5);
        if (hintergrund) {
            // A QLabel does not fill its background by default, so the colour would otherwise not
            // appear around the picture.
            bild->setAutoFillBackground(true);
            setzeHintergrund(bild, *hintergrund);
        }
        // The picture goes into the dialog's layout, not the panel's, so it stands beside all five
        // content regions and leaves the panel's west free for addWest.
        static_cast<BorderLayout *>(layout())->setzeWidget(bild, BorderLayout::West);
    }
    m_panelCenter->setAutoFillBackground(true);
    if (hintergrund)
        setzeHintergrund(m_panelCenter, *hintergrund);
}

void BorderLayoutedDialog::addCenter(QWidget *component)
{
    m_panelCenter->addCenter(component);
}

void BorderLayoutedDialog::addEast(QWidget *component)
{
    m_panelCenter->addEast(component);
}

void BorderLayoutedDialog::addNorth(QWidget *component)
{
    m_panelCenter->addNorth(component);
}

void BorderLayoutedDialog::addSouth(QWidget *component)
{
    m_panelCenter->addSouth(component);
}

void BorderLayoutedDialog::addWest(QWidget *component)
{
    m_panelCenter->addWest(component);
}

std::optional<hilfsklassen::BildIcon> BorderLayoutedDialog::getIconEast() const
{
    return std::nullopt;
}

std::optional<QColor> BorderLayoutedDialog::getBackgroundColor() const
{
    // Without a colour the picture label stays unfilled and the content panel keeps the background
    // of its palette.
    return std::nullopt;
}

} // namespace komponenten
