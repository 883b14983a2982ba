// The image helpers' sizes, the small image's transparent rest, centring, colour mixing and the tab and window helpers.
#include "hilfsklassen/Funktionen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

using hilfsklassen::BildIcon;
using hilfsklassen::Funktionen;

namespace {

// Opaque pictures of known size go into the image helpers, and the results are judged by their
// dimensions or, for the small image, by the alpha of its pixels. The other cases pass rectangles,
// colours and real widgets to the helpers and read the outcome back from the return value or the
// widget. The widgets and the screen query need a QApplication to exist before the tests run. No
// state is shared between the cases, so their order does not matter.
BildIcon volleFlaeche(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    bild.fill(QColor(200, 30, 30));
    return BildIcon(bild);
}

// Reads the icon's own figures instead of the picture's size, so that a case can see the -1 x -1
// of an empty icon; an empty QImage would report 0 x 0.
QSize groesse(const BildIcon &icon)
{
    return {icon.breite(), icon.hoehe()};
}

} // namespace

TEST(Funktionen, ImageIconToQuadratRechnetInEinfacherGenauigkeit)
{
    struct Fall { QSize ein; int box; QSize aus; };
    // By exact arithmetic 23 x 23 fills a box of 14, yet 13 is expected: the single-precision
    // result lies just under 14 and is cut, not rounded. The long side of 30 x 40 behaves the same
    // way. Elsewhere the cut drops a real fraction: 16 * 25 / 32 = 12.5 gives 12. A picture
    // smaller than the box is enlarged to it, as 10 x 10 becomes 40 x 40.
    for (const Fall &fall : std::vector<Fall>{
             {{40, 40}, 25, {25, 25}}, {{32, 16}, 25, {25, 12}}, {{16, 32}, 25, {12, 24}},
             {{30, 40}, 14, {10, 13}}, {{23, 23}, 14, {13, 13}}, {{10, 10}, 40, {40, 40}}}) {
        SCOPED_TRACE(testing::Message() << fall.ein.width() << "x" << fall.ein.height() << " in " << fall.box);
        const BildIcon ergebnis = Funktionen::imageIconToQuadrat(volleFlaeche(fall.ein.width(), fall.ein.height()), fall.box);
        EXPECT_EQ(groesse(ergebnis), fall.aus);
        // Figures and picture are read separately, so an icon whose stated size disagrees with its
        // picture is noticed.
        EXPECT_EQ(ergebnis.bild().size(), fall.aus);
    }
    // No picture in, no picture out; a side that truncates to nothing gives the empty icon.
    EXPECT_TRUE(Funktionen::imageIconToQuadrat(BildIcon(), 25).istLeer());
    EXPECT_EQ(groesse(Funktionen::erzeugeKleinenIcon(BildIcon())), QSize(-1, -1));
    // The width would be 1 * 14 / 100 = 0.14, which is cut to 0.
    EXPECT_TRUE(Funktionen::imageIconToQuadrat(volleFlaeche(1, 100), 14).istLeer());
}

TEST(Funktionen, KleinesImageLiegtObenLinksImTransparentenFeld)
{
    struct Fall { QSize ein; QSize gefuellt; };
    // gefuellt is the part of the 14 x 14 field that the scaled picture covers. The size -1 x -1
    // selects an icon without a picture, which still yields a full field, transparent throughout.
    for (const Fall &fall : std::vector<Fall>{
             {{16, 16}, {14, 14}}, {{23, 23}, {13, 13}}, {{30, 40}, {10, 13}}, {{-1, -1}, {0, 0}}}) {
        SCOPED_TRACE(testing::Message() << fall.ein.width() << "x" << fall.ein.height());
        const BildIcon icon = fall.ein.width() < 0 ? BildIcon() : volleFlaeche(fall.ein.width(), fall.ein.height());
        const QImage bild = Funktionen::erzeugeKleinesImage(icon);
        EXPECT_EQ(bild.size(), QSize(14, 14));
        EXPECT_TRUE(bild.hasAlphaChannel());
        // The first pixel that is not as it should be, if any.
        std::optional<QPoint> falsch;
        // Both loops end at the first wrong pixel, so a failure names one point and not up to 196.
        for (int y = 0; y < bild.height() && !falsch; ++y) {
            for (int x = 0; x < bild.width() && !falsch; ++x) {
                const bool innen = x < fall.gefuellt.width() && y < fall.gefuellt.height();
                // smooth scaling may leave an opaque edge pixel at 254
                if (innen ? qAlpha(bild.pixel(x, y)) < 250 : qAlpha(bild.pixel(x, y)) != 0)
                    falsch = QPoint(x, y);
            }
        }
        EXPECT_EQ(falsch, std::nullopt);
    }
}

TEST(Funktionen, ImageIconToSizeLeitetFehlendeSeiteAb)
{
    const BildIcon icon = volleFlaeche(40, 20);
    // The missing side follows the aspect ratio: 40 * 10 / 20 = 20 here and 20 * 30 / 40 = 15
    // below. With both sides given the ratio is ignored, as 7 x 9 shows.
    EXPECT_EQ(groesse(Funktionen::imageIconToSize(icon, -1, 10)), QSize(20, 10));
    EXPECT_EQ(groesse(Funktionen::imageIconToSize(icon, 30, -1)), QSize(30, 15));
    EXPECT_EQ(groesse(Funktionen::imageIconToSize(icon, 7, 9)), QSize(7, 9));
    // Two missing sides leave nothing to derive from, whereas 0 is taken as a real length and not
    // as a missing side; both end in the empty icon.
    EXPECT_TRUE(Funktionen::imageIconToSize(icon, -1, -1).istLeer());
    EXPECT_TRUE(Funktionen::imageIconToSize(icon, 0, 5).istLeer());
}

