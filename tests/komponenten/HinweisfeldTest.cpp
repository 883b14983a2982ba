// Tests of the hint panel: content from its hooks, built in two phases, clicks and the bulb.
#include "hilfsklassen/Funktionen.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/Hinweisfeld.h"
#include "komponenten/text/HTMLTextFeld.h"
#include "lokalisationsschicht/Resource.h"
#include "support/Widgethilfen.h"

#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace komponenten;
using lokalisationsschicht::Resource;
using kardolin_test::einpendeln;

namespace {

// Tests a panel that shows a bulb icon, a message and clickable hint lines, with all content
// supplied by virtual hooks. Subclasses override those hooks, and erzeuge builds the content once
// construction is complete, so the overrides take effect. The icons come from Resource, which the
// fixture loads before each test and resets afterwards. Bulb checks compare whole images: one
// helper reads what the label shows, the other prepares the expected icon the same way. Tests of
// position and mouse show the panel and let it settle first.
QImage bildVon(const QLabel *label)
{
    // QImage equality also compares the pixel format, so both sides are brought to ARGB32;
    // otherwise equal pictures could count as different.
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The bulb at 25 pixels, as a label shows it (a pixmap keeps premultiplied alpha).
QImage birne(const hilfsklassen::BildIcon &icon)
{
    const QImage bild = hilfsklassen::Funktionen::imageIconToQuadrat(icon, 25).bild();
    return QPixmap::fromImage(bild).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Like the main window's: its own message, no hint lines.
class ErklaerungsHinweis : public Hinweisfeld
{
public:
    QString getMessage() const override { return QStringLiteral("Zoom: Mausrad\nDrehen: STRG/ALT + Mausrad"); }
    int getHintCount() const override { return 0; }
};

// Three hint lines that record which one was followed.
class DreiHinweise : public Hinweisfeld
{
public:
    int getHintCount() const override { return 3; }
    QString getHintText(int i) const override { return QStringLiteral("Hinweis %1").arg(i); }
    // Records the index instead of acting on it, so a test sees both which hint was followed and
    // how often.
    void followHint(int i) override { gefolgt.append(i); }
    QList<int> gefolgt;
};

// Resource is state outside the panel: it has to be loaded before a panel is built, and resetting
// it keeps one test's resources from reaching the next.
class HinweisfeldTest : public ::testing::Test
{
protected:
    void SetUp() override { Resource::load(); }
    void TearDown() override { Resource::zuruecksetzenFuerTests(); }
};

} // namespace

TEST_F(HinweisfeldTest, StandardHooks)
{
    std::unique_ptr<Hinweisfeld> feld(erzeuge<Hinweisfeld>());
    EXPECT_EQ(feld->getMessageLabel()->getText(), QString());
    // The base hooks still yield one hint line; its text is empty, but the bullet and the link
    // around it remain.
    ASSERT_EQ(feld->getHintLabels().size(), 1);
    EXPECT_EQ(feld->getHintLabels()[0]->text(), QStringLiteral("<html>&bull; <a href=\"\"></a></html>"));

    std::unique_ptr<Hinweisfeld> mitText(erzeuge<Hinweisfeld>(QStringLiteral("<b>fest</b>\nzweite Zeile")));
    // A message given to the constructor comes back unchanged, markup and line break included, and
    // in this case there are no hint lines.
    EXPECT_EQ(mitText->getMessageLabel()->getText(), QStringLiteral("<b>fest</b>\nzweite Zeile"));
    EXPECT_TRUE(mitText->getHintLabels().isEmpty());
}

TEST_F(HinweisfeldTest, HooksDerAbgeleitetenKlasseBauenDenInhalt)
{
    // The constructor alone builds no content: it would reach only the base's hooks.
    std::unique_ptr<ErklaerungsHinweis> roh(new ErklaerungsHinweis);
    EXPECT_EQ(roh->getLabelBirne(), nullptr);
    EXPECT_TRUE(roh->getHintLabels().isEmpty());

    std::unique_ptr<ErklaerungsHinweis> feld(erzeuge<ErklaerungsHinweis>());
    EXPECT_EQ(feld->getMessageLabel()->getText(), QStringLiteral("Zoom: Mausrad\nDrehen: STRG/ALT + Mausrad"));
    EXPECT_TRUE(feld->getHintLabels().isEmpty());

    std::unique_ptr<DreiHinweise> drei(erzeuge<DreiHinweise>());
    ASSERT_EQ(drei->getHintLabels().size(), 3);
    // Indices start at 0, so the third label carries the text for hint 2.
    EXPECT_EQ(drei->getHintLabels()[2]->text(), QStringLiteral("<html>&bull; <a href=\"\">Hinweis 2</a></html>"));
    EXPECT_EQ(drei->getHintLabels()[2]->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(HinweisfeldTest, AufbauUndRaender)
{
    std::unique_ptr<DreiHinweise> feld(erzeuge<DreiHinweise>());
    auto *gesamt = qobject_cast<BorderLayoutPanel *>(feld->getLayout()->widgetIn(BorderLayout::Center));
    ASSERT_NE(gesamt, nullptr);
    EXPECT_FALSE(gesamt->autoFillBackground());
    EXPECT_EQ(feld->contentsMargins(), QMargins(5, 5, 5, 5));
    // The 1-pixel line, then room: top 5, left 2, bottom 0, right 2.
    EXPECT_EQ(gesamt->contentsMargins(), QMargins(3, 6, 3, 1));
    EXPECT_EQ(gesamt->getLayout()->widgetIn(BorderLayout::West), feld->getLabelBirne());
    EXPECT_EQ(feld->getLabelBirne()->contentsMargins(), QMargins(2, 3, 0, 0));
    // Tests the top flag alone; the horizontal alignment is left open.
    EXPECT_TRUE(feld->getLabelBirne()->alignment() & Qt::AlignTop);
    EXPECT_EQ(bildVon(feld->getLabelBirne()), birne(Resource::getIconBirneGrau()));
    EXPECT_EQ(feld->getLabelBirne()->pixmap().size(), QSize(25, 25));

    text::HTMLTextFeld *nachricht = feld->getMessageLabel();
    // An alpha of 0 lets the panel behind the message show through.
    EXPECT_EQ(nachricht->getBackground(), QColor(0, 0, 0, 0));
    EXPECT_EQ(nachricht->getBorder().innenabstand(), QMargins(0, 3, 5, 10));
    // The viewport is asked because it covers the text area and is the widget under the mouse
    // there.
    EXPECT_EQ(nachricht->viewport()->cursor().shape(), Qt::ArrowCursor);

    // Message on top of the text column, the hint lines stacked below it.
    feld->resize(300, 200);
    feld->show();
    einpendeln();
    const QList<QLabel *> &zeilen = feld->getHintLabels();
    // The last row of the message is height() - 1, so mapping height() gives the first row below
    // it, in the panel's coordinates. The first hint line has to start exactly there, although it
    // may have a different parent.
    const int unterDerNachricht = nachricht->mapTo(feld.get(), QPoint(0, nachricht->height())).y();
    EXPECT_EQ(zeilen[0]->mapTo(feld.get(), QPoint(0, 0)).y(), unterDerNachricht);
    EXPECT_EQ(zeilen[1]->y(), zeilen[0]->y() + zeilen[0]->height());
    EXPECT_GT(zeilen[0]->mapTo(feld.get(), QPoint(0, 0)).x(), feld->getLabelBirne()->mapTo(feld.get(), QPoint(0, 0)).x());
}

TEST_F(HinweisfeldTest, KlickAufDieDritteZeileFolgtHinweisZwei)
{
    std::unique_ptr<DreiHinweise> feld(erzeuge<DreiHinweise>());
    feld->resize(300, 200);
    feld->show();
    einpendeln();
    // Aims at the label's corner, where the bullet stands, not at the link text, so the line has
    // to react outside its link as well.
    QTest::mouseClick(feld->getHintLabels()[2], Qt::LeftButton, {}, QPoint(2, 2));
    // Comparing the whole list also rules out that one click follows the hint twice.
    EXPECT_EQ(feld->gefolgt, QList<int>({2}));
}

TEST_F(HinweisfeldTest, BirneLeuchtetSolangeDieMausDarueberIst)
{
    std::unique_ptr<DreiHinweise> feld(erzeuge<DreiHinweise>());
    feld->resize(300, 200);
    feld->show();
    einpendeln();
    QLabel *birnenLabel = feld->getLabelBirne();

    // The point (2, 2) lies within the panel's 5-pixel margin, so the mouse is over the panel
    // itself and not over a child.
    QTest::mouseMove(feld.get(), QPoint(2, 2));
    einpendeln();
    EXPECT_EQ(bildVon(birnenLabel), birne(Resource::getIconBirne()));
    // Moving onto a child still counts as being inside the panel, so the bulb must not go grey
    // here.
    QTest::mouseMove(feld->getHintLabels()[1], QPoint(2, 2)); // into a child
    einpendeln();
    EXPECT_EQ(bildVon(birnenLabel), birne(Resource::getIconBirne()));
    // Outside the panel, which is only 300 by 200, so this move makes the mouse leave it.
    QTest::mouseMove(feld.get(), QPoint(400, 400));
    einpendeln();
    EXPECT_EQ(bildVon(birnenLabel), birne(Resource::getIconBirneGrau()));
}
