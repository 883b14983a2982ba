// The time stamp of message and log entries: "k:mm:ss", the hour counted 1 to 24.
#pragma once

#include <QString>
#include <QTime>

namespace lokalisationsschicht {

class TerminFormat
{
public:
    TerminFormat() = delete;

    // The current local time as "k:mm:ss".
    static QString getLogZeit();
    // `zeit` as "k:mm:ss": the hour without a leading zero, the first hour after
    // midnight as 24 (00:00:07 gives "24:00:07"); Qt's patterns have no such hour.
    static QString logZeit(const QTime &zeit);
};

} // namespace lokalisationsschicht
