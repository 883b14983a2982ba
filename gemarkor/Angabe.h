// A legacy row of a point name with an angle and a length; not part of the exercise.
#pragma once

#include "gemarkor/daten/Text.h"

namespace gemarkor {

// From an earlier form of the program: only the legacy table model, which no
// view builds, works with it. It has no version number and is never stored.
class Angabe
{
public:
    Angabe(daten::Text punktBezeichnung, int grad, int minuten, double laenge);

    const daten::Text &getPunktBezeichnung() const { return m_punktBezeichnung; }
    void setPunktBezeichnung(daten::Text punktBezeichnung) { m_punktBezeichnung = std::move(punktBezeichnung); }
    int getGrad() const { return m_grad; }
    void setGrad(int grad) { m_grad = grad; }
    int getMinuten() const { return m_minuten; }
    void setMinuten(int minuten) { m_minuten = minuten; }
    double getLaenge() const { return m_laenge; }
    void setLaenge(double laenge) { m_laenge = laenge; }

    // grad + minuten / 60, without normalisation.
    double getWinkel() const;

private:
    daten::Text m_punktBezeichnung;
    int m_grad;
    int m_minuten;
    double m_laenge;
};

} // namespace gemarkor
