// Speed of map files: reading and writing the large fixture and a generated
// exercise of 10,000 points, lengths and angles (targets: read < 10 ms, write
// < 8 ms for the 10,000 points).
#include "KartenUebung.h"

#include "gemarkor/Kartenformat.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

// The fastest repetition besides the median: on a shared machine the other
// tenants only ever add time, so the minimum shows what the code itself takes.
double schnellste(const std::vector<double> &zeiten)
{
    return *std::min_element(zeiten.begin(), zeiten.end());
}

template <typename Uebung>
void anmelden(const char *name, void (*messung)(benchmark::State &, Uebung), Uebung uebung,
              benchmark::TimeUnit einheit)
{
    benchmark::RegisterBenchmark(name, messung, std::move(uebung))->Unit(einheit)->ComputeStatistics("min", schnellste);
}

} // namespace

// The exercises are made before any benchmark runs: where the objects of the
// generated exercise lie, and so how far apart the writer finds them, would
// otherwise depend on which benchmarks ran before and left the heap in pieces.
int main(int argc, char **argv)
{
    const QByteArray grosseVorlage = KartenUebung::vorlage("large.vtq");
    const auto grosseUebung = Kartenformat::lese(grosseVorlage);
    const auto zehntausendPunkte = KartenUebung::ring(10000);
    const QByteArray zehntausendPunkteDatei = geschrieben(*zehntausendPunkte);

    anmelden("grosseVorlageLesen", lesen, grosseVorlage, benchmark::kMicrosecond);
    anmelden("grosseVorlageSchreiben", schreiben, grosseUebung, benchmark::kMicrosecond);
    anmelden("zehntausendPunkteLesen", lesen, zehntausendPunkteDatei, benchmark::kMillisecond);
    anmelden("zehntausendPunkteSchreiben", schreiben, zehntausendPunkte, benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
