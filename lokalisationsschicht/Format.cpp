// Number texts that the user sees: short and long decimal texts and the plain text of a double.
#include "lokalisationsschicht/Format.h"

#include "lokalisationsschicht/DezimalMuster.h"
#include "lokalisationsschicht/Zahlzeichen.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace lokalisationsschicht {

namespace {

// The plain text of a double writes magnitudes from 0.001 up to below ten
// million digit by digit, and all others, however many digits they have,
// with an exponent: one rule, so that alike figures read alike.
constexpr double OHNE_EXPONENT_AB = 1e-3;
constexpr double OHNE_EXPONENT_BIS_UNTER = 1e7;

struct Formatierer
{
    Zahlzeichen zeichen;
    DezimalMuster format;     // "#.##"
    DezimalMuster formatLang; // "#.#######"

    explicit Formatierer(const Zahlzeichen &z) : zeichen(z), format(2, z), formatLang(7, z) {}
};

std::optional<Formatierer> &formatiererSpeicher()
{
    static std::optional<Formatierer> speicher;
    return speicher;
}

const Formatierer &formatierer()
{
    auto &speicher = formatiererSpeicher();
    if (!speicher)
        speicher.emplace(Zahlzeichen(QLocale()));
    return *speicher;
}

// The integer a double stands for when it has no fractional part and lies in
// the signed 64-bit range; -0.0 gives 0.
std::optional<qint64> alsGanzzahl(double x)
{
    constexpr double grenze = 9223372036854775808.0; // 2^63
    if (!std::isfinite(x) || x != std::trunc(x) || x < -grenze || x >= grenze)
        return std::nullopt;
    return qint64(x);
}

// "%d": an ASCII minus sign, then the locale's digits, no grouping.
QString ganzzahlText(qint64 n)
{
    std::array<char, 24> puffer{};
    const int laenge = std::snprintf(puffer.data(), puffer.size(), "%lld", static_cast<long long>(n));
    std::string_view text(puffer.data(), std::size_t(laenge));
    QString ergebnis;
    if (text.front() == '-') {
        ergebnis = QStringLiteral("-");
        text.remove_prefix(1);
    }
    return ergebnis + formatierer().zeichen.ziffern(text);
}

QString mitMuster(double x, const DezimalMuster &muster)
{
    if (const auto n = alsGanzzahl(x))
        return ganzzahlText(*n);
    return muster.schreibe(x);
}

// A coefficient before a variable: nothing for 1, a bare minus sign for -1,
// else the short text followed by `mal`.
QString vorfaktor(double x, const QString &mal)
{
    if (x == 1)
        return {};
    if (x == -1)
        return QStringLiteral("-");
    return Format::kurzerFloat(x) + mal;
}

} // namespace

QString Format::kurzerFloat(double x)
{
    return mitMuster(x, formatierer().format);
}

QString Format::langerFloat(double x)
{
    return mitMuster(x, formatierer().formatLang);
}

QString Format::kurzerFloatOhneNull(double x)
{
    QString text = kurzerFloat(x);
    return text == QLatin1String("0") ? QString() : text;
}

QString Format::vorfaktorString(double x)
{
    return vorfaktor(x, QStringLiteral("*"));
}

QString Format::vorfaktorLatexString(double x)
{
    return vorfaktor(x, QStringLiteral("\\cdot "));
}

QString Format::additionsString(double x)
{
    if (x > 0)
        return QLatin1Char('+') + kurzerFloat(x);
    if (x < 0)
        return kurzerFloat(x);
    return {};
}

QString Format::zahlText(double x)
{
    if (std::isnan(x))
        return Zahlzeichen::KEINE_ZAHL;
    // Zero has no sign: -0.0 (a pasted "-0", say) shows as "0".
    if (x == 0)
        return QStringLiteral("0");
    const QString vorzeichen = std::signbit(x) ? QStringLiteral("-") : QString();
    if (std::isinf(x))
        return vorzeichen + Zahlzeichen::UNENDLICH;

    // The shortest digits that read back as x, in the form d.ddde±x.
    const double betrag = std::fabs(x);
    std::array<char, 32> puffer{};
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), betrag,
                                    std::chars_format::scientific).ptr;
    const std::string_view text(puffer.data(), std::size_t(ende - puffer.data()));
    const std::size_t e = text.find('e');
    std::string ziffern(text.substr(0, e));
    if (ziffern.size() > 1)
        ziffern.erase(1, 1); // the point after the first digit
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const QString &trenner = formatierer().zeichen.dezimaltrenner();
    if (betrag < OHNE_EXPONENT_AB || betrag >= OHNE_EXPONENT_BIS_UNTER) {
        QString ergebnis = vorzeichen + QLatin1Char(ziffern.front());
        if (ziffern.size() > 1)
            ergebnis += trenner + QString::fromLatin1(ziffern.substr(1));
        return ergebnis + QLatin1Char('E') + QString::number(exponent);
    }

    // Positional: the point comes after `ganzStellen` digits.
    const int ganzStellen = exponent + 1;
    const int anzahl = int(ziffern.size());
    if (ganzStellen <= 0)
        return vorzeichen + QLatin1Char('0') + trenner + QString(-ganzStellen, QLatin1Char('0'))
               + QString::fromLatin1(ziffern);
    if (ganzStellen >= anzahl)
        return vorzeichen + QString::fromLatin1(ziffern) + QString(ganzStellen - anzahl, QLatin1Char('0'));
    return vorzeichen + QString::fromLatin1(ziffern.substr(0, std::size_t(ganzStellen))) + trenner
           + QString::fromLatin1(ziffern.substr(std::size_t(ganzStellen)));
}

void Format::zuruecksetzenFuerTests()
{
    formatiererSpeicher().reset();
}

} // namespace lokalisationsschicht
