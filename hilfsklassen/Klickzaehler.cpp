// Counts the clicks of a multiple click (Qt reports double clicks only).
#include "hilfsklassen/Klickzaehler.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace hilfsklassen {

Klickzaehler::Klickzaehler()
    : Klickzaehler(QGuiApplication::styleHints()->mouseDoubleClickInterval(),
                   QGuiApplication::styleHints()->mouseDoubleClickDistance())
{
}

Klickzaehler::Klickzaehler(int intervallMs, int toleranzPixel)
    : m_intervallMs(intervallMs), m_toleranzPixel(toleranzPixel)
{
}

int Klickzaehler::gedrueckt(Qt::MouseButton knopf, QPoint position, quint64 zeitMs)
{
    // The times are unsigned, so an earlier time stamp must be ruled out before the subtraction,
    // which would otherwise wrap to a huge number.
    const bool fortgesetzt = m_anzahl > 0 && knopf == m_knopf && zeitMs >= m_zeitMs
        && zeitMs - m_zeitMs <= quint64(m_intervallMs) && nahe(position, m_position);
    m_anzahl = fortgesetzt ? m_anzahl + 1 : 1;
    // Each press becomes the reference for the next one, even when it restarts the count; interval
    // and distance are measured from the last press, not the first.
    m_knopf = knopf;
    m_position = position;
    m_zeitMs = zeitMs;
    return m_anzahl;
}

// Leaves the count as it is, so the next press can still continue the series.
std::optional<int> Klickzaehler::losgelassen(Qt::MouseButton knopf, QPoint position) const
{
    if (m_anzahl == 0 || knopf != m_knopf || !nahe(position, m_position))
        return std::nullopt;
    return m_anzahl;
}

bool Klickzaehler::nahe(QPoint a, QPoint b) const
{
    // Checked per axis, and in 64 bits so that the difference of far apart coordinates cannot
    // overflow.
    return qAbs(qint64(a.x()) - b.x()) <= m_toleranzPixel
        && qAbs(qint64(a.y()) - b.y()) <= m_toleranzPixel;
}

} // namespace hilfsklassen
