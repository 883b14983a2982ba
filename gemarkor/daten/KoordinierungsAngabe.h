// One offset reading of a measuring line.
#pragma once

#include "gemarkor/daten/Text.h"

namespace gemarkor::daten {

// The drawing places a reading by its own two point names, not by those of
// the line that holds it.
class KoordinierungsAngabe
{
public:
    static constexpr qint64 KLASSENVERSION = 6085806412355909721LL;

    KoordinierungsAngabe() = default;
    KoordinierungsAngabe(double x, double y) : m_x(x), m_y(y) {}

    // Distance along the line, from its start point.
    double getX() const { return m_x; }
    void setX(double x) { m_x = x; }
    // Offset perpendicular to the line.
    double getY() const { return m_y; }
    void setY(double y) { m_y = y; }
    const Text &getStartpunkt() const { return m_startpunkt; }
    void setStartpunkt(Text startpunkt) { m_startpunkt = std::move(startpunkt); }
    const Text &getEndpunkt() const { return m_endpunkt; }
    void setEndpunkt(Text endpunkt) { m_endpunkt = std::move(endpunkt); }

private:
    double m_x = 0;
    double m_y = 0;
    Text m_startpunkt;
    Text m_endpunkt;
};

} // namespace gemarkor::daten
