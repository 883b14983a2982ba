// The frame of a resizable component: a thin outline and, while focused, eight handles.
#include "komponenten/VergroesserbarerRahmen.h"

#include <QPainter>

namespace komponenten {

// Works out where the handles of a frame lie and uses that one geometry for both painting and hit
// testing, so the drawn handles and the areas that react to the mouse coincide. getCursor asks
// getRectangle in the component's own coordinates, paintBorder with the bounds it is handed, and
// form turns a chosen cursor into Qt's shape. The wrapped component is held by a guarded pointer,
// which becomes null when that component is destroyed.
VergroesserbarerRahmen::VergroesserbarerRahmen(int dist, QWidget *innerComp) : m_dist(dist), m_innerComp(innerComp) {}

QMargins VergroesserbarerRahmen::getBorderInsets(const QWidget *) const
{
    return QMargins(m_dist, m_dist, m_dist, m_dist);
}

bool VergroesserbarerRahmen::isBorderOpaque() const
{
    return false;
}

VergroesserbarerRahmen::Cursor VergroesserbarerRahmen::getCursor(const QWidget *component,
                                                                const QPoint &punkt) const
{
    // Both arrays are read with the same index, so they must keep the same order. On a small frame
    // handles overlap and the earlier one wins: with 8-pixel handles and a width of 12, North
    // covers x 2 to 9 and NorthEast 4 to 11, so (5, 3) resizes.
    for (std::size_t i = 0; i < locations.size(); ++i) {
        if (getRectangle(0, 0, component->width(), component->height(), locations[i]).contains(punkt))
            return cursors[i];
    }
    return Cursor::Move;
}

void VergroesserbarerRahmen::paintBorder(const QWidget *component, QPainter &g, int x, int y, int width,
                                         int height) const
{
    const int d = m_dist;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setBrush(Qt::NoBrush);
    g.setPen(Qt::black);
    // Runs through the middle of the handles: for d = 8 and width 100 the vertical lines stand at
    // x + 4 and x + 96.
    g.drawRect(x + d / 2, y + d / 2, width - d, height - d);
    const bool fokus = component->hasFocus() || (m_innerComp != nullptr && m_innerComp->hasFocus());
    if (fokus) {
        for (Location location : locations) {
            const QRect griff = getRectangle(x, y, width, height, location);
            // drawRect with a one-pixel pen covers one pixel more than the given size, so 7 x 7
            // fills exactly an 8 x 8 handle.
            const QRect flaeche(griff.x(), griff.y(), griff.width() - 1, griff.height() - 1);
            g.fillRect(flaeche, location == NorthEast ? Qt::red : Qt::white);
            g.drawRect(flaeche);
            if (location == NorthEast) {
                const int rechts = griff.x() + griff.width() - 1;
                const int unten = griff.y() + griff.height() - 1;
                g.drawLine(griff.x(), griff.y(), rechts, unten);
                g.drawLine(griff.x(), unten, rechts, griff.y());
            }
        }
    }
    g.restore();
}

QRect VergroesserbarerRahmen::getRectangle(int x, int y, int w, int h, Location location) const
{
    const int d = m_dist;
    switch (location) {
    case North:
        return QRect(x + w / 2 - d / 2, y, d, d);
    case South:
        return QRect(x + w / 2 - d / 2, y + h - d, d, d);
    case West:
        return QRect(x, y + h / 2 - d / 2, d, d);
    case East:
        return QRect(x + w - d, y + h / 2 - d / 2, d, d);
    case NorthWest:
        return QRect(x, y, d, d);
    case NorthEast:
        return QRect(x + w - d, y, d, d);
    case SouthWest:
        return QRect(x, y + h - d, d, d);
    case SouthEast:
        return QRect(x + w - d, y + h - d, d, d);
    }
    // Reached only by a value outside the enumerators; an empty rectangle contains no point.
    return {};
}

Qt::CursorShape VergroesserbarerRahmen::form(Cursor cursor)
{
    switch (cursor) {
    case Cursor::NResize:
    case Cursor::SResize:
        return Qt::SizeVerCursor;
    case Cursor::WResize:
    case Cursor::EResize:
        return Qt::SizeHorCursor;
    case Cursor::NWResize:
    case Cursor::SEResize:
        return Qt::SizeFDiagCursor;
    case Cursor::SWResize:
        return Qt::SizeBDiagCursor;
    case Cursor::Hand:
        return Qt::PointingHandCursor;
    case Cursor::Move:
        break;
    }
    return Qt::SizeAllCursor;
}

} // namespace komponenten
