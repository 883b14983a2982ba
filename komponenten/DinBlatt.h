// A white panel exactly as large on the screen as an A4 page, with page margins.
#pragma once

#include "komponenten/BorderLayoutPanel.h"

namespace komponenten {

// Content placed with the region operations lies inside the margins.
class DinBlatt : public BorderLayoutPanel
{
    Q_OBJECT

public:
    // Upright A4: 21.0 cm wide, 29.7 cm high.
    static constexpr int DIN_A4_HOCHFORMAT = 0;
    // A4 on its side: 29.7 cm wide, 21.0 cm high.
    static constexpr int DIN_A4_QUERFORMAT = 1;

    // Margins 0, white background, no size set yet.
    explicit DinBlatt(QWidget *parent = nullptr);

    // Fixes the sheet's size (preferred, minimum and maximum alike) to the
    // format at the screen's resolution; any other value changes nothing.
    void setzeFormat(int format);
    // Margins in centimetres; everything placed on the sheet lies inside them.
    void setzeRand(float oben, float rechts, float unten, float links);

    // The margins in screen pixels, as last set by setzeRand.
    int getObenPixel() const { return m_obenPixel; }
    int getRechtsPixel() const { return m_rechtsPixel; }
    int getUntenPixel() const { return m_untenPixel; }
    int getLinksPixel() const { return m_linksPixel; }

    // The screen's resolution in dots per inch, a whole number.
    static int bildschirmAufloesung();
    // Pixels per centimetre at a resolution: aufloesung x 0.39370078 in single
    // precision (the float nearest to 1/2.54), as the whole program measures
    // centimetres on the screen.
    static float pixelProZentimeter(int aufloesung);
    // Centimetres to whole pixels, cut towards zero: at the screen's
    // resolution, or at the given one.
    static int zentimeterZuPixel(double cm);
    static int zentimeterZuPixel(double cm, int aufloesung);
    // The width of an upright A4 sheet in whole screen pixels.
    static float breiteDinA4();

private:
    int m_obenPixel = 0;
    int m_rechtsPixel = 0;
    int m_untenPixel = 0;
    int m_linksPixel = 0;
};

} // namespace komponenten
