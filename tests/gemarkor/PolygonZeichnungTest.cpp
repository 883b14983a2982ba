// The scale drawing as a widget: headings, wheel, drag, clicks, reordering, closing side and printing.
#include "gemarkor/Daten.h"
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Mathematik.h"
#include "gemarkor/PolygonGeometrie.h"
#include "gemarkor/PolygonZeichnung.h"
#include "gemarkor/Rueckgaengig.h"
#include "komponenten/DinBlatt.h"
#include "komponenten/FormatiertesBlatt.h"
#include "komponenten/VButton.h"
#include "komponenten/VToolbar.h"
#include "lokalisationsschicht/Resource.h"
#include "support/PdfSeiten.h"
#include "support/SkriptDialoge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace {

using namespace gemarkor;
using gemarkor::daten::Punkt;
using E = Zeichenelement;

// The whole program state the drawing reads, fresh for every test.
void alleszuruecksetzen()
{
    // All four classes keep static state that the tests change: the point list, the file name, the
    // undo history and the closing point of the last traverse.
    Gemarkordaten::zuruecksetzenFuerTests();
    Daten::zuruecksetzenFuerTests();
    Rueckgaengig::zuruecksetzenFuerTests();
    Mathematik::zuruecksetzenFuerTests();
}

// A point as the last traverse left it: placed at `koordinaten`, or not
// computed without them.
std::shared_ptr<daten::Vermessungspunkt> punkt(const QString &name, std::optional<Punkt> koordinaten)
{
    auto p = std::make_shared<daten::Vermessungspunkt>(name);
    p->setKoordinaten(koordinaten);
    // Without coordinates the state of a new point is left as it is; a traverse run by the test
    // may place it later.
    if (koordinaten)
        p->setBerechenbar(daten::Vermessungspunkt::BERECHENBAR);
    // The list and the caller share the same object, so a later change through the returned
    // pointer shows in the drawing.
    Gemarkordaten::getPunkte().append(p);
    return p;
}

// The date heading of each day from `von` to today, as the drawing writes it:
// a test that runs across midnight may see either day.
QStringList datumstexte(QDate von)
{
    QStringList texte;
    // Both ends are included: normally one text, two when midnight passes between `von` and the
    // check.
    for (QDate tag = von; tag <= QDate::currentDate(); tag = tag.addDays(1))
        texte << tag.toString(QStringLiteral("dd.MM.yyyy"));
    return texte;
}

// The names in list order, which is what the reordering tests compare. An absent name appears as
// an empty string, so the length still equals the number of points.
QStringList namen()
{
    QStringList liste;
    for (const auto &p : Gemarkordaten::getPunkte())
        liste << p->getName().value_or(QString());
    return liste;
}

class PolygonZeichnungTest : public testing::Test
{
protected:
    PolygonZeichnungTest()
    {
        // The state is reset and initialised first and the widget built last, because the headings
        // are expected to be right as soon as it exists.
        alleszuruecksetzen();
        lokalisationsschicht::Resource::load();
        Gemarkordaten::init();
        neueZeichnung();
    }
    ~PolygonZeichnungTest() override
    {
        // The widget goes before the state it reads is reset.
        zeichnung.reset();
        alleszuruecksetzen();
        lokalisationsschicht::Resource::zuruecksetzenFuerTests();
    }

