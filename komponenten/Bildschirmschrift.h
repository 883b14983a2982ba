// The font with which text painted onto another device keeps the size it has on the screen.
#pragma once

#include <QFont>

class QPaintDevice;

namespace komponenten {

// A font's size in points is resolved by the device it is painted on: 12
// points are 16 pixels on a 96 dpi screen and 100 on a 600 dpi printer. A
// painter that paints a widget's layout, in the widget's pixels, onto a
// printer must give the text the size the screen gave it; otherwise every
// text comes out printer-dpi / screen-dpi times too large, anchored where
// the screen laid out the smaller one.
class Bildschirmschrift
{
public:
    Bildschirmschrift() = delete;

    // `schrift` as `bildschirm` measures it (in its pixels), for painting on
    // `ziel`. A font whose size is given in pixels is the same on every device.
    static QFont fuer(const QFont &schrift, const QPaintDevice &bildschirm, const QPaintDevice &ziel);
};

} // namespace komponenten
