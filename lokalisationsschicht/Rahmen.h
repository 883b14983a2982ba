// A border of the look: layers of empty room and coloured bands around a component's content.
#pragma once

#include <QColor>
#include <QMargins>
#include <QRect>

#include <initializer_list>
#include <optional>
#include <vector>

class QPainter;

namespace lokalisationsschicht {

// Qt has no border objects; the kit's components take their insets from
// innenabstand() (for example as contents margins) and paint the border with
// zeichne(). A border never changes once built.
class Rahmen
{
public:
    // One layer, from the outside in: its width on each side and, unless it
    // is empty room, the colour that fills that width.
    struct Schicht
    {
        QMargins breiten;
        std::optional<QColor> farbe;
    };

    // Empty room of the given widths.
    static Rahmen leer(int oben, int links, int unten, int rechts);
    // A line of `dicke` pixels on all four sides.
    static Rahmen linie(const QColor &farbe, int dicke);
    // Bands of the given widths filled with one colour.
    static Rahmen matte(int oben, int links, int unten, int rechts, const QColor &farbe);
    // The layers of the given borders, the first outermost.
    static Rahmen verbunden(std::initializer_list<Rahmen> vonAussenNachInnen);

    const std::vector<Schicht> &schichten() const { return m_schichten; }
    // The room all layers together take on each side.
    QMargins innenabstand() const;
    // Paints the coloured layers inside `flaeche`, the component's whole area.
    void zeichne(QPainter &maler, const QRect &flaeche) const;

private:
    std::vector<Schicht> m_schichten;
};

} // namespace lokalisationsschicht
