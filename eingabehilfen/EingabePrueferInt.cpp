// Input checker for whole numbers of 32 bits.
#include "eingabehilfen/EingabePrueferInt.h"

#include "eingabehilfen/Ziffern.h"
#include "gemarkor/Meldungen.h"

#include <limits>

namespace eingabehilfen {

// The flag is needed because 0 to 0 is a permitted range and could not be told from the defaults
// otherwise.
EingabePrueferInt::EingabePrueferInt(qint32 min, qint32 max)
    : m_min(min), m_max(max), m_pruefeBereich(true)
{
}

Tastenfilter EingabePrueferInt::getInputBlocker() const
{
    return Tastenfilter::fuerZeichen([](QChar zeichen) { return zeichen.isDigit(); });
}

void EingabePrueferInt::informUserAboutWrongInput(const QString &) const
{
    gemarkor::Meldungen::userMessage(QStringLiteral("Falsche Eingabe. Erlaubt sind nur Zahlen zwischen ")
                                     + QString::number(m_min) + QStringLiteral(" und ")
                                     + QString::number(m_max) + QStringLiteral("."));
}

std::optional<QVariant> EingabePrueferInt::parseInput(const QString &text) const
{
    QStringView rest(text);
    const bool negativ = rest.startsWith(u'-');
    // At most one sign is removed; a second one stays in rest and is no digit.
    if (negativ || rest.startsWith(u'+'))
        rest = rest.mid(1);
    const std::optional<qint64> betrag = ziffernWert(rest);
    if (!betrag)
        return std::nullopt;
    // Negated in 64 bits, since "-2147483648" has the magnitude 2147483648, one more than a qint32
    // can hold.
    const qint64 wert = negativ ? -*betrag : *betrag;
    // Tested before the cast below, which would otherwise turn 4294967297 into 1.
    if (wert < std::numeric_limits<qint32>::min() || wert > std::numeric_limits<qint32>::max())
        return std::nullopt;
    // Skipped without bounds, where min and max are both 0 and would let only 0 through. With 1 to
    // 10, "10" passes and "11" does not.
    if (m_pruefeBereich && (wert < m_min || wert > m_max))
        return std::nullopt;
    return QVariant(static_cast<qint32>(wert));
}

} // namespace eingabehilfen
