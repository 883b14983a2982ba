// A decimal number pattern of the form "#.##": at most n fraction digits, nothing forced.
#pragma once

#include "lokalisationsschicht/Zahlzeichen.h"

#include <QString>

namespace lokalisationsschicht {

// Writes a double like the pattern "#" "." followed by n times "#":
// - rounds half to even on the exact binary value of the double (2.675 is
//   stored just below 2.675 and gives 2.67; the exact tie 0.125 gives 0.12);
// - drops trailing fraction zeros and writes the separator only before a
//   fraction digit;
// - writes a zero integer part only when no fraction digit remains
//   (0.5 gives ",5", 0.004 gives "0");
// - no grouping; a negative value gets the locale's minus sign, unless it
//   rounds to zero: a zero has no sign (-0.004 gives "0", not "-0").
class DezimalMuster
{
public:
    // hoechstensNachkommastellen is at least 1.
    DezimalMuster(int hoechstensNachkommastellen, Zahlzeichen zeichen);

    QString schreibe(double x) const;

private:
    int m_stellen;
    Zahlzeichen m_zeichen;
};

} // namespace lokalisationsschicht
