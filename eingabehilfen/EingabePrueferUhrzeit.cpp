// Input checker for times of day.
#include "eingabehilfen/EingabePrueferUhrzeit.h"

#include "eingabehilfen/Ziffern.h"
#include "gemarkor/Meldungen.h"

#include <QDateTime>
#include <QList>

namespace eingabehilfen {

// Turns a typed time of day into a date-time value in two stages. The key filter judges single
// characters, so a text such as 7::5 can still be typed; parseInput therefore checks the text as a
// whole.
Tastenfilter EingabePrueferUhrzeit::getInputBlocker() const
{
    return Tastenfilter::fuerZeichen([](QChar zeichen) { return zeichen.isDigit() || zeichen == u':'; });
}

void EingabePrueferUhrzeit::informUserAboutWrongInput(const QString &) const
{
    gemarkor::Meldungen::userMessage(QStringLiteral("Falsche Eingabe. Zeitformat wie 7:45 "));
}

std::optional<QVariant> EingabePrueferUhrzeit::parseInput(const QString &text) const
{
    const QList<QStringView> teile = QStringView(text).split(u':');
    // An empty hour, as in ":45", passes this check and is refused by ziffernWert.
    if (teile.size() != 2 || teile[0].size() > 2 || teile[1].size() != 2)
        return std::nullopt;
    const auto stunde = ziffernWert(teile[0]);
    const auto minute = ziffernWert(teile[1]);
    if (!stunde || !minute || *stunde < 1 || *stunde > 24 || *minute > 59)
        return std::nullopt;
    // Hour 24 wraps to 0: 24:15 becomes 00:15, while 7:45 stays.
    const QTime zeit(int(*stunde % 24), int(*minute));
    return QVariant(QDateTime(QDate(1970, 1, 1), zeit));
}

} // namespace eingabehilfen