    // Gives a test an unzoomed, unrotated view in the middle of its run. The ASSERT below leaves
    // only this function, so tests that call it again wrap the call in ASSERT_NO_FATAL_FAILURE.
    void neueZeichnung()
    {
        // Noted before the widget is built, so that the day in its heading cannot be earlier than
        // this one.
        gebautAm = QDate::currentDate();
        zeichnung = std::make_unique<PolygonZeichnung>();
        zeichnung->resize(1300, 900);
        zeichnung->show();
        // The surface belongs to the drawing just replaced or built, so the pointer has to be
        // fetched anew each time.
        flaeche = zeichnung->getZeichenflaeche();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(zeichnung.get()));
    }

    // Finds the label by its object name among all descendants. The name must exist, since the
    // result is used unchecked.
    QString ueberschrift(const char *name) const
    {
        return zeichnung->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }

    // `winkel` is Qt's angle delta, in which 120 is one notch; positive y means away from the
    // user. The event is sent and not posted, so its effect is visible when this returns.
    void rad(QPoint winkel, Qt::KeyboardModifiers tasten = Qt::NoModifier)
    {
        QWheelEvent ereignis(QPointF(50, 50), flaeche->mapToGlobal(QPointF(50, 50)), QPoint(), winkel,
                             Qt::NoButton, tasten, Qt::NoScrollPhase, false);
        QApplication::sendEvent(flaeche, &ereignis);
    }

    void maus(QEvent::Type art, QPoint ort, Qt::MouseButton knopf)
    {
        // A release reports no button as held any more. A move names no causing button and carries
        // the held one only in this state, so a move with Qt::NoButton is plain hovering.
        const Qt::MouseButtons gehalten = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf);
        QMouseEvent ereignis(art, ort, flaeche->mapToGlobal(ort), art == QEvent::MouseMove ? Qt::NoButton : knopf,
                             gehalten, Qt::NoModifier);
        QApplication::sendEvent(flaeche, &ereignis);
    }

    // A click through the window system, `abstand` milliseconds after the
    // last one, so that Qt makes its own double clicks from the time stamps.
    void klick(Qt::MouseButton knopf, int abstand)
    {
        // Static, so the time stamps keep growing across tests. A first click 5000 ms later can
        // therefore never pair with the last click of the previous test.
        static int zeit = 1000000;
        zeit += abstand;
        QWindow *fenster = zeichnung->windowHandle();
        // The event goes to the window, which picks the widget under the position itself; hence
        // window coordinates and not those of the surface.
        const QPointF ort = flaeche->mapTo(zeichnung.get(), QPoint(50, 50));
        const QPointF global = fenster->mapToGlobal(ort);
        qt_handleMouseEvent(fenster, ort, global, knopf, knopf, QEvent::MouseButtonPress, Qt::NoModifier, zeit);
        qt_handleMouseEvent(fenster, ort, global, Qt::NoButton, knopf, QEvent::MouseButtonRelease,
                            Qt::NoModifier, zeit + 10);
        QApplication::processEvents();
        // Press and release are 10 ms apart. Counting them in makes `abstand` run from the last
        // release to the next press.
        zeit += 10;
    }

    std::unique_ptr<PolygonZeichnung> zeichnung;
    // Not owned: a child widget of `zeichnung`, valid only as long as that drawing.
    QWidget *flaeche = nullptr;
    QDate gebautAm;
};

