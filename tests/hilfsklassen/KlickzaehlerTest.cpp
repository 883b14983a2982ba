// Counting the clicks of double and triple clicks.
#include "hilfsklassen/Klickzaehler.h"

#include <gtest/gtest.h>

using hilfsklassen::Klickzaehler;

namespace {

// Klickzaehler gets presses and releases with invented places and timestamps, so no case has to
// wait for real time. A press hands over button, place and time; the matching release answers the
// click count, or std::nullopt where it makes no click. INTERVALL and TOLERANZ are the limits
// given to the counters, and the cases sit on these limits or one step beyond.
constexpr int INTERVALL = 400;
constexpr int TOLERANZ = 5;

// Press and release at the same place; answers the click count.
std::optional<int> klick(Klickzaehler &zaehler, Qt::MouseButton knopf, QPoint ort, quint64 zeit)
{
    zaehler.gedrueckt(knopf, ort, zeit);
    return zaehler.losgelassen(knopf, ort);
}

TEST(Klickzaehler, dreifachklickZaehltEinsZweiDrei)
{
    Klickzaehler zaehler(INTERVALL, TOLERANZ);
    EXPECT_EQ(klick(zaehler, Qt::LeftButton, {10, 10}, 1000), 1);
    EXPECT_EQ(klick(zaehler, Qt::LeftButton, {11, 12}, 1200), 2);
    // 1600 is exactly 400 after the second press, so the interval is inclusive; it is 600 after
    // the first, so the time runs from the previous press.
    EXPECT_EQ(klick(zaehler, Qt::LeftButton, {10, 15}, 1600), 3);
}

TEST(Klickzaehler, beginntWiederBeiEins)
{
    struct Fall
    {
        const char *was;
        Qt::MouseButton knopf;
        QPoint ort;
        quint64 zeit;
    };
    const Fall faelle[] = {
        {"after the interval", Qt::LeftButton, {10, 10}, 1000 + INTERVALL + 1},
        {"with another button", Qt::RightButton, {10, 10}, 1100},
        {"too far away", Qt::LeftButton, {10 + TOLERANZ + 1, 10}, 1100},
        {"earlier than the last press", Qt::LeftButton, {10, 10}, 999},
    };
    for (const Fall &fall : faelle) {
        // A new counter with one click behind it for each row, so that only the row's single
        // deviation can break the series. Times are unsigned: in the last row 999 - 1000 would
        // wrap to a huge number.
        Klickzaehler zaehler(INTERVALL, TOLERANZ);
        klick(zaehler, Qt::LeftButton, {10, 10}, 1000);
        EXPECT_EQ(klick(zaehler, fall.knopf, fall.ort, fall.zeit), 1) << fall.was;
    }
}

TEST(Klickzaehler, loslassenNachZiehenOderMitAnderemKnopfIstKeinKlick)
{
    Klickzaehler zaehler(INTERVALL, TOLERANZ);
    EXPECT_EQ(zaehler.losgelassen(Qt::LeftButton, {0, 0}), std::nullopt) << "no press yet";
    zaehler.gedrueckt(Qt::LeftButton, {10, 10}, 1000);
    EXPECT_EQ(zaehler.losgelassen(Qt::LeftButton, {40, 10}), std::nullopt);
    EXPECT_EQ(zaehler.losgelassen(Qt::RightButton, {10, 10}), std::nullopt);
    // The refused releases have not used up the press, so this one still counts. It is off by 5 on
    // both axes, about 7.07 in a straight line, so the tolerance applies to each axis separately.
    EXPECT_EQ(zaehler.losgelassen(Qt::LeftButton, {10 + TOLERANZ, 10 - TOLERANZ}), 1);
}

} // namespace
