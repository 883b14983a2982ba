// A decimal number pattern of the form "#.##": at most n fraction digits, nothing forced.
#include "lokalisationsschicht/DezimalMuster.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

namespace lokalisationsschicht {

DezimalMuster::DezimalMuster(int hoechstensNachkommastellen, Zahlzeichen zeichen)
    : m_stellen(hoechstensNachkommastellen), m_zeichen(std::move(zeichen))
{
}

QString DezimalMuster::schreibe(double x) const
{
    if (std::isnan(x))
        return Zahlzeichen::KEINE_ZAHL;
    const QString vorzeichen = x < 0 ? m_zeichen.minuszeichen() : QString();
    if (std::isinf(x))
        return vorzeichen + Zahlzeichen::UNENDLICH;

    // glibc prints the exact binary value rounded half to even. The C locale
    // of the process may use another decimal point, so the text is split by
    // position: the leading digits, then the last m_stellen characters.
    // 309 integer digits of the largest double, the point and the fraction fit.
    std::array<char, 400> puffer{};
    const int laenge = std::snprintf(puffer.data(), puffer.size(), "%.*f", m_stellen, std::fabs(x));
    const std::string_view text(puffer.data(), std::size_t(laenge));

    std::string_view ganz = text.substr(0, text.find_first_not_of("0123456789"));
    std::string_view bruch = text.substr(text.size() - std::size_t(m_stellen));
    while (!bruch.empty() && bruch.back() == '0')
        bruch.remove_suffix(1);
    if (ganz == "0") {
        // What rounds to zero is written "0" whatever its sign.
        if (bruch.empty())
            return m_zeichen.ziffern(ganz);
        ganz = {};
    }

    QString ergebnis = vorzeichen + m_zeichen.ziffern(ganz);
    if (!bruch.empty())
        ergebnis += m_zeichen.dezimaltrenner() + m_zeichen.ziffern(bruch);
    return ergebnis;
}

} // namespace lokalisationsschicht
