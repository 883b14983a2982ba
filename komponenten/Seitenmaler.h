// A printable: paints the pages of one print job when the printer asks for them.
#pragma once

#include <QRectF>

class QPainter;

namespace komponenten {

// The pages of one print job, counted from 0. Seitendrucker asks for page 0,
// 1, 2, ... in increasing order until the answer is KEINE_SEITE, and asks for
// a page once to find out whether it exists before it asks again for the page
// that goes to paper: painting the same page twice must give the same result.
//
// The painter's unit is one point (1/72 inch) and its origin lies at the top
// left corner of the paper; `druckbereich` is the area of the paper that the
// printer can print on, in points, measured from that corner. A page painter
// may leave the painter's state changed, and it may throw std::exception to
// end the job (Seitendrucker reports it).
class Seitenmaler
{
public:
    static constexpr int SEITE_GEZEICHNET = 0;
    static constexpr int KEINE_SEITE = 1;

    virtual ~Seitenmaler() = default;

    // Paints page `seite` and answers SEITE_GEZEICHNET, or paints nothing and
    // answers KEINE_SEITE when the job has no such page.
    virtual int zeichneSeite(QPainter &maler, const QRectF &druckbereich, int seite) = 0;
};

} // namespace komponenten
