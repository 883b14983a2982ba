// Tables of accepted and rejected texts for the input checkers, their key filters and their messages.
#include "eingabehilfen/EingabePrueferDatum.h"
#include "eingabehilfen/EingabePrueferFloat.h"
#include "eingabehilfen/EingabePrueferInt.h"
#include "eingabehilfen/EingabePrueferKeyListener.h"
#include "eingabehilfen/EingabePrueferUhrzeit.h"
#include "eingabehilfen/FloatAlsDouble.h"
#include "support/SkriptDialoge.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace eingabehilfen;

namespace {

// Checks the input checkers from three sides: what parseInput makes of a whole text, which single
// key presses their filters swallow, and which message a wrong input brings up. The parse tests
// are tables of text and expected value, where an empty expectation means that the text must be
// rejected. pruefeTabelle runs them for integers, floats and dates, while times have a loop of
// their own. Messages are recorded by scripted dialogs, which also lets a test show that parsing
// alone stays silent. The last test covers the conversion from float to double.
template <typename T>
struct Fall
{
    QString text;
    std::optional<T> erwartet;
};

template <typename T>
void pruefeTabelle(const EingabePruefer &pruefer, const std::vector<Fall<T>> &faelle)
{
    for (const auto &fall : faelle) {
        SCOPED_TRACE(("Text \"" + fall.text + "\"").toStdString());
        const std::optional<QVariant> wert = pruefer.parseInput(fall.text);
        // A mismatch is recorded without ending the loop, so the remaining rows still run; the
        // condition below keeps an empty optional from being read.
        EXPECT_EQ(wert.has_value(), fall.erwartet.has_value());
        if (wert && fall.erwartet) {
            // The stored type is checked on its own because QVariant converts on reading: an int
            // in the variant would still come out as an equal float.
            EXPECT_EQ(wert->typeId(), QMetaType::fromType<T>().id());
            // The comparison is exact, without a tolerance. It does not tell -0 from 0, since the
            // two floats compare equal.
            EXPECT_EQ(wert->template value<T>(), *fall.erwartet);
        }
    }
}

Tastendruck getippt(QChar zeichen)
{
    // With key code 0 only the typed text is left for a filter to judge.
    return {0, QString(zeichen)};
}

} // namespace

TEST(EingabePrueferInt, OhneBereichNimmtNurVorzeichenUndZiffern)
{
    // Leading zeros do not make a number octal, and blanks are not trimmed. The limits are those
    // of 32 bits: 2147483647 passes and 2147483648 does not.
    pruefeTabelle<qint32>(EingabePrueferInt(), {
        {"12", 12}, {"-5", -5}, {"+7", 7}, {"007", 7}, {"-0", 0},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<qint32>::min()},
        {QString::fromUtf8("\u0661\u0662"), 12}, // Arabic-Indic digits are decimal digits too
        {" 7", {}}, {"7 ", {}}, {"7.0", {}}, {"1.000", {}}, {"2147483648", {}},
        {"-2147483649", {}}, {"99999999999999999999", {}}, {"", {}}, {"-", {}}, {"+", {}},
        {"+-1", {}}, {"--1", {}}, {"1e3", {}}, {"0x10", {}}, {"sieben", {}},
    });
}

TEST(EingabePrueferInt, BereichSchliesstBeideGrenzenEin)
{
    pruefeTabelle<qint32>(EingabePrueferInt(0, 59), {
        {"0", 0}, {"59", 59}, {"30", 30}, {"60", {}}, {"-1", {}}, {"x", {}},
    });
}

TEST(EingabePrueferFloat, NurPositiv)
{
    // Comma and point both serve as decimal separator, but only one may occur, so "1,234.5" is
    // rejected. Blanks, tabs and line ends around the number are trimmed, a no-break space is not.
    // "-0" passes the positive checker because it is not less than zero.
    pruefeTabelle<float>(EingabePrueferFloat(true), {
        {"1,5", 1.5f}, {" 2.25 ", 2.25f}, {"\t2.25\n", 2.25f}, {"0", 0.0f}, {"-0", -0.0f},
        {"1,1", 1.1f}, {"12.", 12.0f}, {",5", 0.5f}, {"+3", 3.0f}, {"1e3", 1000.0f},
        {"2,5E-1", 0.25f}, {"1e+2", 100.0f}, {"3.4028235e38", std::numeric_limits<float>::max()},
        {"-0.5", {}}, {"1.2.3", {}}, {"1,234.5", {}}, {"Wort", {}}, {"", {}}, {"  ", {}},
        {".", {}}, {"e5", {}}, {"1e", {}}, {"1e+", {}}, {"1 5", {}}, {"1.5f", {}},
        {"1.5d", {}}, {"0x1p3", {}}, {"\u00a01", {}},
    });
}

