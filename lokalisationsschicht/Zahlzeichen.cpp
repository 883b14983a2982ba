// The number symbols of a locale that the program's number texts are written with.
#include "lokalisationsschicht/Zahlzeichen.h"

namespace lokalisationsschicht {

Zahlzeichen::Zahlzeichen(const QLocale &locale)
    : m_dezimaltrenner(locale.decimalPoint()),
      m_minuszeichen(locale.negativeSign()),
      m_null(locale.zeroDigit().toUcs4().value(0, U'0'))
{
}

QString Zahlzeichen::ziffern(std::string_view ascii) const
{
    if (m_null == U'0')
        return QString::fromLatin1(ascii.data(), qsizetype(ascii.size()));
    std::u32string text;
    text.reserve(ascii.size());
    for (char c : ascii)
        text.push_back(m_null + char32_t(c - '0'));
    return QString::fromStdU32String(text);
}

} // namespace lokalisationsschicht
