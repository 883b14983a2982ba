// Whole numbers as roman numerals and as letter numbers (A, B, ..., Z, AA, AB, ...).
#pragma once

#include <QString>

#include <array>
#include <utility>

namespace hilfsklassen {

class ZifferSysteme
{
public:
    ZifferSysteme() = delete;

    // 1994 gives "MCMXCIV", 4000 "MMMM": thousands are written as "M"s without
    // an upper bound. Throws std::out_of_range for a number below 1.
    static QString intToRoman(int n);
    static QString intToSmallRoman(int n);
    // Bijective base 26: 0 gives "A", 25 "Z", 26 "AA", 701 "ZZ", 702 "AAA".
    // Throws std::out_of_range for a negative number.
    static QString intToGrossBuchstaben(int n);
    static QString intToKleinbuchstaben(int n);

private:
    // Values with their symbols, greatest value first.
    using Ziffern = std::array<std::pair<int, const char *>, 13>;
    static const Ziffern romanMap;
    static const Ziffern samllRomanMap;

    static QString roemisch(int n, const Ziffern &ziffern);
    static QString buchstaben(int n, char erster);
};

} // namespace hilfsklassen
