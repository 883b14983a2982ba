// The frame of a resizable component: a thin outline and, while focused, eight handles.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>

class QPainter;

namespace komponenten {

// The handles lie on the frame's edge, each `dist` pixels square: four at the
// corners and four at the middles of the sides. The north-east one is the
// delete handle. The wrapped component sits `dist` pixels inside the edges.
class VergroesserbarerRahmen
{
public:
    // What a press at a point of the frame does, named after the mouse cursor
    // it shows: resize towards one side or corner, delete (hand) or move.
    enum class Cursor { NResize, SResize, WResize, EResize, NWResize, Hand, SWResize, SEResize, Move };

    // The handle positions in the order of hit testing, and their cursors.
    enum Location { North, South, West, East, NorthWest, NorthEast, SouthWest, SouthEast };
    static constexpr std::array<Location, 8> locations{North, South, West, East,
                                                       NorthWest, NorthEast, SouthWest, SouthEast};
    static constexpr std::array<Cursor, 8> cursors{Cursor::NResize, Cursor::SResize, Cursor::WResize,
                                                   Cursor::EResize, Cursor::NWResize, Cursor::Hand,
                                                   Cursor::SWResize, Cursor::SEResize};

    VergroesserbarerRahmen(int dist, QWidget *innerComp);

    // `dist` on all four sides.
    QMargins getBorderInsets(const QWidget *component) const;
    bool isBorderOpaque() const;
    // The cursor for a point of `component` (in its own coordinates): the
    // first handle in the order of `locations` that holds the point, else move.
    Cursor getCursor(const QWidget *component, const QPoint &punkt) const;
    // The outline; the handles only while `component` or the wrapped
    // component has the keyboard focus.
    void paintBorder(const QWidget *component, QPainter &g, int x, int y, int width, int height) const;

    // The handle at `location` of a frame with the given bounds.
    QRect getRectangle(int x, int y, int w, int h, Location location) const;
    // The mouse cursor Qt shows for a cursor of the frame.
    static Qt::CursorShape form(Cursor cursor);

private:
    int m_dist;
    QPointer<QWidget> m_innerComp;
};

} // namespace komponenten
