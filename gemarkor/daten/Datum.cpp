// The moment at which a measurement was made: an instant and its time zone.
#include "gemarkor/daten/Datum.h"

#include "gemarkor/daten/LokaleZone.h"

#include <QDateTime>

namespace gemarkor::daten {

Datum Datum::jetzt()
{
    const qint64 millis = QDateTime::currentMSecsSinceEpoch();
    return Datum{millis, LokaleZone::name(millis)};
}

} // namespace gemarkor::daten
