// Input checker for dates from the first of January 2010 on.
#include "eingabehilfen/EingabePrueferDatum.h"

#include "eingabehilfen/Ziffern.h"
#include "gemarkor/Meldungen.h"

#include <QDateTime>
#include <QList>

#include <limits>

namespace eingabehilfen {

namespace {

// Compared with "less than" in both places, so the first of January 2010 itself is accepted.
const QDate fruehestesDatum(2010, 1, 1);

} // namespace

// Reads the form only and leaves the earliest date to its callers. That lets
// informUserAboutWrongInput tell a malformed text from a date that is too early.
std::optional<QDate> EingabePrueferDatum::datum(const QString &text)
{
    // Empty parts are kept, so "6.4.2012." splits into four and fails the count.
    const QList<QStringView> teile = QStringView(text).split(u'.');
    if (teile.size() != 3 || teile[0].size() > 2 || teile[1].size() > 2)
        return std::nullopt;
    const auto tag = ziffernWert(teile[0]);
    const auto monat = ziffernWert(teile[1]);
    const auto jahr = ziffernWert(teile[2]);
    // The year has no length limit, so its range is tested before the cast to int below; day and
    // month are already short enough.
    if (!tag || !monat || !jahr || *jahr > std::numeric_limits<int>::max())
        return std::nullopt;
    const QDate ergebnis{int(*jahr), int(*monat), int(*tag)};
    // Catches days that the calendar lacks, such as 31.2.2012, and also the year 0, which QDate
    // does not know.
    if (!ergebnis.isValid())
        return std::nullopt;
    return ergebnis;
}

Tastenfilter EingabePrueferDatum::getInputBlocker() const
{
    return Tastenfilter([](const Tastendruck &druck) {
        // True means swallow. The editing keys are decided by key code first, as their text is
        // empty or a control character and would fail the test below.
        switch (druck.taste) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return false;
        default:
            break;
        }
        // The test for emptiness must come first, since keys such as Shift carry no text and
        // text[0] would then read past the end.
        const bool zeichenErlaubt =
            !druck.text.isEmpty() && (druck.text[0].isDigit() || druck.text[0] == u'.');
        return !zeichenErlaubt;
    });
}

void EingabePrueferDatum::informUserAboutWrongInput(const QString &text) const
{
    const std::optional<QDate> gelesen = datum(text);
    if (!gelesen)
        gemarkor::Meldungen::userMessage(QStringLiteral("Falsche Eingabe. Datumsformat wie 6.4.2012."));
    else if (*gelesen < fruehestesDatum)
        gemarkor::Meldungen::userMessage(QStringLiteral("Das Datum muss nach dem 1.1.2010 liegen."));
}

std::optional<QVariant> EingabePrueferDatum::parseInput(const QString &text) const
{
    const std::optional<QDate> gelesen = datum(text);
    if (!gelesen || *gelesen < fruehestesDatum)
        return std::nullopt;
    return QVariant(gelesen->startOfDay());
}

} // namespace eingabehilfen
