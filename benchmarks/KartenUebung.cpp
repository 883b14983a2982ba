// Exercises for the map-file benchmarks: a fixture, and a generated large class exercise.
#include "KartenUebung.h"

#include <QFile>

using namespace gemarkor::daten;

// Supplies benchmark input, either a fixture's raw bytes or an exercise built in memory whose
// content depends only on the point count. A fixture that cannot be opened yields an empty array,
// not an error.
QByteArray KartenUebung::vorlage(const char *name)
{
    QFile datei(QStringLiteral(KARDOLIN_FIXTURES "/%1").arg(QLatin1StringView(name)));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

std::shared_ptr<Vermessungspraktikum> KartenUebung::ring(int anzahl)
{
    auto praktikum = std::make_shared<Vermessungspraktikum>();
    auto karte = std::make_shared<Karte>();
    praktikum->getKarten().append(karte);
    praktikum->setAktiveKarte(karte);

    // Adding anzahl before the remainder keeps i - 1 from going negative and closes the ring: with
    // 1000 points, -1 becomes P00999 and 1000 becomes P00000.
    const auto name = [anzahl](int i) { return Text(QStringLiteral("P%1").arg((i + anzahl) % anzahl, 5, 10, QLatin1Char('0'))); };
    const auto datum = [](int i) { return Datum{1305195300000 + qint64(i) * 60000, "Europe/Berlin"}; };
    for (int i = 0; i < anzahl; ++i) {
        karte->getPunkte().append(std::make_shared<Vermessungspunkt>(name(i)));

        auto laenge = std::make_shared<Laengenmessung>(name(i), name(i + 1), 10.0 + i * 0.001);
        laenge->setDatum(datum(i));
        karte->getLaengen().append(std::move(laenge));

        auto winkel = std::make_shared<Winkelmessung>(name(i), name(i - 1), name(i + 1), 179, i % 60);
        // The angles' times follow on from the lengths', one minute apart.
        winkel->setDatum(datum(anzahl + i));
        karte->getWinkel().append(std::move(winkel));
    }
    return praktikum;
}