TEST_F(PolygonZeichnungTest, nachDemStartLeerMitDatumDateinameUndMassstab)
{
    EXPECT_TRUE(zeichnung->zeichenelemente().empty());
    EXPECT_THAT(datumstexte(gebautAm), testing::Contains(ueberschrift("labelLinks")));
    EXPECT_EQ(ueberschrift("labelMitte"), "Neue Datei");
    // trunc(37.795273 x 100) is 3779, the scale at magnification 1.
    EXPECT_EQ(ueberschrift("labelRechts"), "Maßstab: 1:3779");
    const auto *din = zeichnung->getBlatt()->getDinBlatt();
    // Landscape A4 at 96 dpi, cut to whole pixels: 29.7 cm x 37.795 is 1122.5 and 21 cm x 37.795
    // is 793.7.
    EXPECT_EQ(din->size(), QSize(1122, 793));
    EXPECT_EQ(din->getObenPixel(), 37);
    EXPECT_EQ(din->getLinksPixel(), 37);
    EXPECT_EQ(flaeche->parentWidget(), din);
    EXPECT_EQ(flaeche->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(PolygonZeichnungTest, druckknopfInDerWerkzeugleiste)
{
    const auto knoepfe = zeichnung->getBlatt()->getWerkzeugleiste()->findChildren<komponenten::VButton *>();
    // Fatal, because the checks below index the first element.
    ASSERT_EQ(knoepfe.size(), 1);
    EXPECT_EQ(knoepfe[0]->toolTip(), "Drucken");
    EXPECT_EQ(knoepfe[0]->text(), "");
    EXPECT_EQ(knoepfe[0]->size(), QSize(35, 35));
    EXPECT_FALSE(knoepfe[0]->icon().isNull());
}

TEST_F(PolygonZeichnungTest, massstabNachZoomstufenBei96Dpi)
{
    struct Fall
    {
        int rastenVomNutzerWeg;
        int scale;
        const char *text;
    };
    // trunc(37.795273 x 100 / v); the zoom stops at -9 steps, where v = 0.1,
    // so the scale never reads 2147483647 or turns negative.
    const Fall faelle[] = {{3, 3, "Maßstab: 1:2907"},  {10, 10, "Maßstab: 1:1889"},
                           {-5, -5, "Maßstab: 1:7559"}, {-9, -9, "Maßstab: 1:37795"},
                           {-10, -9, "Maßstab: 1:37795"}, {-20, -9, "Maßstab: 1:37795"}};
    // Each case starts from a new drawing, as zoom steps add up. For three steps v is 1.3 and
    // 3779.5273 / 1.3 = 2907.3 reads 2907; for -5 steps v is 0.5, which gives 7559.
    for (const Fall &fall : faelle) {
        ASSERT_NO_FATAL_FAILURE(neueZeichnung());
        // One event per notch, so the cases beyond -9 push against the limit repeatedly; -20
        // presses eleven more times without any effect.
        for (int i = 0; i < std::abs(fall.rastenVomNutzerWeg); ++i)
            rad(QPoint(0, fall.rastenVomNutzerWeg > 0 ? 120 : -120));
        EXPECT_EQ(zeichnung->getAnsicht().getScale(), fall.scale) << fall.rastenVomNutzerWeg;
        EXPECT_EQ(ueberschrift("labelRechts"), fall.text) << fall.rastenVomNutzerWeg;
    }
}

TEST_F(PolygonZeichnungTest, dreiRastenVergroessernAufEinsKommaDrei)
{
    punkt("A", Punkt(100, 0));
    // Three notches in a single event must count like three events. At 1.3 the point (100, 0) lies
    // at 300 + 130 = 430, and its square starts two pixels to the left and above.
    rad(QPoint(0, 360));
    EXPECT_DOUBLE_EQ(zeichnung->getVergroesserung(), 1.3);
    EXPECT_EQ(zeichnung->zeichenelemente().front(), E::rechteck(PolygonGeometrie::PUNKTE_FARBE, {428, 298}, {4, 4}));
}

TEST_F(PolygonZeichnungTest, radMitStrgUndAltDreht)
{
    // Turning has the opposite sign to the delta: -120 with Ctrl gives +1 and 240 gives -2. Alt
    // turns a tenth as far. It also has to accept the horizontal axis, where X11 delivers the
    // wheel while Alt is held; without Alt that axis does nothing.
    struct Fall
    {
        const char *was;
        QPoint winkel;
        Qt::KeyboardModifiers tasten;
        float drehung;
        int scale;
    };
    // One notch towards the user is -120 in Qt's angle delta.
    const Fall faelle[] = {
        {"Ctrl", {0, -120}, Qt::ControlModifier, 1.0f, 0},
        {"Ctrl, away from the user", {0, 240}, Qt::ControlModifier, -2.0f, 0},
        {"Alt", {0, -120}, Qt::AltModifier, 0.1f, 0},
        {"Alt on the horizontal axis (X11)", {-120, 0}, Qt::AltModifier, 0.1f, 0},
        {"horizontal wheel without Alt", {-120, 0}, Qt::NoModifier, 0.0f, 0},
        {"no key", {0, -120}, Qt::NoModifier, 0.0f, -1},
    };
    for (const Fall &fall : faelle) {
        ASSERT_NO_FATAL_FAILURE(neueZeichnung());
        rad(fall.winkel, fall.tasten);
        EXPECT_FLOAT_EQ(zeichnung->getAnsicht().getDrehung(), fall.drehung) << fall.was;
        EXPECT_EQ(zeichnung->getAnsicht().getScale(), fall.scale) << fall.was;
    }
}

TEST_F(PolygonZeichnungTest, feineRadschritteSammelnSichZuRasten)
{
    // Half a notch must be remembered and not rounded away: 60 + 60 = 120 makes one step, while
    // the first event alone changes nothing.
    rad(QPoint(0, 60));
    EXPECT_EQ(zeichnung->getAnsicht().getScale(), 0);
    rad(QPoint(0, 60));
    EXPECT_EQ(zeichnung->getAnsicht().getScale(), 1);
}

TEST_F(PolygonZeichnungTest, ziehenVerschiebtDenUrsprung)
{
    maus(QEvent::MouseMove, {40, 40}, Qt::NoButton);
    EXPECT_EQ(zeichnung->getAnsicht().getUrsprung(), QPoint(300, 300)) << "no button held";
    maus(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    // Two moves show that each counts from the position before it: (20, -5) plus (5, 10) shifts
    // the origin by (25, 5) to (325, 305). Measuring both from the press would add up to (45, 0).
    maus(QEvent::MouseMove, {30, 5}, Qt::LeftButton);
    maus(QEvent::MouseMove, {35, 15}, Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, {35, 15}, Qt::LeftButton);
    EXPECT_EQ(zeichnung->getAnsicht().getUrsprung(), QPoint(325, 305));
    maus(QEvent::MouseMove, {80, 80}, Qt::NoButton);
    EXPECT_EQ(zeichnung->getAnsicht().getUrsprung(), QPoint(325, 305)) << "released";
}

TEST_F(PolygonZeichnungTest, dreifachklickLinksVerschiebtZweiPunkte)
{
    punkt("A", Punkt(0, 0));
    punkt("B", Punkt(10, 0));
    punkt("C", Punkt(10, 10));
    // The long gap makes this a first, single click, which must neither reorder nor mark a change.
    klick(Qt::LeftButton, 5000);
    EXPECT_EQ(namen(), QStringList({"A", "B", "C"}));
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    // The second quick click brings the last point to the front.
    klick(Qt::LeftButton, 100);
    EXPECT_EQ(namen(), QStringList({"C", "A", "B"}));
    // A third quick click repeats the move once more, from C, A, B to B, C, A.
    klick(Qt::LeftButton, 100);
    EXPECT_EQ(namen(), QStringList({"B", "C", "A"}));
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen()) << "closing the window must ask first";

    // Each move is a step of the undo history.
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(namen(), QStringList({"C", "A", "B"}));
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(namen(), QStringList({"A", "B", "C"}));
    Rueckgaengig::wiederherstellen();
    EXPECT_EQ(namen(), QStringList({"C", "A", "B"}));
}

TEST_F(PolygonZeichnungTest, doppelklickRechtsSchiebtDenErstenPunktAnsEnde)
{
    punkt("A", Punkt(0, 0));
    punkt("B", Punkt(10, 0));
    punkt("C", Punkt(10, 10));
    klick(Qt::RightButton, 5000);
    // The right button turns the list the other way, first point to the end. One undo must restore
    // it.
    klick(Qt::RightButton, 100);
    EXPECT_EQ(namen(), QStringList({"B", "C", "A"}));
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(namen(), QStringList({"A", "B", "C"}));
}

TEST_F(PolygonZeichnungTest, mittlererDoppelklickFrischtNurDieUeberschriftenAuf)
{
    punkt("A", Punkt(0, 0));
    punkt("B", Punkt(10, 0));
    // Setting the name does not notify the drawing, so the old heading stays until a click
    // refreshes it.
    Daten::setDateiname(QStringLiteral("karte.vtq"));
    EXPECT_EQ(ueberschrift("labelMitte"), "Neue Datei") << "until the next click";
    klick(Qt::MiddleButton, 5000);
    klick(Qt::MiddleButton, 100);
    EXPECT_EQ(namen(), QStringList({"A", "B"}));
    EXPECT_EQ(ueberschrift("labelMitte"), "karte.vtq");
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
}

TEST_F(PolygonZeichnungTest, langsameKlicksOrdnenNichtUm)
{
    punkt("A", Punkt(0, 0));
    punkt("B", Punkt(10, 0));
    klick(Qt::LeftButton, 5000);
    // Too late to form a double click with the one before, so both stay single clicks.
    klick(Qt::LeftButton, 5000);
    EXPECT_EQ(namen(), QStringList({"A", "B"}));
}

TEST_F(PolygonZeichnungTest, umordnenOhneZweiPunkteAendertNichts)
{
    // Called directly, without the mouse. With no point or just one there is nothing to exchange,
    // so neither the list nor the mark for unsaved changes may be touched.
    zeichnung->tausche();
    zeichnung->tauscheZurueck();
    EXPECT_TRUE(Gemarkordaten::getPunkte().isEmpty());
    punkt("A", Punkt(0, 0));
    zeichnung->tausche();
    zeichnung->tauscheZurueck();
    EXPECT_EQ(namen(), QStringList({"A"}));
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
}

// A square E, F, G, H of sides 100 whose angles are measured at F, G and H.
class SchlussseiteTest : public PolygonZeichnungTest
{
protected:
    SchlussseiteTest()
    {
        // Left without coordinates on purpose: berechneKoordinatenNeu has to place them from the
        // lengths and angles.
        for (const char *name : {"E", "F", "G", "H"})
            punkt(QString::fromLatin1(name), std::nullopt);
        // The order matters: lengths are drawn first and in list order, so H–E, the fourth one, is
        // element 3 in seiteHE.
        const char *seiten[][2] = {{"E", "F"}, {"F", "G"}, {"G", "H"}, {"H", "E"}};
        for (const auto &seite : seiten)
            Gemarkordaten::getLaengen().append(std::make_shared<daten::Laengenmessung>(
                QString::fromLatin1(seite[0]), QString::fromLatin1(seite[1]), 100.0));
        // Only F and G get their angles here. The one at H decides whether the traverse closes, so
        // each test adds it itself, as the third in the list.
        winkel("F", "E", "G", 90);
        winkel("G", "F", "H", 90);
    }
    void winkel(const char *station, const char *von, const char *bis, int grad)
    {
        Gemarkordaten::getWinkel().append(std::make_shared<daten::Winkelmessung>(
            QString::fromLatin1(station), QString::fromLatin1(von), QString::fromLatin1(bis), grad, 0));
    }
    // The drawn length H–E.
    E seiteHE() const { return zeichnung->zeichenelemente().at(3); }
};

TEST_F(SchlussseiteTest, schliessendeSeiteEndetAmBerechnetenSchlusspunkt)
{
    winkel("H", "G", "E", 60);   // a poor angle: the traverse ends away from E
    Mathematik::berechneKoordinatenNeu();
    const auto ende = Mathematik::endKoordinate();
    ASSERT_TRUE(ende);
    // Cut towards zero like the drawing's own conversion, with the unmoved origin at (300, 300).
    const QPoint schluss(int(300 + ende->getX()), int(300 + ende->getY()));
    // If the traverse ended on E, a side drawn to the first point would look the same and the next
    // check would prove nothing.
    ASSERT_NE(schluss, QPoint(300, 300));
    // H is computed at (0, -100), which is (300, 200) on the screen.
    EXPECT_EQ(seiteHE(), E::linie(PolygonGeometrie::POLYGON_FARBE, {300, 200}, schluss));
}

TEST_F(SchlussseiteTest, ohneSchlussLaeuftDieSeiteZumErstenPunktNichtZumAltenSchlusspunkt)
{
    winkel("H", "G", "E", 60);
    Mathematik::berechneKoordinatenNeu();
    // Makes sure a closing point exists before the angle goes; otherwise there would be no old
    // value the drawing could wrongly keep.
    ASSERT_TRUE(Mathematik::endKoordinate());
    // The closing angle is deleted: the next traverse does not close.
    Gemarkordaten::getWinkel().removeAt(2);
    Mathematik::berechneKoordinatenNeu();
    EXPECT_FALSE(Mathematik::endKoordinate());
    EXPECT_EQ(seiteHE(), E::linie(PolygonGeometrie::POLYGON_FARBE, {300, 200}, {300, 300}));
}

// Printing through the dialog seam into a PDF file.
class DruckTest : public PolygonZeichnungTest
{
protected:
    DruckTest()
    {
        // Runs while the program has the print dialog open. It first records the printer as handed
        // over and only then changes it as a user would. The settings are read at that moment, so
        // a test may still set them after construction.
        dialoge->beimDruckdialog([this](QPrinter &drucker) {
            auftrag = drucker.docName();
            seitenlayout = drucker.pageLayout();
            vollseite = drucker.fullPage();
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(ausgabe);
            if (vonBis)
                drucker.setFromTo(vonBis->first, vonBis->second);
            if (ausrichtung)
                drucker.setPageOrientation(*ausrichtung);
        });
    }

    // A and B 400 m apart on the model's x axis, with the length between them.
    static void zweiPunkte400MeterAuseinander()
    {
        // At magnification 1 a metre is one pixel, so B lies 400 pixels to the right of A on the
        // sheet.
        punkt("A", Punkt(0, 0));
        punkt("B", Punkt(400, 0));
        Gemarkordaten::getLaengen().append(std::make_shared<daten::Laengenmessung>("A", "B", 400.0));
    }

    // The centres across of the squares of A and B on the printed page, in
    // 1/100 cm from the paper's left edge: along a row through the squares a
    // little below their tops, above the names; none without pdftoppm.
    static std::optional<std::pair<double, double>> punktmittenAufPapier(const QString &pdf)
    {
        // The page size is in points of 1/72 inch. At 254 dpi one centimetre is exactly 100
        // pixels, so a column number is already a distance in 1/100 cm; the 842 points of a
        // landscape page become 2970 columns.
        const QSizeF seite = kardolin_test::seitengroesse(pdf);
        const QImage bild = kardolin_test::seitenausschnitt(
            pdf, 254, QRect(QPoint(0, 0), (seite * 254 / 72).toSize()));
        if (bild.isNull())
            return std::nullopt;
        // Picks the strongly blue pixels of the squares; white paper fails on red and green, black
        // lines on blue.
        const auto blau = [&bild](int x, int y) {
            const QRgb farbe = bild.pixel(x, y);
            return qBlue(farbe) > 150 && qRed(farbe) < 120 && qGreen(farbe) < 120;
        };
        // The topmost row with a blue pixel; both loops stop as soon as it is found. It stays -1
        // on a page without blue, and then no columns are collected.
        int oben = -1;
        for (int y = 0; y < bild.height() && oben < 0; ++y)
            for (int x = 0; x < bild.width() && oben < 0; ++x)
                if (blau(x, y))
                    oben = y;
        std::vector<int> spalten;
        for (int x = 0; x < bild.width(); ++x)
            if (oben >= 0 && blau(x, oben + 2))
                spalten.push_back(x);
        EXPECT_GE(spalten.size(), 2u);
        // Returns a pair and not nothing, because callers take an empty result for a missing tool
        // and skip. A page without squares must fail.
        if (spalten.size() < 2)
            return std::pair<double, double>();
        // The first run of blue pixels is A's square, the rest B's.
        std::size_t ende = 0;
        // Neighbours up to 2 columns apart count as the same square, which bridges a single column
        // that is not blue enough.
        while (ende + 1 < spalten.size() && spalten[ende + 1] - spalten[ende] <= 2)
            ++ende;
        EXPECT_LT(ende + 1, spalten.size());
        // The centre of a run is the mean of its first and last column. If there is just one run,
        // std::min keeps the index inside the vector after the failed check above.
        return std::pair((spalten.front() + spalten[ende]) / 2.0,
                         (spalten[std::min(ende + 1, spalten.size() - 1)] + spalten.back()) / 2.0);
    }

    // Goes through the real toolbar button. The tests look at the output right after the click, so
    // printing has to be finished when it returns.
    void druckknopf()
    {
        auto *knopf = zeichnung->getBlatt()->getWerkzeugleiste()->findChild<komponenten::VButton *>();
        QTest::mouseClick(knopf, Qt::LeftButton);
    }

    // Must stay declared before `ausgabe`, whose initialiser uses it: members are initialised in
    // the order of their declaration.
    QTemporaryDir verzeichnis;
    kardolin_test::SkriptDialogeInstalliert dialoge;
    // What the program hands the dialog.
    QString auftrag;
    QPageLayout seitenlayout;
    bool vollseite = false;
    // What the user sets in the dialog: the output file, and the page range
    // and orientation (none leaves what the program offers).
    QString ausgabe = verzeichnis.filePath(QStringLiteral("polygon.pdf"));
    std::optional<std::pair<int, int>> vonBis;
    std::optional<QPageLayout::Orientation> ausrichtung;
};

TEST_F(DruckTest, druecktEineQuerA4SeiteImAngegebenenMassstab)
{
    zweiPunkte400MeterAuseinander();
    dialoge->druckeBeiDialog(true);
    const QDate gedrucktAm = QDate::currentDate();
    druckknopf();

    ASSERT_EQ(dialoge->aufrufe().size(), 1u);
    EXPECT_EQ(dialoge->aufrufe()[0].art, kardolin_test::SkriptDialoge::Art::Druckdialog);
    EXPECT_EQ(auftrag, "Pultaris Verlaufsplan");
    EXPECT_EQ(seitenlayout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(seitenlayout.orientation(), QPageLayout::Landscape);
    // With the full page the origin is the paper's corner and not the printable area, which the
    // distance from the left edge checked below relies on.
    EXPECT_TRUE(vollseite);

    const QString pdf = ausgabe;
    EXPECT_EQ(kardolin_test::seitenImPdf(pdf), 1);
    EXPECT_EQ(kardolin_test::seitengroesse(pdf), QSizeF(842, 595)) << "landscape A4";
    // Lines and texts are drawing, not a picture, and the texts can be found.
    EXPECT_EQ(kardolin_test::breitesteBildbreite(pdf), 0);
    const std::optional<QString> text = kardolin_test::pdfText(pdf);
    // The checks above have already run and count; only those that need the tool are skipped.
    if (!text)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const QString &gesucht : {QStringLiteral("Neue Datei"), QStringLiteral("Maßstab: 1:3779"),
                                   QStringLiteral("A"), QStringLiteral("B")})
        EXPECT_TRUE(text->contains(gesucht)) << gesucht.toStdString() << " in " << text->toStdString();
    const QStringList tage = datumstexte(gedrucktAm);
    EXPECT_TRUE(std::any_of(tage.begin(), tage.end(), [&](const QString &tag) { return text->contains(tag); }))
        << text->toStdString();

    // The squares of A and B lie 400 m apart, which at the scale written on
    // the sheet is 40000 / 3779 cm on paper; A where the sheet has it.
    const std::optional<std::pair<double, double>> mitten = punktmittenAufPapier(pdf);
    if (!mitten)
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    EXPECT_EQ(ueberschrift("labelRechts"), "Maßstab: 1:3779");
    // 40000 / 3779 is 10.585 cm, so about 1058 pixels; the tolerance of 3 is 0.3 mm.
    EXPECT_NEAR(mitten->second - mitten->first, 40000.0 / 3779 * 100, 3) << "pixels of 1/100 cm";
    // The model's origin, where A lies, in sheet pixels. Divided by the pixels per centimetre at
    // 96 dpi and multiplied by 100, it is in the unit of `mitten`.
    const QPoint ursprung = flaeche->mapTo(zeichnung->getBlatt()->getDinBlatt(), QPoint(300, 300));
    EXPECT_NEAR(mitten->first, ursprung.x() / komponenten::DinBlatt::pixelProZentimeter(96) * 100, 3);
}

TEST_F(DruckTest, hochformatVerkleinertDasBlattUndNenntDenMassstabDesPapiers)
{
    zweiPunkte400MeterAuseinander();
    ausrichtung = QPageLayout::Portrait;
    dialoge->druckeBeiDialog(true);
    druckknopf();

    const QString pdf = ausgabe;
    EXPECT_EQ(kardolin_test::seitengroesse(pdf), QSizeF(595, 842)) << "upright A4";
    const std::optional<QString> text = kardolin_test::pdfText(pdf);
    const std::optional<std::pair<double, double>> mitten = punktmittenAufPapier(pdf);
    if (!text || !mitten)
        GTEST_SKIP() << "poppler-utils are not installed";
    // The scale is read from the printed text, since the label on the screen keeps another one.
    const QRegularExpressionMatch massstab =
        QRegularExpression(QStringLiteral("Maßstab: 1:(\\d+)")).match(*text);
    ASSERT_TRUE(massstab.hasMatch()) << text->toStdString();
    const int nenner = massstab.captured(1).toInt();
    // The landscape sheet is scaled to the page's width, to about 0.71 of its size.
    EXPECT_NEAR(nenner, 3779 * 1122 * 0.75 / kardolin_test::seitengroesse(pdf).width(), 2);
    // 1 cm on this paper stands for `nenner` cm in the field.
    EXPECT_NEAR((mitten->second - mitten->first) / 100 * nenner, 40000, 40000 * 0.003);
    // The screen keeps its own scale.
    EXPECT_EQ(ueberschrift("labelRechts"), "Maßstab: 1:3779");
}

TEST_F(DruckTest, seitenbereichDesDialogsGilt)
{
    // The sheet is page 1 and the only page.
    vonBis = {1, 1};
    dialoge->druckeBeiDialog(true);
    druckknopf();
    EXPECT_EQ(kardolin_test::seitenImPdf(ausgabe), 1);

    // Otherwise the file of the first print would still be there and the last check could not tell
    // whether the second one printed.
    QFile::remove(ausgabe);
    // A range without page 1 leaves nothing to print, and then no file may be created either.
    vonBis = {2, 3};
    dialoge->druckeBeiDialog(true);
    druckknopf();
    EXPECT_FALSE(QFile::exists(ausgabe));
}

TEST_F(DruckTest, abgebrochenerDialogDrucktNichts)
{
    dialoge->druckeBeiDialog(false);
    druckknopf();
    // The dialog did appear, so the missing file comes from the refusal and not from a click that
    // went nowhere.
    EXPECT_EQ(dialoge->aufrufe().size(), 1u);
    EXPECT_FALSE(QFile::exists(ausgabe));
}

TEST_F(DruckTest, druckfehlerGehtNurAufDieFehlerausgabe)
{
    // A regular file takes the place of the folder in the output path, so the PDF cannot be
    // created below it. The temporary QFile closes it again at the end of the statement.
    QFile(verzeichnis.filePath(QStringLiteral("datei"))).open(QIODevice::WriteOnly);
    ausgabe = verzeichnis.filePath(QStringLiteral("datei/polygon.pdf"));
    dialoge->druckeBeiDialog(true);
    testing::internal::CaptureStderr();
    druckknopf();
    const std::string fehler = testing::internal::GetCapturedStderr();
    EXPECT_NE(fehler.find("Drucken fehlgeschlagen"), std::string::npos) << fehler;
    // The one recorded call is the print dialog itself.
    EXPECT_EQ(dialoge->aufrufe().size(), 1u) << "no message for the user";
}

} // namespace
