// Whole pixels from floating-point values: cut towards zero, held at the 32-bit bounds.
#include "hilfsklassen/GanzeZahl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using hilfsklassen::GanzeZahl;

namespace {

// A table of doubles runs through GanzeZahl::abgeschnitten and a few pairs run through
// GanzeZahl::summe, with MAX and MIN as the bounds that both hold. The table feeds a parameterised
// test, so a row fails as a case of its own.
constexpr qint32 MAX = std::numeric_limits<qint32>::max();
constexpr qint32 MIN = std::numeric_limits<qint32>::min();

struct Fall
{
    double wert;
    qint32 erwartet;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Fall; without it a case would be printed as raw bytes.
void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << fall.wert << " to " << fall.erwartet;
}

class GanzeZahlAbgeschnitten : public testing::TestWithParam<Fall>
{
};

TEST_P(GanzeZahlAbgeschnitten, schneidetZurNullHinAbUndHaeltDieGrenzen)
{
    EXPECT_EQ(GanzeZahl::abgeschnitten(GetParam().wert), GetParam().erwartet) << GetParam().wert;
}

// In C++ a plain cast of a double outside the range, or of NaN, is undefined. 2147483646.9 still
// fits and is cut, larger values stop at the bound, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GanzeZahlAbgeschnitten,
    testing::Values(Fall{0.0, 0}, Fall{-0.0, 0}, Fall{2.9, 2}, Fall{-2.9, -2}, Fall{-0.5, 0},
                    Fall{2147483646.9, 2147483646}, Fall{2147483647.5, MAX}, Fall{1e300, MAX},
                    Fall{-2147483648.9, MIN}, Fall{-1e300, MIN},
                    Fall{std::numeric_limits<double>::infinity(), MAX},
                    Fall{-std::numeric_limits<double>::infinity(), MIN},
                    Fall{std::nan(""), 0}));

TEST(GanzeZahl, summeHaeltDieGrenzenStattUeberzulaufen)
{
    EXPECT_EQ(GanzeZahl::summe(5, 10), 15);
    EXPECT_EQ(GanzeZahl::summe(-5, 10), 5);
    EXPECT_EQ(GanzeZahl::summe(MAX, 10), MAX);
    EXPECT_EQ(GanzeZahl::summe(MIN, -1), MIN);
}

} // namespace