// Texts the platform parsers take for special values, and values a float
// cannot hold: none of them may reach the traverse or the map file.
TEST(EingabePrueferFloat, KeineSonderwerteUndNichtsJenseitsDesFloatBereichs)
{
    EingabePrueferFloat pruefer(false);
    // Negative values are allowed here, so the rows with a minus sign fail for their size or form.
    // 3.4028236e38 would round to infinity, and 1e-46 would round to zero although its digits are
    // not zero.
    for (const char *text : {"nan", "NaN", "-nan", "inf", "-inf", "Infinity", "-Infinity",
                             "1e39", "-1e39", "3.4028236e38", "1e99999999999", "1e-46",
                             "-1e-50"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(pruefer.parseInput(QString::fromLatin1(text)).has_value());
    }
    // The smallest float that is not zero, and zeros written with any exponent, stay.
    pruefeTabelle<float>(pruefer, {
        {"1.4e-45", std::numeric_limits<float>::denorm_min()}, {"0e-999", 0.0f}, {"0,000e5", 0.0f},
    });
}

TEST(EingabePrueferFloat, NegativeWerteUndGrenzen)
{
    pruefeTabelle<float>(EingabePrueferFloat(false), {{"-3,75", -3.75f}, {"-1", -1.0f}});
    // Both bounds belong to the range.
    pruefeTabelle<float>(EingabePrueferFloat(0, 10), {
        {"10", 10.0f}, {"0", 0.0f}, {"10.5", {}}, {"-1", {}},
    });
    // -1 means "no bound": -7 lies below it and is still accepted.
    pruefeTabelle<float>(EingabePrueferFloat(-1, 5), {{"-7", -7.0f}, {"5", 5.0f}, {"5,01", {}}});
    // With -1 as the upper bound only the lower one counts: 1e30 passes, while 1,99 lies below 2.
    pruefeTabelle<float>(EingabePrueferFloat(2, -1), {{"1e30", 1e30f}, {"1,99", {}}});
}

TEST(EingabePrueferDatum, TagUndMonatEinOderZweistelligAb2010)
{
    const EingabePrueferDatum pruefer;
    const auto tag = [](int jahr, int monat, int t) { return QDate(jahr, monat, t).startOfDay(); };
    // The year needs four digits, day and month take one or two, and nothing is trimmed, unlike
    // with floats. The day must exist in the calendar: 29.2. passes in the leap year 2012 and
    // fails in 2013. The first day accepted is 1.1.2010.
    pruefeTabelle<QDateTime>(pruefer, {
        {"6.4.2012", tag(2012, 4, 6)}, {"06.04.2012", tag(2012, 4, 6)}, {"1.1.2010", tag(2010, 1, 1)},
        {"29.2.2012", tag(2012, 2, 29)}, {"31.12.9999", tag(9999, 12, 31)},
        {"31.12.2009", {}}, {"31.2.2012", {}}, {"29.2.2013", {}}, {"6-4-2012", {}},
        {"6.4.12", {}}, {"0.4.2012", {}}, {"6.13.2012", {}}, {"006.4.2012", {}},
        {"6.4.2012 ", {}}, {" 6.4.2012", {}}, {"6.4.2012.", {}}, {"6.4.", {}}, {"6.4", {}},
        {"+6.4.2012", {}}, {"6.4.-2012", {}}, {"6.4.99999999999", {}}, {"", {}},
    });
    const QDateTime wert = pruefer.parseInput("6.4.2012")->toDateTime();
    EXPECT_EQ(wert.time(), QTime(0, 0));
    // Date-times compare equal when they mean the same moment, so the table above could not tell a
    // UTC value from a local one on a machine running in UTC.
    EXPECT_EQ(wert.timeSpec(), Qt::LocalTime);
}

TEST(EingabePrueferUhrzeit, StundeVonEinsBisVierundzwanzig)
{
    const EingabePrueferUhrzeit pruefer;
    const auto zeit = [](int h, int m) { return QVariant(QTime(h, m)); };
    // An invalid variant marks a text to be rejected. Hours run from 1 to 24, so midnight is
    // written 24:00 and gives 0:00, while 0:30 is refused. The hour takes one or two digits, the
    // minutes exactly two.
    for (const auto &[text, erwartet] : std::vector<std::pair<QString, QVariant>>{
             {"7:45", zeit(7, 45)}, {"07:45", zeit(7, 45)}, {"24:00", zeit(0, 0)},
             {"1:00", zeit(1, 0)}, {"23:59", zeit(23, 59)},
             {"0:30", {}}, {"7.45", {}}, {"25:00", {}}, {"7:60", {}}, {"7:5", {}}, {"7:045", {}},
             {"007:45", {}}, {"7:45 ", {}}, {"7:45:00", {}}, {":45", {}}, {"", {}}}) {
        SCOPED_TRACE(text.toStdString());
        const std::optional<QVariant> wert = pruefer.parseInput(text);
        EXPECT_EQ(wert.has_value(), erwartet.isValid());
        if (wert && erwartet.isValid()) {
            // Only the time of day is compared; the date that the value carries is left open.
            EXPECT_EQ(wert->toDateTime().time(), erwartet.toTime());
            EXPECT_EQ(wert->toDateTime().timeSpec(), Qt::LocalTime);
        }
    }
}

TEST(Tastenfilter, GetippteZeichenJePruefer)
{
    // Hides the template of the same name within this test.
    struct Fall
    {
        const char *name;
        Tastenfilter filter;
        QString durch;
        QString verschluckt;
    };
    // A filter can be stricter than its parser: the float filters swallow "+" and "e" although
    // parseInput accepts "+3" and "1e3", so such texts get in only by another way than typing. The
    // minus sign depends on the lower bound: 0 blocks it, -3 admits it, and so does -1, which
    // means no bound.
    const std::vector<Fall> faelle = {
        // The integer filter swallows "-" even where the range admits negative values.
        {"Int", EingabePrueferInt().getInputBlocker(), QString::fromUtf8("0189\u0663"), "-+.,a :"},
        {"Int(-10, 10)", EingabePrueferInt(-10, 10).getInputBlocker(), "5", "-"},
        {"Float(false)", EingabePrueferFloat(false).getInputBlocker(), "09.,-", "+ea :"},
        {"Float(true)", EingabePrueferFloat(true).getInputBlocker(), "09.,", "-"},
        {"Float(0, 10)", EingabePrueferFloat(0, 10).getInputBlocker(), "5.,", "-"},
        {"Float(-1, 5)", EingabePrueferFloat(-1, 5).getInputBlocker(), "-", ""},
        {"Float(-3, 5)", EingabePrueferFloat(-3, 5).getInputBlocker(), "-", ""},
        {"Uhrzeit", EingabePrueferUhrzeit().getInputBlocker(), "07:", ".-a "},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (QChar zeichen : fall.durch)
            EXPECT_FALSE(fall.filter.verschluckt(getippt(zeichen))) << QString(zeichen).toStdString();
        for (QChar zeichen : fall.verschluckt)
            EXPECT_TRUE(fall.filter.verschluckt(getippt(zeichen))) << QString(zeichen).toStdString();
        // Keys that type nothing or a control character are no typed characters.
        EXPECT_FALSE(fall.filter.verschluckt({Qt::Key_Left, ""}));
        EXPECT_FALSE(fall.filter.verschluckt({Qt::Key_Backspace, "\b"}));
        // "\x03" is the text that Ctrl+C produces; swallowing it would take copying away from the
        // field.
        EXPECT_FALSE(fall.filter.verschluckt({Qt::Key_C, "\x03"}));
    }
}

TEST(Tastenfilter, DatumSiehtTastendruecke)
{
    const Tastenfilter filter = EingabePrueferDatum().getInputBlocker();
    for (const Tastendruck &druck : std::vector<Tastendruck>{
             {Qt::Key_1, "1"}, {Qt::Key_Period, "."}, {Qt::Key_Delete, "\x7f"},
             {Qt::Key_Backspace, "\b"}, {Qt::Key_Left, ""}, {Qt::Key_Right, ""}}) {
        EXPECT_FALSE(filter.verschluckt(druck)) << druck.taste;
    }
    // Home, Up and Shift type nothing, just like Left above, and are swallowed all the same. This
    // filter therefore has to look at the key, not only at the text.
    for (const Tastendruck &druck : std::vector<Tastendruck>{
             {Qt::Key_Minus, "-"}, {Qt::Key_A, "a"}, {Qt::Key_Home, ""}, {Qt::Key_Tab, "\t"},
             {Qt::Key_Shift, ""}, {Qt::Key_Up, ""}}) {
        EXPECT_TRUE(filter.verschluckt(druck)) << druck.taste;
    }
}

// The presses that the checkers' filters swallow all pass this one.
TEST(Tastenfilter, KeyListenerLaesstAllesDurch)
{
    // The listener itself serves as the filter, without a call of getInputBlocker.
    const Tastenfilter filter = EingabePrueferKeyListener();
    for (const Tastendruck &druck : std::vector<Tastendruck>{
             {Qt::Key_A, "a"}, {Qt::Key_Minus, "-"}, {Qt::Key_Space, " "}, {Qt::Key_1, "1"},
             {Qt::Key_Home, ""}, {Qt::Key_Tab, "\t"}, {Qt::Key_Backspace, "\b"}, {Qt::Key_Shift, ""},
             {0, QString::fromUtf8("\u00e4")}}) {
        EXPECT_FALSE(filter.verschluckt(druck)) << druck.taste;
    }
}

TEST(EingabePrueferMeldungen, TexteJePruefer)
{
    // Has to be in place before the first message, so that the messages are recorded instead of
    // shown.
    kardolin_test::SkriptDialogeInstalliert dialoge;
    EingabePrueferInt(0, 59).informUserAboutWrongInput("egal");
    EingabePrueferFloat(true).informUserAboutWrongInput("egal");
    EingabePrueferUhrzeit().informUserAboutWrongInput("7:45");
    const EingabePrueferDatum datum;
    // Six calls give five messages, because the date checker looks at the text again: a valid date
    // brings up nothing, a date before 2010 its own message, and anything else the hint on the
    // format. The time checker does show its message for the valid "7:45".
    datum.informUserAboutWrongInput("6.4.2012");
    datum.informUserAboutWrongInput("5.5.2005");
    datum.informUserAboutWrongInput("Wort");
    EXPECT_EQ(dialoge->informationen(), (std::vector<QString>{
        "Falsche Eingabe. Erlaubt sind nur Zahlen zwischen 0 und 59.",
        "Falsche Eingabe. Format wie 1.5",
        "Falsche Eingabe. Zeitformat wie 7:45 ",
        "Das Datum muss nach dem 1.1.2010 liegen.",
        "Falsche Eingabe. Datumsformat wie 6.4.2012.",
    }));
}

TEST(EingabePrueferMeldungen, ParseInputZeigtNichts)
{
    kardolin_test::SkriptDialogeInstalliert dialoge;
    EingabePrueferInt().parseInput("x");
    EingabePrueferFloat(true).parseInput("-1");
    EingabePrueferDatum().parseInput("1.1.2000");
    EingabePrueferUhrzeit().parseInput("0:00");
    // Every text above is one its checker rejects, and the whole list of calls is examined, so a
    // question would be noticed as well as a message.
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

TEST(FloatAlsDouble, UeberDenKuerzestenText)
{
    // Widening 1.1f directly would give about 1.10000002384; going through its shortest text "1.1"
    // gives the double 1.1. 16777217 is 2^24 + 1, which a float cannot hold, so the literal is
    // already 16777216. The shortest text of the smallest float is 1e-45.
    const std::vector<std::pair<float, double>> faelle = {
        {1.1f, 1.1}, {12.3f, 12.3}, {-3.75f, -3.75}, {0.1f, 0.1}, {16777217.0f, 16777216.0},
        {3.4028235e38f, 3.4028235e38}, {1.4e-45f, 1e-45}, {0.0f, 0.0},
    };
    for (const auto &[wert, erwartet] : faelle)
        EXPECT_EQ(floatAlsDouble(wert), erwartet) << wert;
    // -0 equals 0 and NaN equals nothing, so neither could be checked by the comparison in the
    // loop.
    EXPECT_TRUE(std::signbit(floatAlsDouble(-0.0f)));
    EXPECT_TRUE(std::isnan(floatAlsDouble(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(floatAlsDouble(std::numeric_limits<float>::infinity()),
              std::numeric_limits<double>::infinity());
}
