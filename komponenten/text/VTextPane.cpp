// The text pane of the property view: validity colouring by an input checker, an input help on a triple click, pictures and a percentage pie at its right edge.
#include "komponenten/text/VTextPane.h"

#include "eingabehilfen/EingabeBlocker.h"
#include "eingabehilfen/EingabeHilfeFenster.h"
#include "eingabehilfen/EingabeHilfeText.h"
#include "eingabehilfen/EingabePruefer.h"
#include "komponenten/Klickfilter.h"
#include "komponenten/Prozentdiagramm.h"
#include "komponenten/text/FormelHighlighter.h"
#include "komponenten/text/Textaenderungen.h"
#include "lokalisationsschicht/Style.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace komponenten::text {

namespace {

// Paints in layers: the pane's own background, then the base's text, then pictures and pie on top.
// setIcons and setProzent only store values for the next paint, while setBackground also requests
// one. In a pane built with the second constructor, a text change leads to pruefeEingabe, which
// sets the text colour, and clicks on the viewport reach geklickt with their count.
constexpr int ICON_SLOT = 18;
constexpr int DIAGRAMM_RECHTS = 16;
constexpr int DIAGRAMM_OBEN = 4;
constexpr int DIAGRAMM_GROESSE = 11;

} // namespace

VTextPane::VTextPane(QWidget *parent) : HTMLTextFeld(parent)
{
    new FormelHighlighter(*document(), FormelHighlighter::Art::Einfaerben);
}

VTextPane::VTextPane(bool, std::unique_ptr<eingabehilfen::EingabePruefer> pruefer,
                     std::shared_ptr<eingabehilfen::EingabeHilfe> hilfe, QWidget *parent)
    : HTMLTextFeld(parent), eingabeHilfe(std::move(hilfe)), eingabePruefer(std::move(pruefer))
{
    setBorder(lokalisationsschicht::Rahmen::verbunden(
        {lokalisationsschicht::Style::getDefaultBorder(), lokalisationsschicht::Rahmen::leer(2, 2, 2, 2)}));
    connect(new Klickfilter(*viewport()), &Klickfilter::geklickt, this, &VTextPane::geklickt);
    connect(new Textaenderungen(*document()), &Textaenderungen::textGeaendert, this, &VTextPane::pruefeEingabe);
    // Tests the member, because the parameter was moved from in the initialiser list and is null
    // here.
    if (eingabePruefer)
        installEventFilter(new eingabehilfen::EingabeBlocker(eingabePruefer->getInputBlocker(), this));
}

// Defaulted here because the header only forward-declares EingabePruefer, and unique_ptr needs the
// complete type to delete it.
VTextPane::~VTextPane() = default;

int VTextPane::getColToBePainted() const
{
    return col;
}

void VTextPane::setColToBePainted(int column)
{
    col = column;
}

int VTextPane::getRow() const
{
    return row;
}

void VTextPane::setRow(int neueRow)
{
    row = neueRow;
}

void VTextPane::setIcons(const QList<QImage> &neueIcons)
{
    icons = neueIcons;
}

void VTextPane::setProzent(int neuesProzent)
{
    prozent = neuesProzent;
}

void VTextPane::setBackground(const QColor &farbe)
{
    // Comes before the early return, so the base becomes transparent even when the colour is
    // already the stored one, as with white on a new pane.
    HTMLTextFeld::setBackground(QColor(0, 0, 0, 0));
    if (farbe == wahrerBackground)
        return;
    wahrerBackground = farbe;
    viewport()->update();
}

void VTextPane::pruefeEingabe()
{
    const bool gueltig = !eingabePruefer || eingabePruefer->parseInput(getText()).has_value();
    QPalette farben = palette();
    farben.setColor(QPalette::Text, gueltig ? VALID_COLOR : NOT_VALID_COLOR);
    setPalette(farben);
}

void VTextPane::geklickt(const QMouseEvent &ereignis, int anzahl)
{
    // Exactly 3, so a higher count in a longer series does not open the help again.
    if (anzahl != 3 || !eingabeHilfe)
        return;
    if (auto *textHilfe = dynamic_cast<eingabehilfen::EingabeHilfeText *>(eingabeHilfe.get())) {
        eingabehilfen::EingabeHilfeFenster::zeigePopup(textHilfe->getPopup(this), eingabeHilfe, *this,
                                                      mapToGlobal(QPoint(0, height())));
        return;
    }
    eingabehilfen::EingabeHilfeFenster::zeigeFelddialog(eingabeHilfe, this, ereignis.globalPosition().toPoint(),
                                                       screen()->geometry());
}

void VTextPane::paintEvent(QPaintEvent *ereignis)
{
    {
        // The block ends this painter before the base paints: Qt allows only one active painter on
        // a widget at a time.
        QPainter g(viewport());
        g.fillRect(QRect(0, 0, width(), height()), wahrerBackground);
    }
    HTMLTextFeld::paintEvent(ereignis);
    QPainter g(viewport());
    paintIcons(g);
    if (prozent != -1)
        paintPercentDiagramm(g);
}

void VTextPane::printComponent(QPainter &g)
{
    maleHintergrund(g);
    HTMLTextFeld::printComponent(g);
}

void VTextPane::paintIcons(QPainter &g)
{
    if (icons.isEmpty())
        return;
    // Both branches meet at height 20, which gives 20 - 2 = 18; a height of 15 gives 13.
    const int s = height() > 20 ? ICON_SLOT : height() - 2;
    for (int i = 0; i < icons.size(); ++i) {
        const QImage &bild = icons.at(i);
        if (bild.isNull())
            continue;
        // In a pane 200 wide with s = 18, 16-pixel pictures start at x = 182 and 163, both at y =
        // 2. Pictures are not scaled to the slot.
        g.drawImage(QPoint(width() - s * (i + 1) - i + (s - bild.width()) / 2 - 1, (s - bild.height()) / 2 + 1),
                    bild);
    }
}

void VTextPane::paintPercentDiagramm(QPainter &g)
{
    // The square ends 16 - 11 = 5 pixels before the right edge.
    maleProzentdiagramm(g, QRect(width() - DIAGRAMM_RECHTS, DIAGRAMM_OBEN, DIAGRAMM_GROESSE, DIAGRAMM_GROESSE),
                        prozent);
}

} // namespace komponenten::text
