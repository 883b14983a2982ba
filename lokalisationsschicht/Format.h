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
    // gives "2,67", 0.004 gives "0" and -0.004 "-0". A value without fractional
    // part inside the 64-bit integer range is written as that integer ("%d").
    static QString kurzerFloat(double x);
    // The same with at most seven fraction digits (pattern "#.#######").
    static QString langerFloat(double x);
    // The empty text when kurzerFloat(x) is exactly "0"; "-0" stays.
    static QString kurzerFloatOhneNull(double x);
    // A coefficient before a variable: "" for 1, "-" for -1, else kurzerFloat(x) + "*".
    static QString vorfaktorString(double x);
    // The same for a typeset formula, with "\cdot " in place of "*".
    static QString vorfaktorLatexString(double x);
    // A signed addend: "+" before a positive value, "" for zero and not-a-number.
    static QString additionsString(double x);

    // The plain text of a double in a table cell: the shortest text that reads
    // back as the same double, with the locale's decimal separator and no
    // grouping; an integral value without fraction; an exponent ("1,5E-7",
    // "1E15") only below 1e-6 or from 1e15 in magnitude.
    static QString zahlText(double x);

    // Drops the formatters, so that the next call builds them from the
    // locale then in effect. For tests that switch the locale.
    static void zuruecksetzenFuerTests();
};

} // namespace lokalisationsschicht
