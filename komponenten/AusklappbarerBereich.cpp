// A collapsible section: a header with title and minimise button above a content panel.
#include "komponenten/AusklappbarerBereich.h"

#include "gemarkor/Befehl.h"
#include "komponenten/BorderLayout.h"
#include "komponenten/BorderLayoutPanel.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/VButton.h"
#include "lokalisationsschicht/Resource.h"
#include "lokalisationsschicht/Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace komponenten {

using lokalisationsschicht::Rahmen;
using lokalisationsschicht::Resource;
using lokalisationsschicht::Style;

namespace {

// The header: under its border and children it fills 30 vertical bands, each
// one shade lighter than the one before, a 25th of its width wide. The bands
// reach 30 band widths from the left: past the right edge they are clipped,
// below 125 pixels a strip at the right keeps no band, and a header narrower
// than 25 pixels has none at all.
class Kopfleiste : public BorderLayoutPanel
{
public:
    using BorderLayoutPanel::BorderLayoutPanel;

protected:
    // Paints the bands first and leaves the rest to the base class, so that its drawing lies on
    // top of them.
    void paintEvent(QPaintEvent *ereignis) override
    {
        constexpr int BAENDER = 30;
        constexpr int TEILER = 25;
        {
            // The inner block ends this painter before the base class paints, because a widget may
            // have only one active painter at a time.
            QPainter maler(this);
            QColor farbe = Style::TABELLEN_AKTIV_BACKGROUND;
            // Whole-number division: a header 500 wide gets bands of 20, so the 30 bands reach 600
            // and the last five are clipped. At a width of 124 the bands are 4 wide and end at
            // 120.
            const int bandbreite = width() / TEILER;
            for (int i = 0; i < BAENDER; ++i) {
                // Held at 255 because QColor treats a larger channel value as invalid.
                farbe = QColor(std::min(farbe.red() + 1, 255), std::min(farbe.green() + 1, 255),
                               std::min(farbe.blue() + 1, 255));
                maler.fillRect(i * bandbreite, 0, bandbreite, height(), farbe);
            }
        }
        BorderLayoutPanel::paintEvent(ereignis);
    }
};

} // namespace

AusklappbarerBereich::AusklappbarerBereich(QWidget *parent) : AusklappbarerBereich(QString(), parent) {}

// Creates the parts but does not arrange them; aufbauen does that. The arranging asks methods such
// as showButtonDelete and hasAussenabstand, and during this constructor they would answer for this
// class, not for a derived one.
AusklappbarerBereich::AusklappbarerBereich(const QString &title, QWidget *parent)
    : QWidget(parent),
      m_labelTitel(new QLabel(title, this)),
      m_title(title),
      m_panelCenter(new BorderLayoutPanel(this)),
      m_buttonMinimieren(erzeuge<VButton>(Resource::getIconUpKlein().icon(), this)),
      m_buttonDelete(erzeuge<VButton>(Resource::getIconDeleteKlein().icon(), this)),
      m_buttonUp(erzeuge<VButton>(Resource::getIconUpMittel().icon(), this)),
      m_panelButtonsLinks(new BorderLayoutPanel(this)),
      m_panelNorth(new Kopfleiste(this)),
      m_panelTitel(new BorderLayoutPanel(this))
{
    setAutoFillBackground(true);
}

// To be called once, after the object is fully constructed. A second call would connect the
// minimise button again, and one click would then toggle the section twice.
void AusklappbarerBereich::aufbauen()
{
    init();
}

// Stacks the header above the content panel, then fills the header from the inside: title in the
// middle, minimise button at the right, optional buttons at the left.
void AusklappbarerBereich::init()
{
    auto *bereiche = new BorderLayout(this);
    bereiche->setzeWidget(m_panelNorth, BorderLayout::North);
    bereiche->setzeWidget(m_panelCenter, BorderLayout::Center);
    m_panelNorth->addCenter(m_panelTitel);
    m_panelTitel->addCenter(m_labelTitel);
    m_panelNorth->setRahmen(Style::getDefaultBorder());

    auto *knopfPanel = new QWidget;
    auto *fluss = new QHBoxLayout(knopfPanel);
    fluss->setContentsMargins(5, 5, 5, 5);
    fluss->setSpacing(5);
    // The alignment keeps the button at its preferred size instead of letting it stretch with the
    // header.
    fluss->addWidget(m_buttonMinimieren, 0, Qt::AlignCenter);
    m_panelTitel->addEast(knopfPanel);
    connect(m_buttonMinimieren, &QAbstractButton::clicked, this,
            gemarkor::Befehl::slot(&AusklappbarerBereich::umschalten, this));

    // The header shows its bands through title, button and their panels.
    m_buttonMinimieren->removeBorder();
    m_panelTitel->setAutoFillBackground(false);
    m_panelNorth->setAutoFillBackground(false);

    fuegeKnoepfeHinzu();

    // The margin belongs to the section itself, so it surrounds header and content together.
    if (hasAussenabstand())
        setContentsMargins(2, 2, 2, 2);
    m_panelCenter->setRahmen(Rahmen::verbunden({Style::getDefaultBorder(), Rahmen::leer(2, 2, 2, 2)}));
    m_panelTitel->setRahmen(Rahmen::leer(3, 4, 3, 4));
}

