// Tests of the main window: its start state, the recomputation on "Polygon" and the close handling.
#include "ProgrammUmgebung.h"

#include "gemarkor/PolygonZeichnung.h"
#include "gemarkor/Programminfo.h"
#include "gemarkor/daten/Laengenmessung.h"
#include "gemarkor/daten/Vermessungspunkt.h"
#include "gemarkor/daten/Winkelmessung.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/Hinweisfeld.h"
#include "komponenten/tabelle/TabellenModell.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace kardolin_test {
namespace {

using gemarkor::Gemarkor;
using gemarkor::Gemarkordaten;
using gemarkor::Hauptfenster;
using Antwort = gemarkor::Dialoge::Antwort;

class HauptfensterTest : public ProgrammUmgebung
{
protected:
    // Two points and the length between them: the traverse places both.
    static void zweiPunkte()
    {
        Gemarkordaten::getPunkte().append(std::make_shared<gemarkor::daten::Vermessungspunkt>(QStringLiteral("A")));
        Gemarkordaten::getPunkte().append(std::make_shared<gemarkor::daten::Vermessungspunkt>(QStringLiteral("B")));
        auto laenge = std::make_shared<gemarkor::daten::Laengenmessung>();
        laenge->setStandpunkt(QStringLiteral("A"));
        laenge->setEndpunkt(QStringLiteral("B"));
        laenge->setLaenge(5);
        Gemarkordaten::getLaengen().append(laenge);
    }

    static std::optional<gemarkor::daten::Punkt> koordinatenVonB()
    {
        return Gemarkordaten::getPunkte().at(1)->getKoordinaten();
    }

    static komponenten::tabelle::VeraenderbareTabelle &tabelleIn(int tab)
    {
        QWidget *seite = Gemarkor::getHauptdialog()->getKarten()->widget(tab);
        return *seite->findChild<komponenten::tabelle::VeraenderbareTabelle *>();
    }

    static QList<int> zeilenhoehen(const komponenten::tabelle::MehrzeiligeTabelle &tabelle)
    {
        QList<int> hoehen;
        for (int zeile = 0; zeile < tabelle.model()->rowCount(); ++zeile)
            hoehen.append(tabelle.rowHeight(zeile));
        return hoehen;
    }

    // Shows the tab and waits until its table has painted: its rows are then
    // all as tall as measuring them anew makes them.
    static void zeigeGemessen(int tab)
    {
        Gemarkor::getHauptdialog()->getKarten()->setCurrentIndex(tab);
        komponenten::tabelle::VeraenderbareTabelle &tabelle = tabelleIn(tab);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tabelle.window()));
        QTest::qWait(0);
        tabelle.viewport()->repaint();
        const QList<int> gezeigt = zeilenhoehen(tabelle);
        tabelle.berechneZeilenHoehe();
        EXPECT_EQ(gezeigt, zeilenhoehen(tabelle)) << "tab " << tab;
    }
};