TEST(Funktionen, CenterRectangleTeiltGanzzahligZurNullHin)
{
    // x is 10 + (100 - 20) / 2 = 50 and y is 10 + (50 - 20) / 2 = 25.
    EXPECT_EQ(Funktionen::centerRectangleInOtherRectangle(QRect(10, 10, 100, 50), 20, 20), QRect(50, 25, 20, 20));
    EXPECT_EQ(Funktionen::centerRectangleInOtherRectangle(QRect(0, 0, 10, 10), 7, 10), QRect(1, 0, 7, 10));
    // An inner rectangle that is too large sticks out: (10 - 13) / 2 = -1.5 is cut to -1. A right
    // shift in place of the division would give -2.
    EXPECT_EQ(Funktionen::centerRectangleInOtherRectangle(QRect(0, 0, 10, 10), 13, 13), QRect(-1, -1, 13, 13));
}

TEST(Funktionen, MixColorsMitteltUndIstDeckend)
{
    // 255 / 2 = 127.5 is cut to 127, and 21 / 2 = 10.5 to 10.
    EXPECT_EQ(Funktionen::mixColors(QColor(255, 0, 10), QColor(0, 255, 11)), QColor(127, 127, 10, 255));
    // Alpha is not averaged: 0 and 100 still give 255.
    EXPECT_EQ(Funktionen::mixColors(QColor(10, 20, 30, 0), QColor(20, 30, 40, 100)).alpha(), 255);
}

TEST(Funktionen, WindowUnterMausBleibtVorDemRechtenUndUnterenRand)
{
    QWidget fenster;
    fenster.resize(200, 100);
    const QSize schirm = QGuiApplication::primaryScreen()->size();
    Funktionen::windowUnterMaus(50, 60, &fenster);
    // The window's corner lies 10 pixels left of and above the given point.
    EXPECT_EQ(fenster.pos(), QPoint(40, 50));
    Funktionen::windowUnterMaus(schirm.width() - 5, schirm.height() - 5, &fenster);
    // Ten pixels left of the mouse, the window would run off the screen here; its position is held
    // so that 10 pixels stay free at the right and at the bottom.
    EXPECT_EQ(fenster.pos(), QPoint(schirm.width() - 200 - 10, schirm.height() - 100 - 10));
    Funktionen::windowUnterMaus(3, 4, &fenster);
    // The left and top have no such hold: 3 - 10 = -7 and 4 - 10 = -6 are kept.
    EXPECT_EQ(fenster.pos(), QPoint(-7, -6));
}

TEST(Funktionen, TabsMitIconUndNeuemTitel)
{
    QTabWidget tabs;
    Funktionen::addTabWithIcon(&tabs, new QWidget, "Punkte", volleFlaeche(32, 16));
    Funktionen::addTabWithIcon(&tabs, new QWidget, "Winkel", volleFlaeche(10, 10));
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(0), "Punkte");
    // The tab's icon is 14 high and keeps its ratio, 32 * 14 / 16 = 28, so it may be wider than
    // the 14-pixel square used for small images.
    EXPECT_EQ(tabs.tabIcon(0).availableSizes(), QList<QSize>{QSize(28, 14)});

    auto *label = new QLabel("alt");
    // A label as the left tab button receives the new title while the tab's own text stays
    // "Winkel"; a tab without one gets the title as its text. The tab bar becomes the label's
    // parent and deletes it.
    tabs.tabBar()->setTabButton(1, QTabBar::LeftSide, label);
    Funktionen::changeTabTitelDontChangeIcon(&tabs, 1, "neu");
    EXPECT_EQ(label->text(), "neu");
    EXPECT_EQ(tabs.tabText(1), "Winkel");
    Funktionen::changeTabTitelDontChangeIcon(&tabs, 0, "Längen");
    EXPECT_EQ(tabs.tabText(0), "Längen");
    EXPECT_FALSE(tabs.tabIcon(0).isNull());
    // With two tabs, 2 is one past the end and -1 lies before the start; both are ignored without
    // touching either title.
    for (int index : {2, -1})
        Funktionen::changeTabTitelDontChangeIcon(&tabs, index, "nie");
    EXPECT_EQ(tabs.tabText(0), "Längen");
    EXPECT_EQ(label->text(), "neu");
}

TEST(Funktionen, SchriftartUndSchriftgroesseBehaltenDasAndere)
{
    QLabel label;
    QFont schrift = label.font();
    schrift.setPointSize(10);
    label.setFont(schrift);
    // The styles are flags joined bitwise. A call replaces the whole style and does not add to it,
    // which is why NORMAL further down clears the bold type.
    Funktionen::setSchriftart(&label, Funktionen::FETT | Funktionen::KURSIV);
    EXPECT_TRUE(label.font().bold());
    EXPECT_TRUE(label.font().italic());
    EXPECT_EQ(label.font().pointSize(), 10);
    Funktionen::setSchriftgroesse(&label, 20);
    EXPECT_EQ(label.font().pointSize(), 20);
    EXPECT_TRUE(label.font().bold());
    Funktionen::setSchriftart(&label, Funktionen::NORMAL);
    EXPECT_FALSE(label.font().bold());
    EXPECT_EQ(label.font().pointSize(), 20);
    // A null widget is accepted; these two calls pass simply by returning.
    Funktionen::setSchriftart(nullptr, Funktionen::FETT);
    Funktionen::setSchriftgroesse(nullptr, 12);
}
