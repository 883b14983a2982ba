// The A4 sheet: centimetres to pixels, its size and margins, the formatted sheet around it.
#include "komponenten/DinBlatt.h"
#include "komponenten/FormatiertesBlatt.h"
#include "komponenten/VToolbar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <limits>

using komponenten::DinBlatt;
using komponenten::FormatiertesBlatt;

namespace {

// Checks how A4 sizes in centimetres become a fixed-size pixel sheet, and how a wrapper places a
// heading row, content and toolbar around it. Parameterised cases give the conversion an explicit
// resolution; the widget tests use the screen's, and their pixel numbers hold for 96 dpi. The
// fixture builds and shows a new landscape sheet for each of its tests, which look up inner
// widgets by object name. The line under the headings is checked in a grabbed image, with the same
// helper for filled and empty headings.
struct Umrechnung
{
    // A double, so it takes the widened float sizes unchanged as well as 1e12 and NaN, which lie
    // outside what an int can hold.
    double cm;
    int aufloesung;
    int pixel;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Umrechnung. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Umrechnung &fall, std::ostream *os)
{
    *os << fall.cm << " cm at " << fall.aufloesung << " dpi";
}

class ZentimeterZuPixel : public testing::TestWithParam<Umrechnung>
{
};

// The fraction is cut off towards zero, not rounded: 21 cm at 96 dpi is 21 / 2.54 * 96 = 793.7 and
// gives 793, while -1 cm is -37.8 and gives -37, where rounding down would give -38. Results
// beyond the int range stop at its limits, and NaN gives 0.
TEST_P(ZentimeterZuPixel, schneidetBeiDerAufloesungAb)
{
    const Umrechnung &fall = GetParam();
    EXPECT_EQ(DinBlatt::zentimeterZuPixel(fall.cm, fall.aufloesung), fall.pixel)
        << fall.cm << " cm at " << fall.aufloesung << " dpi";
}

// The paper sizes and margins enter as single-precision values.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZentimeterZuPixel,
    testing::Values(Umrechnung{21.0f, 96, 793}, Umrechnung{29.7f, 96, 1122}, Umrechnung{3.0f, 96, 113},
                    Umrechnung{2.0f, 96, 75}, Umrechnung{1.0f, 96, 37}, Umrechnung{100.0, 96, 3779},
                    Umrechnung{21.0f, 120, 992}, Umrechnung{29.7f, 120, 1403}, Umrechnung{3.0f, 120, 141},
                    Umrechnung{2.0f, 120, 94}, Umrechnung{1.0f, 120, 47}, Umrechnung{-1.0, 96, -37},
                    Umrechnung{1e12, 96, std::numeric_limits<int>::max()},
                    Umrechnung{-1e12, 96, std::numeric_limits<int>::min()},
                    Umrechnung{std::nan(""), 96, 0}));

TEST(DinBlatt, pixelProZentimeterIstEinfachGenau)
{
    // Compared exactly. The quotient 96 / 2.54 is about 37.7952756, and the float nearest to it is
    // not this value but the next one up, so changing the order or precision of the calculation
    // can fail this line.
    EXPECT_EQ(DinBlatt::pixelProZentimeter(96), 37.795273f);
    // Stops the test at any other resolution, because the calls below pass none and their expected
    // pixels hold only for 96 dpi.
    ASSERT_EQ(DinBlatt::bildschirmAufloesung(), 96) << "the offscreen platform";
    EXPECT_EQ(DinBlatt::zentimeterZuPixel(100.0), 3779);
    // Returned as a float but already cut to whole pixels: 793, not 793.7.
    EXPECT_EQ(DinBlatt::breiteDinA4(), 793.0f);
}

TEST(DinBlatt, formatLegtDieGroesseFestAndereWerteAendernNichts)
{
    DinBlatt blatt;
    blatt.setzeFormat(DinBlatt::DIN_A4_HOCHFORMAT);
    EXPECT_EQ(blatt.size(), QSize(793, 1122));
    blatt.setzeFormat(DinBlatt::DIN_A4_QUERFORMAT);
    EXPECT_EQ(blatt.size(), QSize(1122, 793));
    // Equal minimum and maximum sizes pin the sheet, so neither a layout nor a resize can stretch
    // it.
    EXPECT_EQ(blatt.minimumSize(), QSize(1122, 793));
    EXPECT_EQ(blatt.maximumSize(), QSize(1122, 793));
    // Neither value matches a format, and the sheet keeps the landscape size set before instead of
    // falling back to a default.
    blatt.setzeFormat(2);
    blatt.setzeFormat(-1);
    EXPECT_EQ(blatt.size(), QSize(1122, 793));
    EXPECT_EQ(blatt.palette().color(QPalette::Window), QColor(Qt::white));
}

