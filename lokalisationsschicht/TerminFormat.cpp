// The time stamp of message and log entries: "k:mm:ss", the hour counted 1 to 24.
#include "lokalisationsschicht/TerminFormat.h"

namespace lokalisationsschicht {

QString TerminFormat::getLogZeit()
{
    return logZeit(QTime::currentTime());
}

QString TerminFormat::logZeit(const QTime &zeit)
{
    const int stunde = zeit.hour() == 0 ? 24 : zeit.hour();
    return QStringLiteral("%1:%2:%3")
        .arg(stunde)
        .arg(zeit.minute(), 2, 10, QLatin1Char('0'))
        .arg(zeit.second(), 2, 10, QLatin1Char('0'));
}

} // namespace lokalisationsschicht