TEST_F(HauptfensterTest, StartzustandMitTitelGroesseUndSechsTabs)
{
    Hauptfenster &fenster = starte();

    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Kardolin - Neue Datei"));
    EXPECT_EQ(fenster.size(), QSize(700, 600));
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_FALSE(fenster.windowIcon().isNull());
    QTabWidget *karten = fenster.getKarten();
    ASSERT_EQ(karten->count(), 6);
    const QStringList titel{"Punkte", "Winkel", "Längen", "Koordinierungen", "Polygon", "Fehler"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(karten->tabText(i), titel.at(i));
    EXPECT_EQ(karten->currentIndex(), 0);
    EXPECT_EQ(karten->tabPosition(), QTabWidget::North);

    // One empty map, and it is the active one.
    const auto &praktikum = Gemarkordaten::getPraktikum();
    ASSERT_EQ(praktikum.getKarten().size(), 1);
    EXPECT_EQ(praktikum.getAktiveKarte(), praktikum.getKarten().at(0));
    EXPECT_EQ(Gemarkordaten::getPunkte().size(), 0);

    // The menu bar holds the one main menu.
    const QList<QAction *> leiste = fenster.menuBar()->actions();
    ASSERT_EQ(leiste.size(), 1);
    EXPECT_EQ(leiste.front()->menu(), gemarkor::HauptMenu::gebeHauptmenu());
    EXPECT_EQ(leiste.front()->text(), QStringLiteral("Menu"));
}

TEST_F(HauptfensterTest, HinweisfeldWirdGebautAberNirgendsGezeigt)
{
    Hauptfenster &fenster = starte();
    komponenten::Hinweisfeld *hinweis = fenster.getErklaerung();
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(hinweis->getHintCount(), 0);
    EXPECT_EQ(hinweis->getMessage(),
              QStringLiteral("Zu jedem Punkt \nden Innenwikel angeben,\nsowie die Streckenlänge \n"
                             "bis zum nächsten Punkt \nim Polygon.\nZoom: Mausrad\n"
                             "Drehen: STRG/ALT + Mausrad\nSchieben: Maus-drag"));
    EXPECT_FALSE(hinweis->isVisible());
    EXPECT_FALSE(fenster.isAncestorOf(hinweis));
    for (QWidget *w : fenster.findChildren<QWidget *>())
        EXPECT_FALSE(w->isVisible() && w->inherits("komponenten::Hinweisfeld"));
}

// The tabs that show what the traverse computes ("Punkte", "Polygon",
// "Fehler") compute it again when they are shown; the others need not.
TEST_F(HauptfensterTest, TabsMitBerechnetemRechnenBeimZeigenNeu)
{
    starte();
    zweiPunkte();
    Gemarkor::neuesHauptfenster(); // building a window computes once
    Hauptfenster &fenster = *Gemarkor::getHauptdialog();
    ASSERT_TRUE(koordinatenVonB());
    EXPECT_DOUBLE_EQ(koordinatenVonB()->getX(), 5);

    double laenge = 5;
    for (const auto &[tab, rechnet] : {std::pair{1, false}, {0, true}, {2, false}, {4, true}, {3, false}, {5, true}}) {
        Gemarkordaten::getLaengen().at(0)->setLaenge(++laenge);
        fenster.getKarten()->setCurrentIndex(tab);
        EXPECT_EQ(koordinatenVonB()->getX() == laenge, rechnet) << fenster.getKarten()->tabText(tab).toStdString();
    }
}

TEST_F(HauptfensterTest, SchliessenOhneAenderungenFragtNicht)
{
    Hauptfenster &fenster = starte();
    QPointer<Hauptfenster> beobachtet(&fenster);

    EXPECT_TRUE(fenster.close());
    EXPECT_TRUE(dialoge->aufrufe().empty());
    entsorge();
    EXPECT_TRUE(beobachtet.isNull());
    EXPECT_EQ(Gemarkor::getHauptdialog(), nullptr);
}

TEST_F(HauptfensterTest, SchliessenMitAenderungenBleibtOffenAusserBeiJa)
{
    for (Antwort antwort : {Antwort::Nein, Antwort::Geschlossen}) {
        Hauptfenster &fenster = starte();
        veraendere();
        Gemarkordaten::getPunkte().append(std::make_shared<gemarkor::daten::Vermessungspunkt>());
        dialoge->vergiss();
        dialoge->antworte(antwort);

        EXPECT_FALSE(fenster.close());
        EXPECT_EQ(dialoge->aufrufe().size(), 1);
        if (!dialoge->aufrufe().empty()) {
            const auto &frage = dialoge->aufrufe().front();
            EXPECT_EQ(frage.art, SkriptDialoge::Art::JaNeinFrage);
            EXPECT_EQ(frage.titel, QStringLiteral("Schließen?"));
            EXPECT_EQ(frage.text, QStringLiteral("Es existieren ungespeicherte Änderungen. Trotzdem schließen?"));
        }
        entsorge();
        EXPECT_EQ(Gemarkor::getHauptdialog(), &fenster);
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_TRUE(gemarkor::Rueckgaengig::isVeraenderungen());
        EXPECT_EQ(Gemarkordaten::getPunkte().size(), 1);
        Gemarkor::zuruecksetzenFuerTests();
        Gemarkordaten::zuruecksetzenFuerTests();
    }
}

// The program ends with its main window, also while an information window
// (which has no owner) is still open.
TEST_F(HauptfensterTest, JaBeendetDasProgrammAuchMitOffenemInfofenster)
{
    const bool vorher = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    Hauptfenster &fenster = starte();
    QPointer<Hauptfenster> beobachtet(&fenster);
    QPointer<gemarkor::Programminfo> info = komponenten::erzeuge<gemarkor::Programminfo>();
    info->show();
    veraendere();
    dialoge->antworte(Antwort::Ja);

    QTimer::singleShot(0, &fenster, [&fenster] { fenster.close(); });
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    notbremse.start(5000);
    const int ergebnis = QCoreApplication::exec();

    EXPECT_EQ(ergebnis, 0);
    entsorge();
    EXPECT_TRUE(beobachtet.isNull());
    EXPECT_TRUE(gemarkor::Rueckgaengig::isVeraenderungen()); // nothing was saved
    delete info.data();
    QApplication::setQuitOnLastWindowClosed(vorher);
}

// The table of a tab measures its rows when the tab is shown, also after a
// change made while the tab was hidden: every row is then as tall as measuring
// it anew makes it, and a long name wraps.
TEST_F(HauptfensterTest, EinTabZeigtBeimZeigenGemesseneZeilen)
{
    starte();
    zweiPunkte();
    for (int i = 0; i < 2; ++i)
        Gemarkordaten::getLaengen().append(
            std::make_shared<gemarkor::daten::Laengenmessung>(QStringLiteral("A"), QStringLiteral("B"), 5.0));
    Gemarkor::neuesHauptfenster();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Gemarkor::getHauptdialog()));
    komponenten::tabelle::VeraenderbareTabelle &tabelle = tabelleIn(2);
    // Row 2 keeps its one-line names: the height a wrapped row is compared with.
    ASSERT_EQ(tabelle.model()->rowCount(), 3);
    const QString langerName = QStringLiteral("ein Startpunkt mit einem Namen, der über mehrere Zeilen umbricht");

    for (int zeile : {0, 1}) {
        SCOPED_TRACE(zeile);
        Gemarkor::getHauptdialog()->getKarten()->setCurrentIndex(0);
        Gemarkordaten::getLaengen().at(zeile)->setStandpunkt(langerName);
        tabelle.getErweitertesTabellenModell()->fireTableDataChanged();
        ASSERT_NO_FATAL_FAILURE(zeigeGemessen(2)); // "Längen"
        EXPECT_GT(tabelle.rowHeight(zeile), 2 * tabelle.rowHeight(2));
    }
}

