// Counts the clicks of a multiple click (Qt reports double clicks only).
#pragma once

#include <QPoint>
#include <QtGlobal>
#include <optional>

namespace hilfsklassen {

// A click is a press and a release of the same button without moving further
// than the tolerance between them. A press counts one more than the press
// before it when it uses the same button, comes within the interval after it
// and lies within the tolerance of it; otherwise counting starts again at 1.
// So a triple click gives clicks with the counts 1, 2 and 3.
//
// Qt delivers the second press of a double click as a double-click event:
// hand that to gedrueckt as well.
class Klickzaehler
{
public:
    // The platform's double-click interval and distance (QStyleHints).
    Klickzaehler();
    Klickzaehler(int intervallMs, int toleranzPixel);

    // A press at `zeitMs` (the event's time stamp in milliseconds); answers its count.
    int gedrueckt(Qt::MouseButton knopf, QPoint position, quint64 zeitMs);
    // A release: the count of the click it completes, none when it completes
    // no click (another button, or the mouse moved away: a drag).
    std::optional<int> losgelassen(Qt::MouseButton knopf, QPoint position) const;

private:
    bool nahe(QPoint a, QPoint b) const;

    int m_intervallMs;
    int m_toleranzPixel;
    Qt::MouseButton m_knopf = Qt::NoButton;
    QPoint m_position;
    quint64 m_zeitMs = 0;
    int m_anzahl = 0;
};

} // namespace hilfsklassen
