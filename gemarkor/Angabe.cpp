// A legacy row of a point name with an angle and a length; not part of the exercise.
#include "gemarkor/Angabe.h"

namespace gemarkor {

Angabe::Angabe(daten::Text punktBezeichnung, int grad, int minuten, double laenge)
    : m_punktBezeichnung(std::move(punktBezeichnung)), m_grad(grad), m_minuten(minuten), m_laenge(laenge)
{
}

double Angabe::getWinkel() const
{
    return m_grad + m_minuten / 60.0;
}

} // namespace gemarkor
