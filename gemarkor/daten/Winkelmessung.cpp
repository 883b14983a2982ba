// A horizontal angle measured at a station from one point to another.
#include "gemarkor/daten/Winkelmessung.h"

namespace gemarkor::daten {

Winkelmessung::Winkelmessung(Text standpunkt, Text von, Text bis, int grad, int minuten)
    : m_grad(grad), m_minuten(minuten), m_von(std::move(von)), m_bis(std::move(bis))
{
    setStandpunkt(std::move(standpunkt));
}

double Winkelmessung::getDezimaleWinkelweite() const
{
    return m_grad + m_minuten / 60.0;
}

double Winkelmessung::getRadian() const
{
    return getDezimaleWinkelweite() / 180 * 3.141592653589793;
}

} // namespace gemarkor::daten
