// Prints one A4 sheet of the kit as one page, at its true size where the paper allows.
#pragma once

#include "komponenten/Seitenmaler.h"

namespace komponenten {

class DinBlatt;

// The sheet is printed with everything on it, at the top left corner of the
// printable area: at its true size (1 cm on the sheet is 1 cm on paper), or
// scaled down, keeping its proportions, when the printable area is smaller.
// The printable does not turn the sheet to the page's orientation.
//
// What lies on the sheet is painted as the screen shows it, as drawing, not
// as a picture: backgrounds, widgets that paint themselves (Selbstmaler, such
// as the kit's panels and Beschriftung) and plain widgets; their texts keep
// the size the screen gives them, at the paper's scale. Any other widget is
// printed as Qt prints widgets, as a picture of it at the printer's resolution.
class DinBlattPrintable : public Seitenmaler
{
public:
    // Refers to the sheet, which must outlive the printable.
    explicit DinBlattPrintable(DinBlatt &blatt);

    // Page 0 is the sheet; there is no further page.
    int zeichneSeite(QPainter &maler, const QRectF &druckbereich, int seite) override;

    // Points per sheet pixel: the true size, or smaller so that the whole
    // sheet fits into an area of that size in points.
    double massstab(const QSizeF &druckbereich) const;
    // How many times smaller than its true size the sheet is printed on an
    // area of that size: 1 where it fits whole.
    double verkleinerung(const QSizeF &druckbereich) const;

private:
    DinBlatt &m_blatt;
};

} // namespace komponenten