// The delete button at the far left, the move-up button right of it, a blank
// between them when both show.
void AusklappbarerBereich::fuegeKnoepfeHinzu()
{
    m_panelButtonsLinks->setAutoFillBackground(false);
    m_panelTitel->addWest(m_panelButtonsLinks);
    // Both answers are taken once, while the section is built; a later change of them shows or
    // hides nothing. A button that is not wanted has to be hidden explicitly, since it is already
    // a child of the section and would otherwise appear outside any layout.
    const bool loeschen = showButtonDelete();
    const bool hoch = showButtonUp();
    if (loeschen)
        zeigeKnopf(m_buttonDelete, &BorderLayoutPanel::addWest, getDeleteText(), &AusklappbarerBereich::onDelete);
    else
        m_buttonDelete->hide();
    if (hoch)
        zeigeKnopf(m_buttonUp, &BorderLayoutPanel::addEast, getUpText(), &AusklappbarerBereich::onUp);
    else
        m_buttonUp->hide();
    if (loeschen && hoch)
        m_panelButtonsLinks->addCenter(new QLabel(QStringLiteral(" ")));
}

// Puts one optional button into the left panel: `platz` chooses the side, and `aktion` is what a
// click runs.
void AusklappbarerBereich::zeigeKnopf(VButton *knopf, void (BorderLayoutPanel::*platz)(QWidget *),
                                      const QString &tipp, void (AusklappbarerBereich::*aktion)())
{
    (m_panelButtonsLinks->*platz)(knopf);
    knopf->setToolTip(tipp);
    connect(knopf, &QAbstractButton::clicked, this, gemarkor::Befehl::slot(aktion, this));
    // Set here and not in fuegeKnoepfeHinzu, so the left panel takes no extra space when it has no
    // button. With two buttons the same border is simply set twice.
    m_panelButtonsLinks->setRahmen(Rahmen::leer(0, 2, 0, 4));
}

// Flips the state first, because visibility and icon are both derived from it. The content is only
// hidden, not destroyed, so its widgets keep their state until the section is opened again.
void AusklappbarerBereich::umschalten()
{
    m_collapsed = !m_collapsed;
    m_panelCenter->setVisible(!m_collapsed);
    m_buttonMinimieren->setzeIcon(
        (m_collapsed ? Resource::getIconPlusKlein() : Resource::getIconUpKlein()).icon());
    // Tells the surrounding layout that the preferred size has changed, so that it can give the
    // freed space away or make room again.
    updateGeometry();
    update();
}

// Like the other add methods, this fills the content panel and not the section's own layout, so
// what is added disappears when the section is collapsed.
void AusklappbarerBereich::addCenter(QWidget *component)
{
    m_panelCenter->addCenter(component);
}

void AusklappbarerBereich::addEast(QWidget *component)
{
    m_panelCenter->addEast(component);
}

void AusklappbarerBereich::addNorth(QWidget *component)
{
    m_panelCenter->addNorth(component);
}

void AusklappbarerBereich::addSouth(QWidget *component)
{
    m_panelCenter->addSouth(component);
}

// The button exists even when showButtonDelete says no; it is then merely hidden.
VButton *AusklappbarerBereich::getButtonDelete() const
{
    return m_buttonDelete;
}

// Read once, as the tooltip, while the section is built, and only if the delete button is shown.
QString AusklappbarerBereich::getDeleteText() const
{
    return QStringLiteral("Dieses Element löschen");
}

BorderLayoutPanel *AusklappbarerBereich::getPanelCenter() const
{
    return m_panelCenter;
}

QString AusklappbarerBereich::getTitle() const
{
    return m_title;
}

QString AusklappbarerBereich::getUpText() const
{
    return QStringLiteral("nach oben verschieben");
}

// Yes by default; init then puts 2 pixels on each side.
bool AusklappbarerBereich::hasAussenabstand() const
{
    return true;
}

// Does nothing by default. It is connected to the delete button only when showButtonDelete gives
// true, as onUp is with showButtonUp.
void AusklappbarerBereich::onDelete() {}

void AusklappbarerBereich::onUp() {}

// Changes field and label together, because getTitle answers from the field and not from the
// label.
void AusklappbarerBereich::setTitle(const QString &title)
{
    m_title = title;
    m_labelTitel->setText(title);
}

// The default is a section without this button. The answer must already be true when aufbauen
// runs; the same holds for showButtonUp.
bool AusklappbarerBereich::showButtonDelete() const
{
    return false;
}

bool AusklappbarerBereich::showButtonHelp() const
{
    return false;
}

bool AusklappbarerBereich::showButtonUp() const
{
    return false;
}

} // namespace komponenten
