// Image and window helpers: icons scaled to a box or size, the small 14-pixel image, centring, colour mixing, fonts, tabs.
#pragma once

#include "hilfsklassen/BildIcon.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QTabWidget;
class QWidget;

namespace hilfsklassen {

// Only static members. Sizes are computed as the program has always computed
// them: factors in single precision, truncated toward zero, so a 23 x 23
// picture fitted into 14 becomes 13 x 13. Scaling is smooth. An empty input
// icon passes through the arithmetic and gives an empty result; a result
// whose width or height comes out below 1 is the empty icon as well.
class Funktionen
{
public:
    Funktionen() = delete;

    // Edge length of small icons and of the small image.
    static constexpr int GROESSE_KLEINES_ICON = 14;

    // Font styles for setSchriftart; FETT | KURSIV for both.
    enum Schriftstil { NORMAL = 0, FETT = 1, KURSIV = 2 };

    // Scales so that the larger side becomes `size`; the other side follows
    // from the aspect ratio. No border is added: square only for square input.
    static BildIcon imageIconToQuadrat(const BildIcon &icon, int size);
    static BildIcon erzeugeKleinenIcon(const BildIcon &icon);
    // A 14 x 14 image with alpha: the icon fitted into 14 and drawn at the top
    // left, the rest transparent (fully transparent for an empty icon).
    static QImage erzeugeKleinesImage(const BildIcon &icon);
    // Scales to width x height; a negative width or height follows from the
    // other side and the aspect ratio.
    static BildIcon imageIconToSize(const BildIcon &icon, int width, int height);

    // Appends a tab whose icon is scaled to a height of 14.
    static void addTabWithIcon(QTabWidget *tabs, QWidget *component, const QString &title,
                               const BildIcon &icon);
    // A label set as the tab's own widget gets the text and keeps its icon;
    // otherwise the tab's title changes. An index outside the tabs does nothing.
    static void changeTabTitelDontChangeIcon(QTabWidget *tabs, int index, const QString &title);

    // A width x height rectangle centred in `outer` (halves truncated toward zero).
    static QRect centerRectangleInOtherRectangle(const QRect &outer, int width, int height);
    // The channel-wise average (truncated), always opaque.
    static QColor mixColors(const QColor &a, const QColor &b);
    // Changes the style (Schriftstil flags) or the point size of a widget's
    // font and keeps the other; nothing for nullptr.
    static void setSchriftart(QWidget *component, int style);
    static void setSchriftgroesse(QWidget *component, int size);
    // Moves the window 10 pixels above and left of (x, y), first pulled back
    // so that it would not reach past the primary screen's right and bottom edges.
    static void windowUnterMaus(int x, int y, QWidget *window);

private:
    static BildIcon skaliert(const BildIcon &icon, int width, int height);
};

} // namespace hilfsklassen
