// One primitive of the scale drawing: a line, a polyline, a filled rectangle or a text.
#pragma once

#include <QColor>
#include <QPolygon>
#include <QSize>
#include <QString>

class QPainter;

namespace gemarkor {

// The drawing is computed as a list of these from the data and the view, and
// the same list is painted on the screen and, through the sheet, on paper.
// All positions are whole pixels of the drawing surface.
struct Zeichenelement
{
    enum class Art { Linie, Linienzug, Rechteck, Text };

    Art art = Art::Linie;
    QColor farbe;
    // Linie: its two ends; Linienzug: its vertices, in order (an open chain);
    // Rechteck: its top left corner; Text: the start of its baseline.
    QPolygon punkte;
    // Rechteck: its width and height (filled).
    QSize groesse;
    // Text: what is written.
    QString text;

    static Zeichenelement linie(QColor farbe, QPoint von, QPoint bis);
    static Zeichenelement linienzug(QColor farbe, QPolygon ecken);
    static Zeichenelement rechteck(QColor farbe, QPoint ecke, QSize groesse);
    static Zeichenelement schrift(QColor farbe, QPoint grundlinie, QString text);

    // Paints this element with the painter's current font.
    void male(QPainter &maler) const;

    friend bool operator==(const Zeichenelement &, const Zeichenelement &) = default;
};

} // namespace gemarkor
