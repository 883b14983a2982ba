// The small percentage pie of table cells and text panes.
#pragma once

class QPainter;
class QRect;

namespace komponenten {

// In light grey: the pie filled from twelve o'clock counter-clockwise over
// (int)(prozent * 3.6) degrees (not clamped: more than 100 goes round again,
// less than 0 turns clockwise), then the circle's outline. `kreis` is the
// circle's box. The painter's pen and brush are left as they were.
void maleProzentdiagramm(QPainter &g, const QRect &kreis, int prozent);

} // namespace komponenten
