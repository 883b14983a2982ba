// The presses and clicks of a widget reported with their counts, and passed on to the widget.
#include "komponenten/Klickfilter.h"

#include "komponenten/Klickfolge.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <gtest/gtest.h>

using komponenten::Klickfilter;

namespace {

// Counts the presses (double clicks included) that reach the widget itself.
class Flaeche : public QWidget
{
public:
    int druecke = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++druecke; }
    void mouseDoubleClickEvent(QMouseEvent *) override { ++druecke; }
};

struct Protokoll
{
    QList<int> gedrueckt;
    QList<int> geklickt;
};

} // namespace

TEST(Klickfilter, ZaehltDruckeUndKlickeEinerFolgeUndReichtSieWeiter)
{
    Flaeche flaeche;
    auto *filter = new Klickfilter(flaeche);
    EXPECT_EQ(filter->parent(), &flaeche);
    Protokoll protokoll;
    QObject::connect(filter, &Klickfilter::gedrueckt,
                     [&](const QMouseEvent &, int anzahl) { protokoll.gedrueckt << anzahl; });
    QObject::connect(filter, &Klickfilter::geklickt,
                     [&](const QMouseEvent &, int anzahl) { protokoll.geklickt << anzahl; });

    kardolin_test::klickfolge(flaeche, {5, 5}, 4, 10000);
    EXPECT_EQ(protokoll.gedrueckt, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(protokoll.geklickt, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(flaeche.druecke, 4);

    // A click long after the series starts a new one.
    const auto pause = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1;
    kardolin_test::klickfolge(flaeche, {5, 5}, 1, 10000 + 300 + pause);
    EXPECT_EQ(protokoll.geklickt.last(), 1);
}
