// The number symbols of a locale that the program's number texts are written with.
#pragma once

#include <QLocale>
#include <QString>

#include <string_view>

namespace lokalisationsschicht {

// Taken once from a locale: the decimal separator, the minus sign and the
// digits. Texts are built from ASCII digits and then written with these.
class Zahlzeichen
{
public:
    // Texts for values that have no digits; the locale offers none of its own.
    // A value that is not a number is a figure that could not be computed
    // (a traverse step from a point onto itself, say), and says so.
    static inline const QString KEINE_ZAHL = QStringLiteral("nicht berechenbar");
    static inline const QString UNENDLICH = QStringLiteral("∞");

    explicit Zahlzeichen(const QLocale &locale);

    const QString &dezimaltrenner() const { return m_dezimaltrenner; }
    const QString &minuszeichen() const { return m_minuszeichen; }

    // The ASCII digits "0" to "9" of `ascii` written as the locale's digits.
    QString ziffern(std::string_view ascii) const;

private:
    QString m_dezimaltrenner;
    QString m_minuszeichen;
    char32_t m_null;
};

} // namespace lokalisationsschicht
