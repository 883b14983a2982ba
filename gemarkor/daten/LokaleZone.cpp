// The time-zone database name under which a new measurement keeps the local time zone.
#include "gemarkor/daten/LokaleZone.h"

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace gemarkor::daten {

namespace {

const QByteArray DATENBANK = QByteArrayLiteral("/usr/share/zoneinfo/");

// The zone used where the local one has no name in the database. Qt and a JVM
// know it without any database, so a file written on a machine without one
// loads again.
const QByteArray UTC = QByteArrayLiteral("UTC");

// The database as text, read once: tzdata.zi; a zone line reads
// "Z <name> ...", a link line "L <target> <name>".
struct Datenbank
{
    std::mutex sperre;
    QString liste = QString::fromLatin1(DATENBANK + "tzdata.zi");
    std::optional<QList<QByteArray>> namen;
};

Datenbank &datenbank()
{
    static Datenbank d;
    return d;
}

// Every zone and link name of the database, sorted; none without the list.
const QList<QByteArray> &datenbanknamen()
{
    Datenbank &d = datenbank();
    const std::lock_guard<std::mutex> gesperrt(d.sperre);
    if (!d.namen) {
        QList<QByteArray> gelesen;
        QFile datei(d.liste);
        if (datei.open(QIODevice::ReadOnly)) {
            while (!datei.atEnd()) {
                const QList<QByteArray> teile = datei.readLine().trimmed().split(' ');
                if (teile.size() >= 2 && teile.front() == "Z")
                    gelesen.append(teile.at(1));
                else if (teile.size() >= 3 && teile.front() == "L")
                    gelesen.append(teile.at(2));
            }
        }
        std::sort(gelesen.begin(), gelesen.end());
        d.namen = std::move(gelesen);
    }
    return *d.namen;
}

// A database zone that is `versatz` seconds ahead of UTC at the instant.
QByteArray zoneMitVersatz(int versatz, qint64 millis)
{
    if (versatz == 0)
        return UTC;
    // The Etc zones count the other way: "Etc/GMT-2" is two hours ahead.
    if (versatz % 3600 == 0) {
        const QByteArray etc = QByteArrayLiteral("Etc/GMT") + (versatz > 0 ? '-' : '+')
                               + QByteArray::number(std::abs(versatz) / 3600);
        if (LokaleZone::istDatenbankname(etc))
            return etc;
    }
    const QDateTime zeitpunkt = QDateTime::fromMSecsSinceEpoch(millis, QTimeZone::utc());
    for (const QByteArray &name : datenbanknamen()) {
        if (QTimeZone(name).offsetFromUtc(zeitpunkt) == versatz)
            return name;
    }
    return UTC;
}

} // namespace

bool LokaleZone::istDatenbankname(QByteArrayView name)
{
    if (name == UTC)
        return true;
    const QList<QByteArray> &namen = datenbanknamen();
    return std::binary_search(namen.begin(), namen.end(), name);
}

void LokaleZone::setzeDatenbankFuerTests(const QString &liste)
{
    Datenbank &d = datenbank();
    const std::lock_guard<std::mutex> gesperrt(d.sperre);
    d.liste = liste.isEmpty() ? QString::fromLatin1(DATENBANK + "tzdata.zi") : liste;
    d.namen.reset();
}

QByteArray LokaleZone::name(qint64 millis)
{
    QByteArray system = QTimeZone::systemTimeZoneId();
    if (system.startsWith(DATENBANK))
        system.remove(0, DATENBANK.size());
    if (istDatenbankname(system))
        return system;

    // Searching the database costs a lookup of every zone: the answer is kept
    // for as long as TZ and the offset stay.
    struct Antwort
    {
        QByteArray system;
        int versatz = 0;
        QByteArray name;
    };
    thread_local Antwort letzte;
    const int versatz = QDateTime::fromMSecsSinceEpoch(millis).offsetFromUtc();
    if (letzte.name.isEmpty() || letzte.system != system || letzte.versatz != versatz)
        letzte = Antwort{system, versatz, zoneMitVersatz(versatz, millis)};
    return letzte.name;
}

} // namespace gemarkor::daten
