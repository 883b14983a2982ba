// The moment at which a measurement was made: an instant and its time zone.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace gemarkor::daten {

// Kept as the map file stores it: milliseconds since 1970-01-01T00:00:00Z and
// the time-zone database identifier of the zone (ISO calendar implied).
struct Datum
{
    qint64 millis = 0;
    QByteArray zone;

    // The current instant in the local time zone, named as LokaleZone::name
    // says.
    static Datum jetzt();

    friend bool operator==(const Datum &, const Datum &) = default;
};

} // namespace gemarkor::daten
