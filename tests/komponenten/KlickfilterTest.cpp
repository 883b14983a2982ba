// The presses and clicks of a widget reported with their counts, and passed on to the widget.
#include "komponenten/Klickfilter.h"

#include "komponenten/Klickfolge.h"
#include "gemarkor/Meldungen.h"
#include "support/ArbeitsordnerFuerTest.h"
#include "support/SkriptDialoge.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <gtest/gtest.h>

#include <stdexcept>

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

// What a press or a click sets off may fail (a model's input help, say): the
// user is told, the log has it, and the widget still gets its press.
TEST(Klickfilter, EinScheiternderKlickWirdGemeldet)
{
    kardolin_test::SkriptDialogeInstalliert dialoge;
    const ArbeitsordnerFuerTest arbeitsordner; // for the error log
    gemarkor::Meldungen::zuruecksetzenFuerTests();
    Flaeche flaeche;
    auto *filter = new Klickfilter(flaeche);
    const auto scheitere = [](const QMouseEvent &, int) { throw std::runtime_error("Hilfe kaputt"); };
    QObject::connect(filter, &Klickfilter::gedrueckt, scheitere);
    QObject::connect(filter, &Klickfilter::geklickt, scheitere);

    EXPECT_NO_THROW(kardolin_test::klickfolge(flaeche, {5, 5}, 1, 10000));
    EXPECT_EQ(flaeche.druecke, 1);
    EXPECT_EQ(dialoge->informationen(),
              (std::vector<QString>{QStringLiteral("Ausführen nicht möglich."), QStringLiteral("Ausführen nicht möglich.")}));
    EXPECT_EQ(gemarkor::Meldungen::getNonUserMessages().size(), 2);
}
