// Speed of the traverse for generated closed polygons of growing size.
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Mathematik.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace {

using namespace gemarkor;

daten::Text name(char art, int i)
{
    return daten::Text(QStringLiteral("%1%2").arg(QLatin1Char(art)).arg(i));
}

// A regular n-gon walked clockwise from P0 along the x axis: sides of 10, the
// interior angle at every point in whole degrees and minutes, the angle table
// in walking order so that the last angle (at P(n-1), towards P0) closes it.
//
// With side points, the map has as many points, lengths and angles in all,
// but every tenth point Pi of a smaller polygon also has a side point Si, 3
// away, whose angle at Pi sights P(i-1) too and is listed just before Pi's
// own angle, and the stations come in a shuffled order. The walk then steps
// back from every side point, and finds each next angle far from the last.
//
// Returns the number of points.
int bauePolygon(int punkte, bool mitSeitenpunkten)
{
    Gemarkordaten::setPraktikum(std::make_shared<daten::Vermessungspraktikum>());
    Gemarkordaten::init();
    const int n = mitSeitenpunkten ? punkte - punkte / 11 : punkte;
    const auto p = [n](int i) { return name('P', (i + n) % n); };
    const double innenwinkel = 180.0 - 360.0 / n;
    const int grad = int(innenwinkel);
    const int minuten = int(std::lround((innenwinkel - grad) * 60));
    for (int i = 0; i < n; ++i) {
        Gemarkordaten::getPunkte().append(std::make_shared<daten::Vermessungspunkt>(p(i)));
        Gemarkordaten::getLaengen().append(std::make_shared<daten::Laengenmessung>(p(i), p(i + 1), 10.0));
    }
    std::vector<int> stationen(static_cast<std::size_t>(n));
    std::iota(stationen.begin(), stationen.end(), 1);
    if (mitSeitenpunkten)
        std::shuffle(stationen.begin(), stationen.end(), std::mt19937(20261218));
    for (const int i : stationen) {
        if (mitSeitenpunkten && i % 10 == 0) {
            Gemarkordaten::getPunkte().append(std::make_shared<daten::Vermessungspunkt>(name('S', i)));
            Gemarkordaten::getLaengen().append(std::make_shared<daten::Laengenmessung>(p(i), name('S', i), 3.0));
            Gemarkordaten::getWinkel().append(
                std::make_shared<daten::Winkelmessung>(p(i), p(i - 1), name('S', i), 45, 0));
        }
        Gemarkordaten::getWinkel().append(
            std::make_shared<daten::Winkelmessung>(p(i), p(i - 1), p(i + 1), grad, minuten));
    }
    return int(Gemarkordaten::getPunkte().size());
}

long seitenfehler()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_minflt;
}

// Also counts the page faults per run: memory that the C library gives back
// to the system after one run costs fresh pages in the next, which on some
// machines outweighs the computation.
void traverse(benchmark::State &state, bool mitSeitenpunkten)
{
    const int punkte = bauePolygon(int(state.range(0)), mitSeitenpunkten);
    const long fehlerVorher = seitenfehler();
    for (auto _ : state) {
        Mathematik::berechneKoordinatenNeu();
        benchmark::DoNotOptimize(Mathematik::endKoordinate());
    }
    state.counters["Seitenfehler"] =
        benchmark::Counter(double(seitenfehler() - fehlerVorher), benchmark::Counter::kAvgIterations);
    if (Gemarkordaten::getBerechenbarePunkte().size() != std::size_t(punkte) || !Mathematik::endKoordinate())
        state.SkipWithError("Das Polygon wurde nicht ganz berechnet.");
    state.SetComplexityN(punkte);
}

void groessen(benchmark::internal::Benchmark *fall)
{
    fall->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(traverse, in_Gehreihenfolge, false)->Apply(groessen);
BENCHMARK_CAPTURE(traverse, gemischt_mit_Seitenpunkten, true)->Apply(groessen);

} // namespace

BENCHMARK_MAIN();
