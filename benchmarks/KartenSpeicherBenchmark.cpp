// Memory while reading a map file, against the size of the exercise read
// (target: the peak stays under 3 times the exercise). Counted by
// Speicherzaehler from every heap allocation: "modell" is what the read
// exercise keeps, "spitze" the most that was in use at once during the read,
// both above what was in use before it (the file's bytes, already in memory,
// are not counted; the copy that reading from a device makes is).
#include "KartenUebung.h"
#include "Speicherzaehler.h"

#include "gemarkor/Kartenformat.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

using gemarkor::Kartenformat;

void speicherBeimLesen(benchmark::State &state, QByteArray bytes)
{
    for (auto _ : state) {
        QBuffer quelle(&bytes);
        quelle.open(QIODevice::ReadOnly);
        const qint64 vorher = Speicherzaehler::belegt();
        Speicherzaehler::spitzeZuruecksetzen();
        const auto gelesen = Kartenformat::lese(quelle);
        const double modell = double(Speicherzaehler::belegt() - vorher);
        const double spitze = double(Speicherzaehler::spitze() - vorher);
        state.counters["modell_MB"] = modell / 1e6;
        state.counters["spitze_MB"] = spitze / 1e6;
        state.counters["spitze_je_modell"] = spitze / modell;
        state.counters["datei_MB"] = double(bytes.size()) / 1e6;
    }
}

void grosseVorlage(benchmark::State &state)
{
    speicherBeimLesen(state, KartenUebung::vorlage("large.vtq"));
}

void zehntausendPunkte(benchmark::State &state)
{
    QBuffer ziel;
    ziel.open(QIODevice::WriteOnly);
    Kartenformat::schreibe(*KartenUebung::ring(10000), ziel);
    speicherBeimLesen(state, ziel.data());
}

BENCHMARK(grosseVorlage)->Iterations(3);
BENCHMARK(zehntausendPunkte)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
