// The moment at which a measurement was made: an instant and its time zone.
#include "gemarkor/daten/Datum.h"

#include <QDateTime>
#include <QTimeZone>

namespace gemarkor::daten {

Datum Datum::jetzt()
{
    return Datum{QDateTime::currentMSecsSinceEpoch(), QTimeZone::systemTimeZoneId()};
}

} // namespace gemarkor::daten
