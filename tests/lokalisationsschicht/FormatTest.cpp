// Tests of the number texts: short and long decimal texts and the plain text of a double.
#include "lokalisationsschicht/Format.h"

#include "gemarkor/daten/Punkt.h"
#include "support/SpracheFuerTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using lokalisationsschicht::Format;

namespace {

// The function pointer lets one table cover several static functions of Format that share the
// signature QString(double). The expected text is UTF-8 and has to be decoded as such, because "∞"
// lies outside ASCII.
struct Fall
{
    const char *name;
    QString (*operation)(double);
    double wert;
    const char *erwartet;
};

// GoogleTest finds this overload through the namespace of Fall, so both must stay in the same one.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << fall.name;
}

class FormatDeutsch : public ::testing::TestWithParam<Fall>
{
protected:
    // Built before the test body runs, so German is set before the first call into Format. The
    // order matters because Format keeps the locale it first used.
    SpracheFuerTest sprache{QLocale(QLocale::German, QLocale::Germany)};
};

// The special cases for factors and sums test the exact value, not the rounded text: 1.0 as a
// factor vanishes, but 1.0000001 becomes "1*", and adding 0.001 gives "+0" while adding 0 gives
// nothing. kurzerFloatOhneNull goes by the rounded value instead, so 0.004 gives an empty text.
TEST_P(FormatDeutsch, schreibtDenErwartetenText)
{
    const Fall &fall = GetParam();
    EXPECT_EQ(fall.operation(fall.wert), QString::fromUtf8(fall.erwartet)) << fall.name;
}

// The table also uses -nan, since the sign bit of a not-a-number must not show up in the text.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The short form keeps at most two decimals, the long one seven; both drop trailing zeros and the
// 0 before the separator. Exact ties go to the even digit: 0.125 gives ",12" and 0.375 gives
// ",38". 2.675 is stored slightly below its decimal value and so gives "2,67". A value that rounds
// to zero loses its minus sign. Whole numbers from 2^63 up no longer fit a signed 64-bit integer,
// yet must still be written out in full.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, FormatDeutsch,
    ::testing::Values(
        Fall{"kurz 2.5", Format::kurzerFloat, 2.5, "2,5"},
        Fall{"kurz 0.5 ohne fuehrende Null", Format::kurzerFloat, 0.5, ",5"},
        Fall{"kurz -0.25", Format::kurzerFloat, -0.25, "-,25"},
        Fall{"kurz 1/3", Format::kurzerFloat, 1.0 / 3.0, ",33"},
        Fall{"kurz ohne Gruppierung", Format::kurzerFloat, 1234567.5, "1234567,5"},
        Fall{"kurz exakter Gleichstand 0.125", Format::kurzerFloat, 0.125, ",12"},
        Fall{"kurz exakter Gleichstand 0.375", Format::kurzerFloat, 0.375, ",38"},
        Fall{"kurz 2.675 knapp darunter", Format::kurzerFloat, 2.675, "2,67"},
        Fall{"kurz 12.345 knapp darueber", Format::kurzerFloat, 12.345, "12,35"},
        Fall{"kurz 0.004 wird 0", Format::kurzerFloat, 0.004, "0"},
        Fall{"kurz -0.004 wird 0 ohne Vorzeichen", Format::kurzerFloat, -0.004, "0"},
        Fall{"kurz -0.005 dem Betrag nach knapp darueber", Format::kurzerFloat, -0.005, "-,01"},
        Fall{"kurz ganzzahlig ohne Trenner", Format::kurzerFloat, 100.0, "100"},
        Fall{"kurz ganzzahlig negativ", Format::kurzerFloat, -2.0, "-2"},
        Fall{"kurz -0.0 wird 0", Format::kurzerFloat, -0.0, "0"},
        Fall{"kurz 0.999 rundet zur Ganzzahl", Format::kurzerFloat, 0.999, "1"},
        Fall{"kurz Nachkommanullen fallen", Format::kurzerFloat, 3.1, "3,1"},
        Fall{"kurz groesste 64-Bit-Ganzzahl", Format::kurzerFloat, 9223372036854774784.0,
             "9223372036854774784"},
        Fall{"kurz 2^63 ueber dem Bereich", Format::kurzerFloat, 9223372036854775808.0,
             "9223372036854775808"},
        Fall{"kurz kleinste 64-Bit-Ganzzahl", Format::kurzerFloat, -9223372036854775808.0,
             "-9223372036854775808"},
        Fall{"kurz 1e20 ueber dem Bereich", Format::kurzerFloat, 1e20, "100000000000000000000"},
        Fall{"kurz NaN", Format::kurzerFloat, nan, "nicht berechenbar"},
        Fall{"lang NaN", Format::langerFloat, -nan, "nicht berechenbar"},
        Fall{"kurz unendlich", Format::kurzerFloat, inf, "∞"},
        Fall{"kurz minus unendlich", Format::kurzerFloat, -inf, "-∞"},
        Fall{"lang 1/3", Format::langerFloat, 1.0 / 3.0, ",3333333"},
        Fall{"lang -1e-10 wird 0 ohne Vorzeichen", Format::langerFloat, -0.0000000001, "0"},
        Fall{"lang -0.0 wird 0", Format::langerFloat, -0.0, "0"},
        Fall{"lang -0.00000006 bleibt negativ", Format::langerFloat, -0.00000006, "-,0000001"},
        Fall{"lang sieben Stellen", Format::langerFloat, 12.1234567, "12,1234567"},
        Fall{"lang rundet die achte Stelle", Format::langerFloat, 0.12345678, ",1234568"},
        Fall{"lang ganzzahlig", Format::langerFloat, -4.0, "-4"},
        Fall{"ohneNull 0.004 leer", Format::kurzerFloatOhneNull, 0.004, ""},
        Fall{"ohneNull -0.004 leer", Format::kurzerFloatOhneNull, -0.004, ""},
        Fall{"ohneNull 0 leer", Format::kurzerFloatOhneNull, 0.0, ""},
        Fall{"ohneNull 2.5", Format::kurzerFloatOhneNull, 2.5, "2,5"},
        Fall{"vorfaktor 2.5", Format::vorfaktorString, 2.5, "2,5*"},
        Fall{"vorfaktor 0", Format::vorfaktorString, 0.0, "0*"},
        Fall{"vorfaktor 1", Format::vorfaktorString, 1.0, ""},
        Fall{"vorfaktor -1", Format::vorfaktorString, -1.0, "-"},
        Fall{"vorfaktor fast 1", Format::vorfaktorString, 1.0000001, "1*"},
        Fall{"latex 1", Format::vorfaktorLatexString, 1.0, ""},
        Fall{"latex -1", Format::vorfaktorLatexString, -1.0, "-"},
        Fall{"latex 2.5", Format::vorfaktorLatexString, 2.5, "2,5\\cdot "},
        Fall{"addition 2", Format::additionsString, 2.0, "+2"},
        Fall{"addition -1.5", Format::additionsString, -1.5, "-1,5"},
        Fall{"addition 0", Format::additionsString, 0.0, ""},
        Fall{"addition NaN", Format::additionsString, nan, ""},
        Fall{"addition 0.001", Format::additionsString, 0.001, "+0"}));

