// Speed of the traverse for generated closed polygons of growing size.
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Mathematik.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace gemarkor;

// A regular n-gon walked clockwise from P0 along the x axis: sides of 10, the
// interior angle at every point in whole degrees and minutes, the angle table
// in walking order so that the last angle (at P(n-1), towards P0) closes it.
void bauePolygon(int n)
{
    Gemarkordaten::setPraktikum(std::make_shared<daten::Vermessungspraktikum>());
    Gemarkordaten::init();
    const auto name = [n](int i) { return daten::Text(QStringLiteral("P%1").arg((i + n) % n)); };
    const double innenwinkel = 180.0 - 360.0 / n;
    const int grad = int(innenwinkel);
    const int minuten = int(std::lround((innenwinkel - grad) * 60));
    for (int i = 0; i < n; ++i) {
        Gemarkordaten::getPunkte().append(std::make_shared<daten::Vermessungspunkt>(name(i)));
        Gemarkordaten::getLaengen().append(std::make_shared<daten::Laengenmessung>(name(i), name(i + 1), 10.0));
    }
    for (int i = 1; i <= n; ++i)
        Gemarkordaten::getWinkel().append(
            std::make_shared<daten::Winkelmessung>(name(i), name(i - 1), name(i + 1), grad, minuten));
}

void traverse(benchmark::State &state)
{
    const int n = int(state.range(0));
    bauePolygon(n);
    for (auto _ : state) {
        Mathematik::berechneKoordinatenNeu();
        benchmark::DoNotOptimize(Mathematik::endKoordinate());
    }
    if (Gemarkordaten::getBerechenbarePunkte().size() != std::size_t(n) || !Mathematik::endKoordinate())
        state.SkipWithError("Das Polygon wurde nicht ganz berechnet.");
    state.SetComplexityN(n);
}

BENCHMARK(traverse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
