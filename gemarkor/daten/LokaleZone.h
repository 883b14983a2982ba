// The time-zone database name under which a new measurement keeps the local time zone.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace gemarkor::daten {

// A map file names the zone of every date-time by its name in the time-zone
// database, and its readers (this program's and a JVM's) refuse any other
// identifier. The system's own identifier is not always such a name: TZ may
// hold a POSIX rule ("CET-1CEST,M3.5.0,M10.5.0/3", "<+03>-3"), a path into the
// database, or a name the database does not know.
class LokaleZone
{
public:
    LokaleZone() = delete;

    // The name to store with the instant `millis` (taken now): the system
    // zone's database name where it has one (also behind a path into the
    // database); otherwise a database zone whose offset from UTC at that
    // instant is the local one, a fixed "Etc/GMT-2" for whole hours; failing
    // that, "UTC".
    static QByteArray name(qint64 millis);

    // Whether `name` names a zone or a link of the installed database, or is
    // "UTC", which needs none: the only identifiers a map file may hold. Qt is
    // no judge of that: it takes any name it cannot find for a POSIX rule
    // ("Mars", "Europe").
    static bool istDatenbankname(QByteArrayView name);

    // Reads the database's list of names from `liste` from now on (the
    // installed one when empty); for tests of a machine without it.
    static void setzeDatenbankFuerTests(const QString &liste);
};

} // namespace gemarkor::daten