TEST(FormatEnglisch, schreibtDenPunktAlsTrenner)
{
    SpracheFuerTest sprache(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Format::kurzerFloat(0.5), ".5");
    // The text has no thousands separator, although the US locale would group this number as
    // 1,234.25.
    EXPECT_EQ(Format::langerFloat(-1234.25), "-1234.25");
    EXPECT_EQ(Format::zahlText(1.5), "1.5");
}

TEST(FormatGebietsschema, bleibtBeiDemDerErstenBenutzung)
{
    SpracheFuerTest sprache(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Format::kurzerFloat(0.5), ",5");
    // Changes the default after Format has already written a number. The second text must still
    // use the comma, so a change of the default locale does not reach Format by itself.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Format::kurzerFloat(0.5), ",5");
}

TEST(FormatGebietsschema, schreibtDieZiffernDesGebietsschemas)
{
    // Arabic in Egypt writes Arabic-Indic digits and its own separator.
    const QLocale arabisch(QLocale::Arabic, QLocale::Egypt);
    SpracheFuerTest sprache(arabisch);
    // The expected text is put together from the locale's own digits and separator, so the test
    // does not depend on how these are spelled. Whole part and decimals both use the locale's
    // digits.
    EXPECT_EQ(Format::kurzerFloat(12.5), arabisch.toString(12) + arabisch.decimalPoint() + arabisch.toString(5));
    // The minus is the plain ASCII hyphen, not the locale's own negative sign.
    EXPECT_EQ(Format::kurzerFloat(-3.0), "-" + arabisch.toString(3));
}

