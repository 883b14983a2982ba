// The text pane of the property view: validity colouring by an input checker, an input help on a triple click, pictures and a percentage pie at its right edge.
#pragma once

#include "komponenten/text/HTMLTextFeld.h"

#include <QColor>
#include <QImage>
#include <QList>

#include <memory>

class QMouseEvent;

namespace eingabehilfen {
class EingabeHilfe;
class EingabePruefer;
} // namespace eingabehilfen

namespace komponenten::text {

class FormelHighlighter;

// An HTMLTextFeld with a background colour of its own, painted under
// everything else: setBackground makes the base's fill transparent and keeps
// the colour here. The cell whose background the base's hook paints is
// (getRowToBePainted(), getColToBePainted()), the column kept by this pane.
//
// The pictures (setIcons) stand in square slots at the right edge, from right
// to left, one pixel apart, each centred in its slot; a slot is 18 pixels wide
// in a pane higher than 20 pixels, else the pane's height less 2. The pie
// (setProzent, -1 = none) is an 11-pixel circle 16 pixels from the right edge
// and 4 from the top, filled in light grey from twelve o'clock counter-clockwise
// over prozent * 3.6 degrees (not clamped). Neither setter repaints. Printing
// leaves out the own background, the pictures and the pie.
class VTextPane : public HTMLTextFeld
{
    Q_OBJECT

public:
    static constexpr QColor NOT_VALID_COLOR{255, 0, 0};
    static constexpr QColor VALID_COLOR{0, 0, 0};

    // A pane that colours the formulas between dollar signs; no checker, no help.
    explicit VTextPane(QWidget *parent = nullptr);
    // A pane with a border (the look's default border around 2 pixels of room),
    // whose text is black while the checker accepts it and red while it does not
    // (black after every change without a checker), whose key presses pass the
    // checker's key filter, and which opens the help on a triple click: a text
    // help's popup under its left edge, any other help's panel in a dialog at the
    // pointer. Nothing is refused or reverted. `hilfeGegeben` is not used.
    VTextPane(bool hilfeGegeben, std::unique_ptr<eingabehilfen::EingabePruefer> pruefer,
              std::shared_ptr<eingabehilfen::EingabeHilfe> hilfe, QWidget *parent = nullptr);
    ~VTextPane() override;

    int getColToBePainted() const override;
    void setColToBePainted(int column) override;
    void setBackground(const QColor &farbe) override;
    void printComponent(QPainter &g) override;

    // A row number kept for the caller; the pane does not read it.
    int getRow() const;
    void setRow(int row);
    // A null image leaves its slot empty.
    void setIcons(const QList<QImage> &icons);
    void setProzent(int prozent);

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    void paintIcons(QPainter &g);
    void paintPercentDiagramm(QPainter &g);
    // The text colour after a change of the text.
    void pruefeEingabe();
    // A click with its count: the third of a series opens the help.
    void geklickt(const QMouseEvent &ereignis, int anzahl);

    std::shared_ptr<eingabehilfen::EingabeHilfe> eingabeHilfe;
    std::unique_ptr<eingabehilfen::EingabePruefer> eingabePruefer;
    QList<QImage> icons;
    int row = -1;
    int col = -1;
    int prozent = -1;
    QColor wahrerBackground{Qt::white};
};

} // namespace komponenten::text
