// Tests of the resizable component: handles and hit test, painting, drags, clicks, keys and printing.
#include "komponenten/DinBlatt.h"
#include "komponenten/DinBlattPrintable.h"
#include "komponenten/Hintergrund.h"
#include "komponenten/VergroesserbareKomponente.h"
#include "komponenten/VergroesserbarerRahmen.h"
#include "support/Widgethilfen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace komponenten;
using Cursor = VergroesserbarerRahmen::Cursor;
using kardolin_test::einpendeln;

namespace {

// A wrapper that records what its hooks are told.
class Beobachtet : public VergroesserbareKomponente
{
public:
    using VergroesserbareKomponente::VergroesserbareKomponente;
    void onDelete() override { ++geloescht; }
    void onResizing(const QRect &bounds) override { groessen.append(bounds); }
    void onKeyPressed(QKeyEvent *keyEvent) override { tasten.append(keyEvent->key()); }

    int geloescht = 0;
    QList<QRect> groessen;
    QList<int> tasten;
};

// A green component that can take the focus, wrapped at (100, 100), 200 x 150,
// on a parent without layout.
class VergroesserbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        eltern.resize(600, 600);
        comp = new QWidget;
        comp->setAutoFillBackground(true);
        QPalette gruen = comp->palette();
        gruen.setColor(QPalette::Window, Qt::green);
        comp->setPalette(gruen);
        comp->setFocusPolicy(Qt::StrongFocus);
        wrapper = new Beobachtet(comp, &eltern);
        wrapper->setGeometry(START);
        eltern.show();
        eltern.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&eltern));
        eltern.setFocus(); // not the component, which Qt would focus first
        einpendeln();
    }

    // Presses at `start` (in the wrapper), moves the mouse through the points
    // (offsets from the press, as the mouse travels over the parent) and releases.
    void ziehe(QPoint start, const QList<QPoint> &wege)
    {
        const QPoint druck = wrapper->mapTo(&eltern, start);
        QTest::mousePress(wrapper, Qt::LeftButton, {}, start);
        QPoint ziel = druck;
        for (const QPoint &weg : wege) {
            ziel = druck + weg;
            QTest::mouseMove(wrapper, wrapper->mapFrom(&eltern, ziel));
        }
        QTest::mouseRelease(wrapper, Qt::LeftButton, {}, wrapper->mapFrom(&eltern, ziel));
    }

    // The mouse moving over the wrapper without a button.
    void fahre(QPoint punkt) { QTest::mouseMove(wrapper, punkt); }

    static constexpr QRect START{100, 100, 200, 150};
    QWidget eltern;
    QWidget *comp = nullptr;
    Beobachtet *wrapper = nullptr;
};

} // namespace

TEST(VergroesserbarerRahmenTest, GriffeUndTrefferReihenfolge)
{
    QWidget komponente;
    const VergroesserbarerRahmen rahmen(8, &komponente);
    EXPECT_EQ(rahmen.getBorderInsets(&komponente), QMargins(8, 8, 8, 8));
    EXPECT_FALSE(rahmen.isBorderOpaque());

    struct Fall
    {
        QSize groesse;
        QPoint punkt;
        Cursor cursor;
    };
    const QList<Fall> faelle = {
        // 200 x 150: every handle on its own; the handles lie at (96, 0), (96, 142),
        // (0, 71), (192, 71), (0, 0), (192, 0), (0, 142), (192, 142)
        {{200, 150}, {100, 3}, Cursor::NResize},
        {{200, 150}, {96, 0}, Cursor::NResize},
        {{200, 150}, {104, 3}, Cursor::Move},
        {{200, 150}, {100, 145}, Cursor::SResize},
        {{200, 150}, {3, 75}, Cursor::WResize},
        {{200, 150}, {195, 75}, Cursor::EResize},
        {{200, 150}, {2, 2}, Cursor::NWResize},
        {{200, 150}, {199, 7}, Cursor::Hand},
        {{200, 150}, {2, 147}, Cursor::SWResize},
        {{200, 150}, {197, 147}, Cursor::SEResize},
        {{200, 150}, {50, 3}, Cursor::Move},
        {{200, 150}, {100, 75}, Cursor::Move},
        // 10 wide, less than two handles: north (1..8), north-west (0..7) and
        // north-east (2..9) overlap; the first in the order of hit testing wins.
        {{10, 150}, {5, 3}, Cursor::NResize},
        {{10, 150}, {0, 3}, Cursor::NWResize},
        {{10, 150}, {9, 3}, Cursor::Hand},
        {{10, 150}, {9, 75}, Cursor::EResize},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.groesse.width() << " wide at " << fall.punkt.x() << ","
                                        << fall.punkt.y());
        komponente.resize(fall.groesse);
        EXPECT_EQ(rahmen.getCursor(&komponente, fall.punkt), fall.cursor);
    }
}

