// A coordinate pair.
#pragma once

#include <QString>
#include <QtGlobal>

namespace gemarkor::daten {

class Punkt
{
public:
    static constexpr qint64 KLASSENVERSION = -398402664621736190LL;

    Punkt() = default;
    Punkt(double x, double y) : m_x(x), m_y(y) {}

    double getX() const { return m_x; }
    void setX(double x) { m_x = x; }
    double getY() const { return m_y; }
    void setY(double y) { m_y = y; }

    // "(x|y)", each coordinate as a long number text: (3, -4) reads "(3|-4)".
    // A pair with a coordinate that is not a number reads "nicht berechenbar"
    // as a whole.
    QString toString() const;

private:
    double m_x = 0;
    double m_y = 0;
};

} // namespace gemarkor::daten