TEST(DinBlatt, randLiegtInnerhalbUndInhaltDarin)
{
    DinBlatt blatt;
    EXPECT_EQ(blatt.getObenPixel(), 0);
    blatt.setzeFormat(DinBlatt::DIN_A4_HOCHFORMAT);
    // The order is top, right, bottom, left, in centimetres. Four different values expose a
    // swapped side: 3 gives 113, 2 gives 75, 1 gives 37 and 0.5 gives 18 (18.9 cut off).
    blatt.setzeRand(3, 2, 1, 0.5f);
    EXPECT_EQ(blatt.getObenPixel(), 113);
    EXPECT_EQ(blatt.getRechtsPixel(), 75);
    EXPECT_EQ(blatt.getUntenPixel(), 37);
    EXPECT_EQ(blatt.getLinksPixel(), 18);
    auto *inhalt = new QWidget;
    blatt.addCenter(inhalt);
    blatt.show();
    // The content fills what the margins leave, 700 by 972 pixels, starting at the left and top
    // margins.
    EXPECT_EQ(inhalt->geometry(), QRect(18, 113, 793 - 18 - 75, 1122 - 113 - 37));
}

class FormatiertesBlattTest : public testing::Test
{
protected:
    FormatiertesBlattTest() : inhalt(new QWidget), blatt(DinBlatt::DIN_A4_QUERFORMAT, inhalt)
    {
        // Wider than the 1122-pixel sheet, so there is room on both sides and centring can be
        // observed.
        blatt.resize(1300, 900);
        blatt.show();
    }
    QLabel *label(const char *name) { return blatt.findChild<QLabel *>(QString::fromLatin1(name)); }
    QWidget *kind(const char *name) { return blatt.findChild<QWidget *>(QString::fromLatin1(name)); }

    // Must stay declared before blatt: members are initialised in declaration order, and blatt's
    // constructor receives this pointer. The sheet becomes the widget's parent, so the fixture
    // does not delete it.
    QWidget *inhalt;
    FormatiertesBlatt blatt;
};

TEST_F(FormatiertesBlattTest, querformatMitRaendernUndUeberschriftenzeile)
{
    DinBlatt *din = blatt.getDinBlatt();
    EXPECT_EQ(din->size(), QSize(1122, 793));
    EXPECT_EQ(din->getObenPixel(), 113);
    EXPECT_EQ(din->getUntenPixel(), 113);
    EXPECT_EQ(din->getLinksPixel(), 75);
    EXPECT_EQ(din->getRechtsPixel(), 75);

    QWidget *zeile = kind("ueberschriften");
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->parentWidget(), din);
    EXPECT_EQ(zeile->geometry().topLeft(), QPoint(75, 113));
    EXPECT_EQ(zeile->width(), 1122 - 150);
    // QRect::bottom() is the last row inside, so adding 1 gives the first row below: heading row
    // and content touch without a gap.
    EXPECT_EQ(zeile->geometry().bottom() + 1, inhalt->geometry().top());
    // Below the label come one pixel of line and 10 of white, then the row ends.
    EXPECT_EQ(label("labelLinks")->geometry().bottom() + 1 + 1 + 10, zeile->height());
    EXPECT_EQ(inhalt->parentWidget(), din);
    EXPECT_EQ(inhalt->geometry().left(), 75);
    EXPECT_EQ(inhalt->width(), 1122 - 150);
    EXPECT_EQ(inhalt->geometry().bottom() + 1, 793 - 113);
}

