// Input checker for whole numbers of 32 bits, optionally within inclusive bounds.
#pragma once

#include "eingabehilfen/EingabePruefer.h"

#include <QtGlobal>

namespace eingabehilfen {

class EingabePrueferInt : public EingabePruefer
{
public:
    // Any 32-bit integer is accepted; min and max stay 0.
    EingabePrueferInt() = default;
    // Only values from min to max, both included.
    EingabePrueferInt(qint32 min, qint32 max);

    // Lets decimal digits through and swallows every other typed character,
    // the minus sign included, whatever the bounds.
    Tastenfilter getInputBlocker() const override;
    // "Falsche Eingabe. Erlaubt sind nur Zahlen zwischen <min> und <max>."
    void informUserAboutWrongInput(const QString &text) const override;
    // An int: an optional "+" or "-" and one or more digits, nothing else (no
    // blanks, point or grouping), within the 32-bit range and the bounds.
    std::optional<QVariant> parseInput(const QString &text) const override;

private:
    qint32 m_min = 0;
    qint32 m_max = 0;
    bool m_pruefeBereich = false;
};

} // namespace eingabehilfen
