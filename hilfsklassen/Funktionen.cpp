// Image and window helpers.
#include "hilfsklassen/Funktionen.h"

#include "hilfsklassen/GanzeZahl.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace hilfsklassen {

// All scaling in this class ends here, so this one check turns an empty icon or a side below 1
// into the empty icon. The aspect ratio is ignored because the callers have already worked out
// both sides.
BildIcon Funktionen::skaliert(const BildIcon &icon, int width, int height)
{
    if (icon.istLeer() || width < 1 || height < 1)
        return {};
    return BildIcon(icon.bild().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Fits the picture by its larger side: the factor gives the width, and the truncated width gives
// the height. A 30 x 56 picture fitted into 14 has the factor 0.25, so the width 7.5 becomes 7 and
// the height 56 * 7 / 30 becomes 13, not 14. A very thin picture, such as 1 x 100, gets the width
// 0 and ends as the empty icon.
BildIcon Funktionen::imageIconToQuadrat(const BildIcon &icon, int size)
{
    // An empty icon reports -1 for both sides, never 0, so the divisions below stay defined;
    // skaliert then returns the empty icon.
    const int w = icon.breite();
    const int h = icon.hoehe();
    const float faktor = h >= w ? float(size) / float(h) : float(size) / float(w);
    const float neueBreite = faktor * float(w);
    const qint32 breite = GanzeZahl::abgeschnitten(neueBreite);
    // The height follows from the width in whole numbers, not from the factor.
    const qint32 hoehe = GanzeZahl::abgeschnitten(double(qint64(h) * breite / w));
    return skaliert(icon, breite, hoehe);
}

BildIcon Funktionen::erzeugeKleinenIcon(const BildIcon &icon)
{
    return imageIconToQuadrat(icon, GROESSE_KLEINES_ICON);
}

// The result is 14 x 14 even when the fitted icon is smaller, so callers can rely on its size.
QImage Funktionen::erzeugeKleinesImage(const BildIcon &icon)
{
    QImage bild(GROESSE_KLEINES_ICON, GROESSE_KLEINES_ICON, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without the fill, whatever the icon does not cover would
    // show leftover memory.
    bild.fill(Qt::transparent);
    const BildIcon klein = erzeugeKleinenIcon(icon);
    if (!klein.istLeer()) {
        QPainter maler(&bild);
        maler.drawImage(0, 0, klein.bild());
    }
    return bild;
}

// The side that is given sets the factor for the negative one: a 40 x 20 icon with width -1 and
// height 10 has the factor 0.5 and becomes 20 x 10. With both negative, the width comes out at 0
// or below and the result is the empty icon.
BildIcon Funktionen::imageIconToSize(const BildIcon &icon, int width, int height)
{
    if (width < 0) {
        const float faktor = float(height) / float(icon.hoehe());
        const float breite = float(icon.breite()) * faktor;
        width = GanzeZahl::abgeschnitten(breite);
    }
    // Comes after the width on purpose: by now the width may be a computed one.
    if (height < 0) {
        const float faktor = float(width) / float(icon.breite());
        const float hoehe = float(icon.hoehe()) * faktor;
        height = GanzeZahl::abgeschnitten(hoehe);
    }
    return skaliert(icon, width, height);
}

void Funktionen::addTabWithIcon(QTabWidget *tabs, QWidget *component, const QString &title,
                                const BildIcon &icon)
{
    constexpr int tabIconHoehe = 14; // fixed, not GROESSE_KLEINES_ICON
    // For an empty icon the height of -1 only makes the factor negative; skaliert still gives the
    // empty icon, and the tab is added with its title alone.
    const float faktor = float(tabIconHoehe) / float(icon.hoehe());
    const float breite = float(icon.breite()) * faktor;
    tabs->addTab(component, skaliert(icon, GanzeZahl::abgeschnitten(breite), tabIconHoehe).icon(), title);
}

void Funktionen::changeTabTitelDontChangeIcon(QTabWidget *tabs, int index, const QString &title)
{
    if (index < 0 || index >= tabs->count())
        return;
    // The left side is tried first, and only the first label found is changed. A side without a
    // widget, or with one that is no QLabel, fails the cast and is passed over.
    for (auto seite : {QTabBar::LeftSide, QTabBar::RightSide}) {
        if (auto *label = qobject_cast<QLabel *>(tabs->tabBar()->tabButton(index, seite))) {
            label->setText(title);
            return;
        }
    }
    tabs->setTabText(index, title);
}

// A 30 x 21 rectangle in a 100 x 50 one at (0, 0) lands at (35, 14). One larger than the outer
// rectangle gets a negative offset and sticks out on both sides.
QRect Funktionen::centerRectangleInOtherRectangle(const QRect &outer, int width, int height)
{
    return QRect(outer.x() + (outer.width() - width) / 2, outer.y() + (outer.height() - height) / 2,
                 width, height);
}

QColor Funktionen::mixColors(const QColor &a, const QColor &b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

void Funktionen::setSchriftart(QWidget *component, int style)
{
    if (!component)
        return;
    QFont schrift = component->font();
    // Both flags are written each time, so a missing flag also switches its style off: NORMAL
    // clears bold and italic.
    schrift.setBold(style & FETT);
    schrift.setItalic(style & KURSIV);
    component->setFont(schrift);
}

void Funktionen::setSchriftgroesse(QWidget *component, int size)
{
    if (!component)
        return;
    QFont schrift = component->font();
    schrift.setPointSizeF(size);
    component->setFont(schrift);
}

// Uses the window's size at the time of the call, so give it its final size first. On a screen
// 1920 wide, a window of 400 at x = 1800 is pulled back to 1520 and then moved to 1510.
void Funktionen::windowUnterMaus(int x, int y, QWidget *window)
{
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm || !window)
        return;
    const QSize groesse = bildschirm->size();
    window->move(std::min(x, groesse.width() - window->width()) - 10,
                 std::min(y, groesse.height() - window->height()) - 10);
}

} // namespace hilfsklassen
