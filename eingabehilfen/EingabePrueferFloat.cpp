// Input checker for decimal numbers of single precision.
#include "eingabehilfen/EingabePrueferFloat.h"

#include "gemarkor/Meldungen.h"

#include <charconv>
#include <string>
#include <system_error>

namespace eingabehilfen {

namespace {

bool istLeerzeichen(QChar zeichen)
{
    // Covers tabs, line breaks and the other control characters as well as the space, but not the
    // no-break space.
    return zeichen.unicode() <= u' ';
}

// Appends the digits at `pos` (as ASCII) and moves past them; returns how many there were.
int ziffernUebernehmen(QStringView text, qsizetype &pos, std::string &ziel)
{
    int anzahl = 0;
    // isDigit also accepts decimal digits of other scripts; digitValue turns them into 0 to 9, the
    // only digits std::from_chars understands.
    for (; pos < text.size() && text[pos].isDigit(); ++pos, ++anzahl)
        ziel.push_back(char('0' + text[pos].digitValue()));
    return anzahl;
}

// The strict grammar of the checker, written out as the ASCII form that
// std::from_chars reads; none when the text has another form.
std::optional<std::string> zahlform(QStringView text)
{
    // Traced: "+1.50e-3" becomes "1.50e-3", while "-.5" stays as it is.
    std::string form;
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        // Only the minus is copied, because std::from_chars refuses a leading plus. In the
        // exponent it takes either sign, so both are copied there.
        if (text[pos] == u'-')
            form.push_back('-');
        ++pos;
    }
    int ziffern = ziffernUebernehmen(text, pos, form);
    if (pos < text.size() && text[pos] == u'.') {
        form.push_back('.');
        ++pos;
        // Digits on both sides count together, so "5." and ".5" pass while a lone "." has none and
        // fails.
        ziffern += ziffernUebernehmen(text, pos, form);
    }
    if (ziffern == 0)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        form.push_back('e');
        ++pos;
        if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
            form.push_back(char(text[pos].unicode()));
            ++pos;
        }
        if (ziffernUebernehmen(text, pos, form) == 0)
            return std::nullopt;
    }
    // Anything left over makes the text invalid: in "1.2.3" reading stops at the second point.
    if (pos != text.size())
        return std::nullopt;
    return form;
}

} // namespace

// Both bounds keep their default of -1 and so are skipped by parseInput.
EingabePrueferFloat::EingabePrueferFloat(bool onlyPositive) : m_onlyPositive(onlyPositive) {}

EingabePrueferFloat::EingabePrueferFloat(float min, float max) : m_min(min), m_max(max) {}

Tastenfilter EingabePrueferFloat::getInputBlocker() const
{
    const bool minusErlaubt = !m_onlyPositive && m_min < 0;
    return Tastenfilter::fuerZeichen([minusErlaubt](QChar zeichen) {
        return zeichen.isDigit() || zeichen == u'.' || zeichen == u','
               || (minusErlaubt && zeichen == u'-');
    });
}

void EingabePrueferFloat::informUserAboutWrongInput(const QString &) const
{
    gemarkor::Meldungen::userMessage(QStringLiteral("Falsche Eingabe. Format wie 1.5"));
}

std::optional<QVariant> EingabePrueferFloat::parseInput(const QString &text) const
{
    QString punktText = text;
    // A comma used for grouping is not recognised: "1.234,5" becomes "1.234.5" and is refused for
    // its second point.
    punktText.replace(u',', u'.');
    // A view into punktText, which must therefore stay unchanged while rest is in use.
    QStringView rest(punktText);
    while (!rest.isEmpty() && istLeerzeichen(rest.front()))
        rest = rest.mid(1);
    while (!rest.isEmpty() && istLeerzeichen(rest.back()))
        rest.chop(1);

    const std::optional<std::string> form = zahlform(rest);
    if (!form)
        return std::nullopt;
    float wert = 0;
    // Independent of the locale, unlike strtof, so the point is read as decimal separator
    // everywhere.
    const auto [ende, fehler] = std::from_chars(form->data(), form->data() + form->size(), wert);
    // result_out_of_range: the value overflows to infinity or a non-zero
    // value underflows to 0.
    if (fehler != std::errc() || ende != form->data() + form->size())
        return std::nullopt;

    if (m_onlyPositive && wert < 0)
        return std::nullopt;
    // Each bound is switched off separately: with min -1 and max 5, "-7" passes and "5,1" does
    // not.
    if (m_min != keineGrenze && wert < m_min)
        return std::nullopt;
    if (m_max != keineGrenze && wert > m_max)
        return std::nullopt;
    return QVariant(wert);
}

} // namespace eingabehilfen