// The error table gets no change notice: its cells follow the lists and the
// last traverse. Shown again after they changed, its rows fit what it shows
// now: "nicht berechenbar" wraps in a column of 100 pixels.
TEST_F(HauptfensterTest, DieFehlertabelleZeigtNachAenderungImVerborgenenGemesseneZeilen)
{
    starte();
    using gemarkor::daten::Laengenmessung;
    using gemarkor::daten::Winkelmessung;
    const QStringList namen{"E", "F", "G", "H"};
    for (int i = 0; i < 4; ++i) {
        const QString von = namen.at(i);
        const QString nach = namen.at((i + 1) % 4);
        Gemarkordaten::getPunkte().append(std::make_shared<gemarkor::daten::Vermessungspunkt>(von));
        Gemarkordaten::getLaengen().append(std::make_shared<Laengenmessung>(von, nach, 10.0));
        Gemarkordaten::getWinkel().append(std::make_shared<Winkelmessung>(nach, von, namen.at((i + 2) % 4), 90, 0));
    }
    Gemarkor::neuesHauptfenster();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Gemarkor::getHauptdialog()));
    komponenten::tabelle::VeraenderbareTabelle &fehler = tabelleIn(5);
    ASSERT_NO_FATAL_FAILURE(zeigeGemessen(5));
    ASSERT_EQ(fehler.model()->index(1, 1).data().toString(), QStringLiteral("0"));
    const int einzeilig = fehler.rowHeight(1);

    // Without the length back to the first point the polygon no longer closes.
    ASSERT_NO_FATAL_FAILURE(zeigeGemessen(0));
    Gemarkordaten::getLaengen().removeAt(3);
    Gemarkor::getHauptdialog()->getKarten()->setCurrentIndex(4); // "Polygon" computes
    ASSERT_NO_FATAL_FAILURE(zeigeGemessen(5));
    ASSERT_EQ(fehler.model()->index(1, 1).data().toString(), QStringLiteral("nicht berechenbar"));
    EXPECT_GT(fehler.rowHeight(1), einzeilig);
}

// Double clicks in the drawing reorder the points: the points table hears of
// it like of every other change of that list, and shown again its rows fit
// the points they now show (a long description, an empty row).
TEST_F(HauptfensterTest, UmordnenInDerZeichnungMeldetEsDerPunktetabelle)
{
    starte();
    for (const char *name : {"A", "B", "C"})
        Gemarkordaten::getPunkte().append(
            std::make_shared<gemarkor::daten::Vermessungspunkt>(QString::fromLatin1(name)));
    Gemarkordaten::getPunkte().at(0)->setBeschreibung(
        QStringLiteral("am Zaun hinter der Hecke, vom Weg aus schlecht zu sehen, mit einem roten Pflock"));
    Gemarkor::neuesHauptfenster();
    Hauptfenster &fenster = *Gemarkor::getHauptdialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    komponenten::tabelle::VeraenderbareTabelle &punkte = tabelleIn(0);
    ASSERT_NO_FATAL_FAILURE(zeigeGemessen(0));
    ASSERT_GT(punkte.rowHeight(0), punkte.rowHeight(1));

    fenster.getKarten()->setCurrentIndex(4);
    QWidget *flaeche = fenster.getKarten()->widget(4)->findChild<gemarkor::PolygonZeichnung *>()->getZeichenflaeche();
    QSignalSpy meldungen(punkte.model(), &QAbstractItemModel::modelReset);
    // Two clicks through the window system, close enough for a double click.
    QWindow *fensterGriff = fenster.windowHandle();
    const QPointF ort = flaeche->mapTo(&fenster, QPoint(50, 50));
    ulong zeit = 1000000;
    for (int klick = 0; klick < 2; ++klick, zeit += 100) {
        qt_handleMouseEvent(fensterGriff, ort, fensterGriff->mapToGlobal(ort), Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, Qt::NoModifier, zeit);
        qt_handleMouseEvent(fensterGriff, ort, fensterGriff->mapToGlobal(ort), Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, zeit + 10);
        QApplication::processEvents();
    }
    ASSERT_EQ(Gemarkordaten::getPunkte().at(0)->getName(), QStringLiteral("C"));
    EXPECT_EQ(meldungen.count(), 1);

    ASSERT_NO_FATAL_FAILURE(zeigeGemessen(0));
    EXPECT_GT(punkte.rowHeight(1), punkte.rowHeight(0));
    EXPECT_EQ(punkte.rowHeight(0), punkte.rowHeight(2));
}

} // namespace
} // namespace kardolin_test
