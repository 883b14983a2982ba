// Speed of the program shell: start-up to the first shown main window, and loading and drawing a 1,000-point exercise.
#include "KartenUebung.h"

#include "gemarkor/Daten.h"
#include "gemarkor/Dialoge.h"
#include "gemarkor/Gemarkor.h"
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/HauptMenu.h"
#include "gemarkor/Hauptfenster.h"
#include "gemarkor/Kartenformat.h"
#include "gemarkor/Mathematik.h"
#include "gemarkor/PolygonZeichnung.h"
#include "gemarkor/Rueckgaengig.h"
#include "gemarkor/SpeichernLaden.h"
#include "gemarkor/tabellen/Anzeigeregister.h"
#include "komponenten/text/Woerterbuch.h"
#include "lokalisationsschicht/ProgrammEinstellungen.h"
#include "lokalisationsschicht/Resource.h"

#include <QCoreApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

using namespace gemarkor;

// Chooses the one prepared file whenever the program asks for one; every
// other question is answered at once, as the fallback does.
class DateiDialoge final : public Dialoge
{
public:
    QString datei;

    void information(const QString &, const QString &) override {}
    void fehlermeldung(const QString &, const QString &) override {}
    Antwort jaNeinFrage(const QString &, const QString &) override { return Antwort::Ja; }
    Antwort okAbbrechenFrage(const QString &, const QString &) override { return Antwort::Ok; }
    std::optional<QString> dateiWaehlen(DateiModus, const QString &, const QString &, const QString &) override
    {
        return datei;
    }
    bool druckdialog(QPrinter &) override { return false; }
    void signalton() override {}
};

// Everything a start builds anew, as before the first start.
void vergissAlles()
{
    Gemarkor::zuruecksetzenFuerTests();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HauptMenu::zuruecksetzenFuerTests();
    Rueckgaengig::zuruecksetzenFuerTests();
    tabellen::Anzeigeregister::zuruecksetzenFuerTests();
    Gemarkordaten::zuruecksetzenFuerTests();
    Daten::zuruecksetzenFuerTests();
    lokalisationsschicht::ProgrammEinstellungen::zuruecksetzenFuerTests();
    lokalisationsschicht::Resource::zuruecksetzenFuerTests();
    komponenten::text::Woerterbuch::zuruecksetzenFuerTests();
}

// Serves events until the window is on the screen and painted.
void warteAufFenster(Hauptfenster *fenster)
{
    while (!fenster || !fenster->windowHandle() || !fenster->windowHandle()->isExposed()) {
        QCoreApplication::processEvents();
        fenster = Gemarkor::getHauptdialog();
    }
    QCoreApplication::processEvents();
}

// The entry's steps and the start task, up to the first shown window.
void startBisZumErstenFenster(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        vergissAlles();
        state.ResumeTiming();
        Gemarkor::einrichten();
        warteAufFenster(Gemarkor::getHauptdialog());
    }
    vergissAlles();
}
BENCHMARK(startBisZumErstenFenster)->Unit(benchmark::kMillisecond);

// "Laden" of a map file with 1,000 points: reading, the new main window shown,
// the coordinates computed.
class Laden : public benchmark::Fixture
{
public:
    void SetUp(benchmark::State &) override
    {
        vergissAlles();
        QFile datei(ordner.filePath(QStringLiteral("ring.vtq")));
        datei.open(QIODevice::WriteOnly);
        Kartenformat::schreibe(*KartenUebung::ring(1000), datei);
        dialoge.datei = datei.fileName();
        vorher = Dialoge::setze(&dialoge);
        Gemarkor::startaufgabe();
        warteAufFenster(Gemarkor::getHauptdialog());
    }

    void TearDown(benchmark::State &) override
    {
        vergissAlles();
        Dialoge::setze(vorher);
    }

    static void pruefe(benchmark::State &state)
    {
        if (Gemarkordaten::getBerechenbarePunkte().size() != 1000)
            state.SkipWithError("Die Übung wurde nicht ganz geladen und berechnet.");
    }

    QTemporaryDir ordner;
    DateiDialoge dialoge;
    Dialoge *vorher = nullptr;
};

BENCHMARK_DEFINE_F(Laden, tausendPunkte)(benchmark::State &state)
{
    for (auto _ : state) {
        SpeichernLaden::load();
        warteAufFenster(Gemarkor::getHauptdialog());
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    pruefe(state);
}
BENCHMARK_REGISTER_F(Laden, tausendPunkte)->Unit(benchmark::kMillisecond);

// Selecting "Polygon" after the load: the traverse, and the sheet with the
// 1,000 points painted.
BENCHMARK_DEFINE_F(Laden, tausendPunkteZeichnen)(benchmark::State &state)
{
    SpeichernLaden::load();
    warteAufFenster(Gemarkor::getHauptdialog());
    QTabWidget *karten = Gemarkor::getHauptdialog()->getKarten();
    karten->setCurrentIndex(Hauptfenster::TAB_POLYGON);
    QWidget *zeichnung = karten->currentWidget()->findChild<PolygonZeichnung *>();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        karten->setCurrentIndex(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        karten->setCurrentIndex(Hauptfenster::TAB_POLYGON);
        benchmark::DoNotOptimize(zeichnung->grab());
    }
    pruefe(state);
}
BENCHMARK_REGISTER_F(Laden, tausendPunkteZeichnen)->Unit(benchmark::kMillisecond);

// "Laden" of a file whose names and remarks run to tens of thousands of
// characters, then every tab shown in turn and "Punkte" once more: each table
// measures and paints its rows when it is shown.
BENCHMARK_DEFINE_F(Laden, langeTexte)(benchmark::State &state)
{
    dialoge.datei = QStringLiteral(KARDOLIN_FIXTURES "/longtext.vtq");
    for (auto _ : state) {
        SpeichernLaden::load();
        warteAufFenster(Gemarkor::getHauptdialog());
        QTabWidget *karten = Gemarkor::getHauptdialog()->getKarten();
        for (int tab = 1; tab <= karten->count(); ++tab) {
            karten->setCurrentIndex(tab % karten->count());
            QCoreApplication::processEvents();
        }
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (Gemarkordaten::getPunkte().size() != 2)
        state.SkipWithError("Die Datei wurde nicht geladen.");
}
BENCHMARK_REGISTER_F(Laden, langeTexte)->Unit(benchmark::kMillisecond);

} // namespace
