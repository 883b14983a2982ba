// Speed of map files: reading and writing the large fixture and a generated
// exercise of 10,000 points, lengths and angles (targets: read < 10 ms, write
// < 8 ms for the 10,000 points).
#include "KartenUebung.h"

#include "gemarkor/Kartenformat.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

using gemarkor::Kartenformat;

QByteArray geschrieben(const gemarkor::daten::Vermessungspraktikum &praktikum)
{
    QBuffer ziel;
    ziel.open(QIODevice::WriteOnly);
    Kartenformat::schreibe(praktikum, ziel);
    return ziel.data();
}

// Reads from a device, as the file commands do. Dropping the exercise read
// before is not part of reading.
void lesen(benchmark::State &state, QByteArray bytes)
{
    std::shared_ptr<gemarkor::daten::Vermessungspraktikum> gelesen;
    for (auto _ : state) {
        state.PauseTiming();
        gelesen.reset();
        QBuffer quelle(&bytes);
        quelle.open(QIODevice::ReadOnly);
        state.ResumeTiming();
        gelesen = Kartenformat::lese(quelle);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}

void schreiben(benchmark::State &state, std::shared_ptr<gemarkor::daten::Vermessungspraktikum> praktikum)
{
    qsizetype groesse = 0;
    for (auto _ : state)
        groesse = geschrieben(*praktikum).size();
    state.SetBytesProcessed(qint64(state.iterations()) * groesse);
}

void grosseVorlageLesen(benchmark::State &state)
{
    lesen(state, KartenUebung::vorlage("large.vtq"));
}

void grosseVorlageSchreiben(benchmark::State &state)
{
    schreiben(state, Kartenformat::lese(KartenUebung::vorlage("large.vtq")));
}

void zehntausendPunkteLesen(benchmark::State &state)
{
    lesen(state, geschrieben(*KartenUebung::ring(10000)));
}

void zehntausendPunkteSchreiben(benchmark::State &state)
{
    schreiben(state, KartenUebung::ring(10000));
}

BENCHMARK(grosseVorlageLesen)->Unit(benchmark::kMicrosecond);
BENCHMARK(grosseVorlageSchreiben)->Unit(benchmark::kMicrosecond);
BENCHMARK(zehntausendPunkteLesen)->Unit(benchmark::kMillisecond);
BENCHMARK(zehntausendPunkteSchreiben)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
