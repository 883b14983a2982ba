// A horizontal angle measured at a station from one point to another.
#pragma once

#include "gemarkor/daten/Messangabe.h"

namespace gemarkor::daten {

class Winkelmessung : public Messangabe
{
public:
    static constexpr qint64 KLASSENVERSION = 1855041607465100221LL;

    Winkelmessung() = default;
    // Seconds stay 0.
    Winkelmessung(Text standpunkt, Text von, Text bis, int grad, int minuten);

    int getGrad() const { return m_grad; }
    void setGrad(int grad) { m_grad = grad; }
    int getMinuten() const { return m_minuten; }
    void setMinuten(int minuten) { m_minuten = minuten; }
    // Kept and stored, never used in a computation.
    int getSekunden() const { return m_sekunden; }
    void setSekunden(int sekunden) { m_sekunden = sekunden; }
    const Text &getVon() const { return m_von; }
    void setVon(Text von) { m_von = std::move(von); }
    const Text &getBis() const { return m_bis; }
    void setBis(Text bis) { m_bis = std::move(bis); }

    // grad + minuten / 60, without normalisation: 10° -30' gives 9.5.
    double getDezimaleWinkelweite() const;
    double getRadian() const;

private:
    int m_grad = 0;
    int m_minuten = 0;
    int m_sekunden = 0;
    Text m_von = QString();
    Text m_bis = QString();
};

} // namespace gemarkor::daten