TEST_F(VergroesserbarTest, KomponenteLiegtInnerhalbDesRahmens)
{
    EXPECT_EQ(wrapper->contentsMargins(), QMargins(8, 8, 8, 8));
    EXPECT_EQ(comp->geometry(), QRect(8, 8, 184, 134));
    EXPECT_EQ(comp->parentWidget(), wrapper);
}

TEST_F(VergroesserbarTest, GriffeNurMitFokus)
{
    const QColor hintergrund = wrapper->palette().color(QPalette::Window);
    struct Pixel
    {
        QPoint punkt;
        QColor ohneFokus;
        QColor mitFokus;
    };
    const QList<Pixel> pixel = {
        // the outline from (4, 4) to (196, 146)
        {{4, 50}, Qt::black, Qt::black},
        {{50, 146}, Qt::black, Qt::black},
        {{196, 50}, Qt::black, Qt::black},
        // north-west handle: filled white inside its outline
        {{2, 2}, hintergrund, Qt::white},
        {{0, 3}, hintergrund, Qt::black},
        {{7, 3}, hintergrund, Qt::black},
        // north-east handle: red with a black cross
        {{193, 2}, hintergrund, Qt::red},
        {{195, 3}, hintergrund, Qt::black},
        {{196, 3}, hintergrund, Qt::black},
        // the south handle covers the outline; the ring between handles
        {{100, 146}, Qt::black, Qt::white},
        {{100, 144}, hintergrund, Qt::white},
        {{50, 1}, hintergrund, hintergrund},
        {{100, 75}, Qt::green, Qt::green},
    };
    const auto pruefe = [&](bool fokus) {
        const QImage bild = wrapper->grab().toImage();
        for (const Pixel &p : pixel) {
            SCOPED_TRACE(testing::Message() << p.punkt.x() << "," << p.punkt.y() << (fokus ? " focused" : ""));
            EXPECT_EQ(bild.pixelColor(p.punkt), fokus ? p.mitFokus : p.ohneFokus);
        }
    };
    pruefe(false);
    wrapper->setFocus();
    einpendeln();
    ASSERT_TRUE(wrapper->hasFocus());
    pruefe(true);
    comp->setFocus(); // the wrapped component's focus shows the handles too
    einpendeln();
    pruefe(true);
    comp->clearFocus();
    einpendeln();
    pruefe(false);
}

