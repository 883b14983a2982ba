// Whole numbers as roman numerals and as letter numbers.
#include "hilfsklassen/ZifferSysteme.h"

#include <stdexcept>
#include <string>

namespace hilfsklassen {

const ZifferSysteme::Ziffern ZifferSysteme::romanMap = {{
    {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
    {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
}};

const ZifferSysteme::Ziffern ZifferSysteme::samllRomanMap = {{
    {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
    {40, "xl"}, {10, "x"}, {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"},
}};

QString ZifferSysteme::intToRoman(int n)
{
    return roemisch(n, romanMap);
}

QString ZifferSysteme::intToSmallRoman(int n)
{
    return roemisch(n, samllRomanMap);
}

QString ZifferSysteme::intToGrossBuchstaben(int n)
{
    return buchstaben(n, 'A');
}

QString ZifferSysteme::intToKleinbuchstaben(int n)
{
    return buchstaben(n, 'a');
}

// Always the greatest value not above what is left. A loop rather than one call
// per symbol: a large number takes n / 1000 "M"s, too many calls for the stack.
QString ZifferSysteme::roemisch(int n, const Ziffern &ziffern)
{
    if (n < 1)
        throw std::out_of_range("Keine römische Zahl für " + std::to_string(n) + ": erst ab 1.");
    QString text;
    text.reserve(n / 1000 + 16);
    for (const auto &[wert, symbol] : ziffern) {
        for (; n >= wert; n -= wert)
            text += QLatin1String(symbol);
    }
    return text;
}

// The last letter is n modulo 26; the letters before it are the letter number
// of n / 26 - 1, until that is negative.
QString ZifferSysteme::buchstaben(int n, char erster)
{
    if (n < 0)
        throw std::out_of_range("Keine Buchstabenzahl für " + std::to_string(n) + ": erst ab 0.");
    QString text;
    for (int rest = n; rest >= 0; rest = rest / 26 - 1)
        text.prepend(QChar(erster + rest % 26));
    return text;
}

} // namespace hilfsklassen