class ZahlText : public ::testing::TestWithParam<std::pair<double, const char *>>
{
protected:
    SpracheFuerTest sprache{QLocale(QLocale::German, QLocale::Germany)};
};

TEST_P(ZahlText, schreibtDenKuerzestenText)
{
    const auto &[wert, erwartet] = GetParam();
    EXPECT_EQ(Format::zahlText(wert), QString::fromUtf8(erwartet)) << wert;
}

// One rule for every magnitude: digit by digit from 0.001 up to below 1e7,
// with an exponent outside, however few digits the value has.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZahlText,
    ::testing::Values(std::pair{0.0, "0"}, std::pair{-0.0, "0"}, std::pair{10.0, "10"},
                      std::pair{-3.0, "-3"}, std::pair{1.5, "1,5"}, std::pair{-0.25, "-0,25"},
                      std::pair{0.1, "0,1"}, std::pair{0.1 + 0.2, "0,30000000000000004"},
                      std::pair{double(1.1f), "1,100000023841858"},
                      std::pair{0.0125, "0,0125"}, std::pair{0.001, "0,001"},
                      std::pair{-0.0012345, "-0,0012345"},
                      std::pair{0.000999, "9,99E-4"}, std::pair{-0.0005, "-5E-4"},
                      std::pair{0.00010134391099912411, "1,0134391099912411E-4"},
                      std::pair{1.2668343115803092e-16, "1,2668343115803092E-16"},
                      std::pair{1234567.125, "1234567,125"}, std::pair{9999999.5, "9999999,5"},
                      std::pair{9999999.0, "9999999"}, std::pair{1e7, "1E7"},
                      std::pair{-12345678.0, "-1,2345678E7"},
                      std::pair{123456789012345.0, "1,23456789012345E14"},
                      std::pair{1e15, "1E15"}, std::pair{-2.5e20, "-2,5E20"},
                      std::pair{1e-6, "1E-6"}, std::pair{1.25e-5, "1,25E-5"},
                      std::pair{5e-324, "5E-324"},
                      std::pair{1.7976931348623157e308, "1,7976931348623157E308"},
                      std::pair{std::numeric_limits<double>::quiet_NaN(), "nicht berechenbar"},
                      std::pair{-std::numeric_limits<double>::infinity(), "-∞"}));

TEST(ZahlTextRueckweg, liestSichAlsDasselbeDoubleZurueck)
{
    SpracheFuerTest sprache(QLocale(QLocale::German, QLocale::Germany));
    // The values cover both notations: 1/3 is written digit by digit, while 123.456e13 gets an
    // exponent. The comparison is exact, without a tolerance.
    for (double wert : {1.0 / 3.0, 2.0 / 3.0 * 1e-9, 123.456e13, 6.02214076e23, 0.1 + 0.7, -7.0 / 9.0}) {
        QString text = Format::zahlText(wert);
        EXPECT_EQ(text.replace(',', '.').toDouble(), wert) << text.toStdString();
    }
}

TEST(PunktText, schreibtBeideKoordinatenLang)
{
    SpracheFuerTest sprache(QLocale(QLocale::German, QLocale::Germany));
    // The coordinates follow the long form: 0.5 loses its leading zero and 1/3 stops after seven
    // decimals. This text is therefore rounded and cannot restore the exact point.
    EXPECT_EQ(gemarkor::daten::Punkt(3, -4).toString(), "(3|-4)");
    EXPECT_EQ(gemarkor::daten::Punkt(0.5, 1.0 / 3.0).toString(), "(,5|,3333333)");
    EXPECT_EQ(gemarkor::daten::Punkt().toString(), "(0|0)");
    // A rounding crumb below zero, or a negative zero, is a plain 0.
    EXPECT_EQ(gemarkor::daten::Punkt(-1.7763568394002505e-15, -10).toString(), "(0|-10)");
    EXPECT_EQ(gemarkor::daten::Punkt(-0.0, -0.0).toString(), "(0|0)");
    // A traverse step from a point onto itself gives not-a-number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One coordinate that is not a number is enough to replace the whole text, brackets included;
    // the valid 2 or 1 beside it is not shown.
    for (const auto &punkt : {gemarkor::daten::Punkt(nan, nan), gemarkor::daten::Punkt(2, nan),
                              gemarkor::daten::Punkt(-nan, 1)})
        EXPECT_EQ(punkt.toString(), "nicht berechenbar");
}

} // namespace
