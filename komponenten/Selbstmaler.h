// A widget that paints its own content onto any painter: the screen and the printed sheet use the same code.
#pragma once

class QPainter;

namespace komponenten {

// The widget's paintEvent opens a painter on the widget and calls male(); a
// print of the sheet the widget lies on (DinBlattPrintable) calls male() with
// a painter onto the printer, set up as a painter opened on the widget starts:
// the origin at the widget's top left corner, one unit one widget pixel, the
// pen in the widget's foreground colour, no brush and the widget's font (at
// the size the screen gives it). The background is not part of male(): it is
// the widget's auto-filled background.
class Selbstmaler
{
public:
    virtual ~Selbstmaler() = default;

    // Paints the widget's content; leaves the painter's state as it found it
    // or changed only where the next caller sets it anew (pen, brush, hints).
    virtual void male(QPainter &maler) const = 0;
};

} // namespace komponenten
