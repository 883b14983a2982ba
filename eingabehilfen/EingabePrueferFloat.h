// Input checker for decimal numbers of single precision, with decimal comma or point.
#pragma once

#include "eingabehilfen/EingabePruefer.h"

namespace eingabehilfen {

class EingabePrueferFloat : public EingabePruefer
{
public:
    // No bounds; onlyPositive rejects values below 0 (negative zero is not below 0).
    explicit EingabePrueferFloat(bool onlyPositive);
    // Values from min to max, both included. A bound of exactly -1 means "no
    // bound" and is never compared with.
    EingabePrueferFloat(float min, float max);

    // Lets decimal digits, "." and "," through; "-" only when negative values
    // can be valid (not onlyPositive and min below 0, "no bound" included).
    Tastenfilter getInputBlocker() const override;
    // "Falsche Eingabe. Format wie 1.5"
    void informUserAboutWrongInput(const QString &text) const override;
    // A float. Every "," counts as "."; blanks before and after are ignored;
    // then an optional sign, digits with at most one point (at least one
    // digit), an optional exponent ("e" or "E", optional sign, digits). The
    // value is the nearest float. Rejected besides: any other form ("nan",
    // "inf", suffixes, hexadecimal), a value beyond the float range in either
    // direction (it would turn infinite, or a non-zero text would turn 0), and
    // values outside the bounds.
    std::optional<QVariant> parseInput(const QString &text) const override;

private:
    static constexpr float keineGrenze = -1.0f;

    float m_min = keineGrenze;
    float m_max = keineGrenze;
    bool m_onlyPositive = false;
};

} // namespace eingabehilfen
