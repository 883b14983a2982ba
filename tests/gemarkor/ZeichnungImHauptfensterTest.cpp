// The drawing of the real main window after edits that leave points unplaced, on the screen and on paper.
#include "Hauptfensterbedienung.h"

#include "gemarkor/PolygonGeometrie.h"
#include "gemarkor/PolygonZeichnung.h"
#include "komponenten/DinBlatt.h"
#include "komponenten/FormatiertesBlatt.h"
#include "komponenten/VButton.h"
#include "komponenten/VToolbar.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "komponenten/text/HTMLTextFeld.h"
#include "support/PdfSeiten.h"
#include "support/ZeichenelementAusgabe.h"
#include "support/Zellenmaus.h"

#include <QApplication>
#include <QPrinter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace kardolin_test {
namespace {

using gemarkor::Hauptfenster;
using gemarkor::PolygonZeichnung;
using gemarkor::Zeichenelement;
using komponenten::tabelle::VeraenderbareTabelle;

// traverse.vtq: the square E (0|0), F (10|0), G (10|-10), H (0|-10) with its
// four lengths and angles (the one at F first), and a measuring line along
// E-F. A point the last traverse did not place keeps the coordinates of an
// earlier run, or a new point's (0|0): the drawing must not show them.
class ZeichnungImHauptfensterTest : public Hauptfensterbedienung
{
protected:
    static PolygonZeichnung &zeichnung() { return *fenster().findChild<PolygonZeichnung *>(); }

    void ladeTraverse() { lade(QStringLiteral(KARDOLIN_FIXTURES "/traverse.vtq")); }

    // Selects the row with a click and deletes it with the table's button.
    static void loescheZeile(int tab, int zeile)
    {
        ASSERT_NO_FATAL_FAILURE(klickeTab(tab));
        VeraenderbareTabelle &t = tabelle(tab);
        klickeZelle(t, zeile, 0);
        QTest::mouseClick(t.getButtonDelete(), Qt::LeftButton);
    }

    // Adds a point with the add button, which opens its name for typing.
    static void neuerPunkt(const QString &name)
    {
        ASSERT_NO_FATAL_FAILURE(klickeTab(PUNKTE));
        QTest::mouseClick(tabelle(PUNKTE).getButtonAdd(), Qt::LeftButton);
        QWidget *feld = QApplication::focusWidget();
        ASSERT_NE(feld, nullptr);
        QTest::keyClicks(feld, name);
        QTest::keyClick(feld, Qt::Key_Return);
    }

    // The names the drawing writes, in its order.
    static QStringList gezeichneteNamen()
    {
        QStringList namen;
        for (const Zeichenelement &e : zeichnung().zeichenelemente())
            if (e.art == Zeichenelement::Art::Text)
                namen << e.text;
        return namen;
    }
};

struct Bearbeitung
{
    const char *was;
    std::function<void()> bearbeite;
    // Every point that the last traverse placed, and only those.
    QStringList gezeichnet;
};

TEST_F(ZeichnungImHauptfensterTest, NurWasDerLetzteLaufPlatzierteWirdGezeichnet)
{
    const Bearbeitung faelle[] = {
        // Without the angle at F nothing reaches G ("Winkelmessung fehlt");
        // the angle at E still places H. The sides F-G and G-H go with G.
        {"angle at F deleted", [] { loescheZeile(WINKEL, 0); }, {"E", "F", "H"}},
        // "Längenmessung fehlt": not on top of E at the new point's (0|0).
        {"point without measurements added", [] { neuerPunkt(QStringLiteral("Zneu")); }, {"E", "F", "G", "H"}},
        // The measurements still name G, which no longer exists: nothing
        // places GZ, which is not drawn at G's old place.
        {"G renamed", [] { ersetze(PUNKTE, 2, 0, QStringLiteral("GZ")); }, {"E", "F", "H"}},
        // Only E is placed: F keeps its old coordinates, and the readings of
        // the measuring line along E-F, which need F, go too.
        {"length E-F deleted", [] { loescheZeile(LAENGEN, 0); }, {"E"}},
    };
    starte();
    for (const Bearbeitung &fall : faelle) {
        SCOPED_TRACE(fall.was);
        ASSERT_NO_FATAL_FAILURE(ladeTraverse());
        ASSERT_NO_FATAL_FAILURE(klickeTab(POLYGON));
        ASSERT_EQ(gezeichneteNamen(), QStringList({"E", "F", "G", "H"}));

        ASSERT_NO_FATAL_FAILURE(fall.bearbeite());
        ASSERT_NO_FATAL_FAILURE(klickeTab(POLYGON));
        EXPECT_EQ(gezeichneteNamen(), fall.gezeichnet);
        const std::vector<Zeichenelement> bearbeitet = zeichnung().zeichenelemente();

        // The same data saved and loaded again, which has no old coordinates,
        // is drawn the same in every line, mark and reading.
        const QString datei = pfad(QString::fromLatin1(fall.was) + QStringLiteral(".vtq"));
        dialoge->waehleDatei(datei);
        QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_U));
        ASSERT_NO_FATAL_FAILURE(lade(datei));
        ASSERT_NO_FATAL_FAILURE(klickeTab(POLYGON));
        EXPECT_EQ(zeichnung().zeichenelemente(), bearbeitet);
    }
}

// The printed sheet leaves out what the screen leaves out: zoomed in so that
// the square's corners lie apart on paper, nothing is printed where G was.
TEST_F(ZeichnungImHauptfensterTest, AusdruckZeigtNichtsWoDerUnplatziertePunktWar)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(ladeTraverse());
    ASSERT_NO_FATAL_FAILURE(loescheZeile(WINKEL, 0));
    ASSERT_NO_FATAL_FAILURE(klickeTab(POLYGON));
    // 90 wheel notches: one metre is 10 pixels, F at (400|300) and G's old
    // place at (400|200) of the surface, with its name right of and below it.
    QWidget *flaeche = zeichnung().getZeichenflaeche();
    QWheelEvent rad(QPointF(50, 50), flaeche->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 90 * 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(flaeche, &rad);
    ASSERT_DOUBLE_EQ(zeichnung().getVergroesserung(), 10.0);

    const QString pdf = druckeInPdf(zeichnung());
    // A part of the surface on paper, in pixels of 1/100 cm (254 dpi), where
    // the sheet is printed at its true size.
    const auto aufPapier = [&](const QRect &aufDerFlaeche) {
        const double faktor = 100 / komponenten::DinBlatt::pixelProZentimeter(96);
        const QPoint ecke = flaeche->mapTo(zeichnung().getBlatt()->getDinBlatt(), aufDerFlaeche.topLeft());
        return seitenausschnitt(pdf, 254,
                                QRect((QPointF(ecke) * faktor).toPoint(),
                                      (QSizeF(aufDerFlaeche.size()) * faktor).toSize()));
    };
    const QImage umG = aufPapier(QRect(380, 180, 60, 40));
    if (umG.isNull())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    EXPECT_EQ(farbigePixel(umG), 0) << "G's mark, name or sides";
    EXPECT_GT(farbigePixel(aufPapier(QRect(380, 280, 60, 40))), 0) << "F is printed";
}

} // namespace
} // namespace kardolin_test