TEST_F(FormatiertesBlattTest, ueberschriftenInSerifZwoelfPunktDieMittlereZentriert)
{
    blatt.setUeberschriftLinks(QStringLiteral("links"));
    blatt.setUeberschriftMitte(QStringLiteral("Mitte"));
    blatt.setUeberschriftRechts(QStringLiteral("Maßstab: 1:3779"));
    EXPECT_EQ(label("labelLinks")->text(), "links");
    EXPECT_EQ(label("labelMitte")->text(), "Mitte");
    EXPECT_EQ(label("labelRechts")->text(), "Maßstab: 1:3779");
    for (const char *name : {"labelLinks", "labelMitte", "labelRechts"}) {
        EXPECT_EQ(label(name)->font().family(), "Serif") << name;
        EXPECT_EQ(label(name)->font().pointSize(), 12) << name;
        EXPECT_FALSE(label(name)->font().bold()) << name;
    }
    EXPECT_EQ(label("labelMitte")->alignment(), Qt::AlignCenter);
    // Lets the layout react to the new texts before positions are compared.
    QApplication::processEvents();
    EXPECT_LT(label("labelLinks")->geometry().right(), label("labelRechts")->geometry().left());
}

// The heading row as painted: white, with a black line of one pixel across
// its whole width, 10 white pixels above its bottom.
void pruefeLinie(QWidget *zeile)
{
    const QImage bild = zeile->grab().toImage();
    // With 10 white rows below it, the line is the eleventh from the bottom: in an image 40 high
    // it lies at 29, above rows 30 to 39.
    const int linie = bild.height() - 11;
    // The loop reads the row above the line, which exists only if the line is not at 0.
    ASSERT_GT(linie, 0);
    for (int x : {0, bild.width() / 2, bild.width() - 1}) {
        EXPECT_EQ(bild.pixelColor(x, linie), QColor(Qt::black)) << x;
        EXPECT_EQ(bild.pixelColor(x, linie - 1), QColor(Qt::white)) << x;
        EXPECT_EQ(bild.pixelColor(x, linie + 1), QColor(Qt::white)) << x;
        EXPECT_EQ(bild.pixelColor(x, bild.height() - 1), QColor(Qt::white)) << x;
    }
}

TEST_F(FormatiertesBlattTest, ueberschriftenStehenUeberEinerSchwarzenLinie)
{
    blatt.setUeberschriftLinks(QStringLiteral("links"));
    QApplication::processEvents();
    pruefeLinie(kind("ueberschriften"));
}

TEST_F(FormatiertesBlattTest, leereUeberschriftenLassenDieZeileMitIhrerLinie)
{
    // Covers both a null and an empty QString, since neither may collapse the row or lose its
    // line.
    for (const QString &text : {QString(), QStringLiteral("")}) {
        blatt.setUeberschriftLinks(text);
        blatt.setUeberschriftMitte(text);
        blatt.setUeberschriftRechts(text);
        QApplication::processEvents();
        EXPECT_GT(kind("ueberschriften")->height(), 11);
        pruefeLinie(kind("ueberschriften"));
    }
}

TEST_F(FormatiertesBlattTest, werkzeugleisteObenBlattAufGrauerRollflaeche)
{
    auto *leiste = blatt.getWerkzeugleiste();
    EXPECT_EQ(leiste->parentWidget(), &blatt);
    EXPECT_EQ(leiste->y(), 0);
    auto *rolle = blatt.findChild<QScrollArea *>();
    ASSERT_NE(rolle, nullptr);
    EXPECT_EQ(rolle->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(rolle->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(rolle->verticalScrollBar()->singleStep(), 10);
    QWidget *umgebung = rolle->widget();
    EXPECT_EQ(umgebung->palette().color(QPalette::Window), QColor(128, 128, 128));
    // 10 pixels of border and the 5-pixel gap above the sheet; centred across.
    DinBlatt *din = blatt.getDinBlatt();
    EXPECT_EQ(din->parentWidget(), umgebung);
    EXPECT_EQ(din->y(), 15);
    // Compares the space left and right of the sheet. An odd remainder cannot be split evenly, for
    // example 101 into 50 and 51, hence the tolerance of 1.
    EXPECT_LE(qAbs(din->x() - (umgebung->width() - din->width() - din->x())), 1);
    // With the sheet starting at 15, this leaves at least 15 pixels below it as well.
    EXPECT_GE(umgebung->height(), 793 + 30);
}

} // namespace
