// A border of the look: layers of empty room and coloured bands.
#include "lokalisationsschicht/Rahmen.h"

#include <QPainter>

namespace lokalisationsschicht {

Rahmen Rahmen::leer(int oben, int links, int unten, int rechts)
{
    Rahmen rahmen;
    // QMargins takes left, top, right, bottom, so the arguments are reordered; without a colour,
    // zeichne() paints nothing here but still reserves the room.
    rahmen.m_schichten.push_back({QMargins(links, oben, rechts, unten), std::nullopt});
    return rahmen;
}

Rahmen Rahmen::linie(const QColor &farbe, int dicke)
{
    return matte(dicke, dicke, dicke, dicke, farbe);
}

Rahmen Rahmen::matte(int oben, int links, int unten, int rechts, const QColor &farbe)
{
    Rahmen rahmen;
    rahmen.m_schichten.push_back({QMargins(links, oben, rechts, unten), farbe});
    return rahmen;
}

// Flattens the parts in argument order, so an already combined border contributes all its layers;
// an empty list gives zero insets.
Rahmen Rahmen::verbunden(std::initializer_list<Rahmen> vonAussenNachInnen)
{
    Rahmen rahmen;
    for (const Rahmen &teil : vonAussenNachInnen)
        rahmen.m_schichten.insert(rahmen.m_schichten.end(), teil.m_schichten.begin(), teil.m_schichten.end());
    return rahmen;
}

QMargins Rahmen::innenabstand() const
{
    QMargins summe;
    for (const Schicht &schicht : m_schichten)
        summe += schicht.breiten;
    return summe;
}

// Works inwards: with 4 pixels of room and a 1-pixel line on a 100 x 50 area at (0, 0), the line
// is drawn around the 92 x 42 rectangle at (4, 4).
void Rahmen::zeichne(QPainter &maler, const QRect &flaeche) const
{
    QRect aussen = flaeche;
    for (const Schicht &schicht : m_schichten) {
        const QMargins &b = schicht.breiten;
        if (schicht.farbe) {
            // Side bands span only the height between top and bottom bands, so a translucent
            // colour never doubles at the corners.
            const int mitteHoehe = aussen.height() - b.top() - b.bottom();
            // QRect's right() and bottom() name the last pixel inside, hence the + 1.
            const QRect baender[] = {
                QRect(aussen.left(), aussen.top(), aussen.width(), b.top()),
                QRect(aussen.left(), aussen.bottom() + 1 - b.bottom(), aussen.width(), b.bottom()),
                QRect(aussen.left(), aussen.top() + b.top(), b.left(), mitteHoehe),
                QRect(aussen.right() + 1 - b.right(), aussen.top() + b.top(), b.right(), mitteHoehe),
            };
            // A band of no width is left out: a PDF viewer draws an empty
            // filled rectangle as a hairline.
            for (const QRect &band : baender)
                if (!band.isEmpty())
                    maler.fillRect(band, *schicht.farbe);
        }
        // Uncoloured layers must shrink the rectangle too, or later layers would sit too far out.
        aussen = aussen.marginsRemoved(b);
    }
}

} // namespace lokalisationsschicht