TEST_F(VergroesserbarTest, ZiehenVeraendertDieGrenzen)
{
    struct Fall
    {
        const char *name;
        QPoint start; // in the wrapper
        QList<QPoint> wege;
        QRect danach;
    };
    const QList<Fall> faelle = {
        {"bewegen", {50, 3}, {{10, 5}, {30, 20}}, {130, 120, 200, 150}},
        {"Osten", {195, 75}, {{20, 0}, {40, 7}}, {100, 100, 240, 150}},
        {"Westen", {3, 75}, {{30, 0}}, {130, 100, 170, 150}},
        {"Sueden", {100, 145}, {{0, 25}}, {100, 100, 200, 175}},
        {"Norden", {100, 3}, {{0, -20}, {0, 40}}, {100, 140, 200, 110}},
        {"Nordwesten", {2, 2}, {{-10, -10}}, {90, 90, 210, 160}},
        {"Suedosten", {197, 147}, {{20, 10}}, {100, 100, 220, 160}},
        {"Suedwesten", {3, 147}, {{20, 10}, {30, 30}}, {130, 100, 170, 180}},
        // shrinking stops where a size would fall below 50 and goes on from there
        {"Osten bis 50", {195, 75}, {{-100, 0}, {-160, 0}, {-150, 0}, {-170, 0}}, {100, 100, 50, 150}},
        {"Westen zu weit", {3, 75}, {{170, 0}}, {100, 100, 200, 150}},
        {"Norden zu weit", {100, 3}, {{0, 110}}, {100, 100, 200, 150}},
        {"Suedosten eine Seite zu klein", {197, 147}, {{-160, 30}}, {100, 100, 200, 150}},
        // the delete handle neither moves nor resizes
        {"Loeschgriff", {197, 2}, {{-40, 30}}, {100, 100, 200, 150}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        wrapper->setGeometry(START);
        wrapper->groessen.clear();
        ziehe(fall.start, fall.wege);
        EXPECT_EQ(wrapper->geometry(), fall.danach);
        // The release reports the drag once, changed or not; a drag is no click.
        EXPECT_EQ(wrapper->groessen, QList<QRect>{fall.danach});
        EXPECT_EQ(wrapper->geloescht, 0);
        EXPECT_TRUE(wrapper->hasFocus());
    }
}

TEST_F(VergroesserbarTest, BewegenBehaeltJedeGroesse)
{
    // 30 x 20: between the north-west and the north handle the frame still moves.
    wrapper->setGeometry(100, 100, 30, 20);
    ziehe({9, 2}, {{-40, 60}});
    EXPECT_EQ(wrapper->geometry(), QRect(60, 160, 30, 20));

    // A drag that starts on the wrapped component is the component's.
    wrapper->setGeometry(START);
    ziehe({100, 75}, {{-40, 60}});
    EXPECT_EQ(wrapper->geometry(), START);
    EXPECT_EQ(wrapper->groessen, QList<QRect>{QRect(60, 160, 30, 20)});
}

TEST_F(VergroesserbarTest, KlickAufDenLoeschgriffMeldetOnDelete)
{
    QTest::mouseClick(wrapper, Qt::LeftButton, {}, QPoint(197, 2));
    EXPECT_EQ(wrapper->geloescht, 1);
    EXPECT_TRUE(wrapper->groessen.isEmpty());
    for (QPoint anderswo : {QPoint(2, 2), QPoint(50, 3), QPoint(100, 75)})
        QTest::mouseClick(wrapper, Qt::LeftButton, {}, anderswo);
    EXPECT_EQ(wrapper->geloescht, 1);
    EXPECT_EQ(wrapper->geometry(), START);
}

TEST_F(VergroesserbarTest, MauszeigerFolgtDenGriffenNurMitFokus)
{
    fahre({195, 75});
    EXPECT_EQ(wrapper->cursor().shape(), Qt::ArrowCursor);

    wrapper->setFocus();
    struct Fall
    {
        QPoint punkt;
        Qt::CursorShape form;
    };
    const QList<Fall> faelle = {
        {{3, 75}, Qt::SizeHorCursor},    {{195, 75}, Qt::SizeHorCursor}, {{100, 3}, Qt::SizeVerCursor},
        {{2, 2}, Qt::SizeFDiagCursor},   {{197, 147}, Qt::SizeFDiagCursor}, {{2, 147}, Qt::SizeBDiagCursor},
        {{197, 2}, Qt::PointingHandCursor}, {{50, 3}, Qt::SizeAllCursor},
        // over the wrapped component the wrapper's cursor is the default again
        {{100, 75}, Qt::ArrowCursor},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.punkt.x() << "," << fall.punkt.y());
        fahre(fall.punkt);
        EXPECT_EQ(wrapper->cursor().shape(), fall.form);
    }
    fahre({195, 75});
    QEvent verlassen(QEvent::Leave);
    QApplication::sendEvent(wrapper, &verlassen);
    EXPECT_EQ(wrapper->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(VergroesserbarTest, TastenDesWrappersGehenAnOnKeyPressed)
{
    comp->setFocus();
    QTest::keyClick(comp, Qt::Key_X); // the component's own keys stay its own
    EXPECT_TRUE(wrapper->tasten.isEmpty());
    QTest::mouseClick(wrapper, Qt::LeftButton, {}, QPoint(50, 3));
    ASSERT_TRUE(wrapper->hasFocus());
    QTest::keyClick(wrapper, Qt::Key_Delete);
    EXPECT_EQ(wrapper->tasten, QList<int>{Qt::Key_Delete});
}

namespace {

// Pixels of the frame's colours (black outline, red delete handle) in a part of a picture.
int rahmenPixel(const QImage &bild, const QRect &teil)
{
    int anzahl = 0;
    for (int y = teil.top(); y <= teil.bottom(); ++y)
        for (int x = teil.left(); x <= teil.right(); ++x) {
            const QColor farbe = bild.pixelColor(x, y);
            if (farbe == QColor(Qt::black) || farbe == QColor(Qt::red))
                ++anzahl;
        }
    return anzahl;
}

} // namespace

// A focused wrapper on an A4 sheet: the screen shows frame and handles, the
// printed sheet only the wrapped component.
TEST(VergroesserbarDruckTest, GedrucktesBlattZeigtWederRahmenNochGriffe)
{
    DinBlatt blatt;
    blatt.setzeFormat(DinBlatt::DIN_A4_QUERFORMAT);
    auto *comp = new QWidget;
    Hintergrund::setze(comp, Qt::green);
    auto *wrapper = new VergroesserbareKomponente(comp, &blatt);
    wrapper->setGeometry(100, 100, 200, 160);
    blatt.show();
    blatt.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&blatt));
    wrapper->setFocus();
    einpendeln();
    const QImage schirm = wrapper->grab().toImage();
    EXPECT_GT(rahmenPixel(schirm, schirm.rect()), 8 * 8);

    // The whole sheet on paper of its own size: 0.75 points per pixel.
    QImage papier(blatt.size(), QImage::Format_RGB32);
    papier.fill(Qt::white);
    QPainter maler(&papier);
    DinBlattPrintable druck(blatt);
    ASSERT_EQ(druck.zeichneSeite(maler, QRectF(QPointF(0, 0), blatt.size()), 0), Seitenmaler::SEITE_GEZEICHNET);
    maler.end();
    EXPECT_EQ(rahmenPixel(papier, QRect(70, 70, 160, 130)), 0);
    EXPECT_EQ(papier.pixelColor(76, 76), QColor(Qt::white)); // where the north-west handle is on the screen
    EXPECT_EQ(papier.pixelColor(150, 135), QColor(Qt::green));
}
