// A measured distance between two survey points.
#pragma once

#include "gemarkor/daten/Messangabe.h"

namespace gemarkor::daten {

// Has no direction: the traverse finds it in either order of its two names.
class Laengenmessung : public Messangabe
{
public:
    static constexpr qint64 KLASSENVERSION = 2032192999619489391LL;

    Laengenmessung() = default;
    Laengenmessung(Text standpunkt, Text endpunkt, double laenge);

    const Text &getEndpunkt() const { return m_endpunkt; }
    void setEndpunkt(Text endpunkt) { m_endpunkt = std::move(endpunkt); }
    double getLaenge() const { return m_laenge; }
    void setLaenge(double laenge) { m_laenge = laenge; }

private:
    Text m_endpunkt = QString();
    double m_laenge = 0.0;
};

} // namespace gemarkor::daten
