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

// How the polygon's measurements come.
enum class Art {
    // The angle table in walking order.
    Gehreihenfolge,
    // Side points, and the stations in a shuffled order.
    Seitenpunkte,
    // Diagonals measured at both ends, each over one point, at three stations.
    Diagonalen,
};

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
// With diagonals, the stations a quarter, half and three quarters of the way
// round also measure the diagonal to the point after next, and the point
// after next measures it too, on to its own next point. Their angles are
// listed first, so that the walk first closes rings that leave out one, two
// and three points, and comes round the whole polygon last.
//
// Returns the number of points.
int bauePolygon(int punkte, Art art)
{
    Gemarkordaten::setPraktikum(std::make_shared<daten::Vermessungspraktikum>());
    Gemarkordaten::init();
    const int n = art == Art::Seitenpunkte ? punkte - punkte / 11 : punkte;
    const auto p = [n](int i) { return name('P', (i + n) % n); };
    const auto winkel = [](const daten::Text &stand, const daten::Text &von, const daten::Text &bis, double grad) {
        const int minuten = int(std::lround(grad * 60));
        Gemarkordaten::getWinkel().append(
            std::make_shared<daten::Winkelmessung>(stand, von, bis, minuten / 60, minuten % 60));
    };
    const double innenwinkel = 180.0 - 360.0 / n;
    for (int i = 0; i < n; ++i) {
        Gemarkordaten::getPunkte().append(std::make_shared<daten::Vermessungspunkt>(p(i)));
        Gemarkordaten::getLaengen().append(std::make_shared<daten::Laengenmessung>(p(i), p(i + 1), 10.0));
    }
    if (art == Art::Diagonalen) {
        // The diagonal over one point, and its angles to the points beside.
        const double diagonale = 20.0 * std::cos(3.141592653589793 / n);
        for (const int i : {n / 4, n / 2, 3 * n / 4}) {
            Gemarkordaten::getLaengen().append(std::make_shared<daten::Laengenmessung>(p(i), p(i + 2), diagonale));
            winkel(p(i), p(i - 1), p(i + 2), innenwinkel - 180.0 / n);
            winkel(p(i + 2), p(i), p(i + 3), innenwinkel - 180.0 / n);
        }
    }
    std::vector<int> stationen(static_cast<std::size_t>(n));
    std::iota(stationen.begin(), stationen.end(), 1);
    if (art == Art::Seitenpunkte)
        std::shuffle(stationen.begin(), stationen.end(), std::mt19937(20261218));
    for (const int i : stationen) {
        if (art == Art::Seitenpunkte && i % 10 == 0) {
            Gemarkordaten::getPunkte().append(std::make_shared<daten::Vermessungspunkt>(name('S', i)));
            Gemarkordaten::getLaengen().append(std::make_shared<daten::Laengenmessung>(p(i), name('S', i), 3.0));
            winkel(p(i), p(i - 1), name('S', i), 45.0);
        }
        winkel(p(i), p(i - 1), p(i + 1), innenwinkel);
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
void traverse(benchmark::State &state, Art art)
{
    const int punkte = bauePolygon(int(state.range(0)), art);
    const long fehlerVorher = seitenfehler();
    for (auto _ : state) {
        Mathematik::berechneKoordinatenNeu();
        benchmark::DoNotOptimize(Mathematik::endKoordinate());
    }
    state.counters["Seitenfehler"] =
        benchmark::Counter(double(seitenfehler() - fehlerVorher), benchmark::Counter::kAvgIterations);
    state.counters["Winkel_angesehen"] = double(Mathematik::angeseheneWinkel());
    // The time per point stays the same from size to size where the time
    // grows linearly. It stands in for the library's complexity fit, which
    // crashes once every size of a case has stopped with an error.
    state.counters["je_Punkt"] =
        benchmark::Counter(double(punkte), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (Gemarkordaten::getBerechenbarePunkte().size() != std::size_t(punkte) || !Mathematik::endKoordinate())
        state.SkipWithError("Das Polygon wurde nicht ganz berechnet.");
}

void groessen(benchmark::internal::Benchmark *fall)
{
    fall->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(traverse, in_Gehreihenfolge, Art::Gehreihenfolge)->Apply(groessen);
BENCHMARK_CAPTURE(traverse, gemischt_mit_Seitenpunkten, Art::Seitenpunkte)->Apply(groessen);
BENCHMARK_CAPTURE(traverse, mit_Diagonalen, Art::Diagonalen)->Apply(groessen);

} // namespace

BENCHMARK_MAIN();
