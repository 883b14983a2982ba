// Number texts that the user sees: short and long decimal texts and the plain text of a double.
#pragma once

#include <QString>

namespace lokalisationsschicht {

// A service with only static members. Its formatters are built once, when it
// is first used, from the number symbols of the default locale at that moment
// (in a German locale the decimal separator is a comma); they are not locked,
// so only the user-interface thread may call it. Not-a-number is written
// "nicht berechenbar" by every operation, infinity "∞" with its sign.
class Format
{
public:
    Format() = delete;

    // At most two fraction digits (pattern "#.##"): 0.5 gives ",5", 2.675
    // gives "2,67", 0.004 and -0.004 give "0" (no text of a zero has a sign).
    // A value without fractional part inside the 64-bit integer range is
    // written as that integer ("%d").
    static QString kurzerFloat(double x);
    // The same with at most seven fraction digits (pattern "#.#######").
    static QString langerFloat(double x);
    // The empty text when kurzerFloat(x) is "0", also for a small negative x.
    static QString kurzerFloatOhneNull(double x);
    // A coefficient before a variable: "" for 1, "-" for -1, else kurzerFloat(x) + "*".
    static QString vorfaktorString(double x);
    // The same for a typeset formula, with "\cdot " in place of "*".
    static QString vorfaktorLatexString(double x);
    // A signed addend: "+" before a positive value, "" for zero and not-a-number.
    static QString additionsString(double x);

    // The plain text of a double in a table cell: the shortest text that reads
    // back as the same double, with the locale's decimal separator and no
    // grouping; an integral value without fraction; zero, also -0.0, as "0".
    // Magnitudes from 0.001 up to below 1e7 are written digit by digit
    // ("0,0125", "1234567,5"), all others with an exponent ("1,0134E-4",
    // "1E7", "1,2668343115803092E-16").
    static QString zahlText(double x);

    // Drops the formatters, so that the next call builds them from the
    // locale then in effect. For tests that switch the locale.
    static void zuruecksetzenFuerTests();
};

} // namespace lokalisationsschicht
