// Tests of the five-region panel, the region dialog and their two-phase building.
#include "komponenten/BorderLayout.h"
#include "komponenten/BorderLayoutPanel.h"
#include "komponenten/BorderLayoutedDialog.h"
#include "komponenten/Erzeuge.h"
#include "support/Widgethilfen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

using namespace komponenten;
using kardolin_test::einpendeln;
using kardolin_test::Kasten;

TEST(BorderLayoutPanelTest, RegionenLiegenWoSieHingehoeren)
{
    BorderLayoutPanel panel;
    auto *nord = new Kasten({50, 10});
    auto *sued = new Kasten({60, 20});
    auto *west = new Kasten({30, 40});
    auto *ost = new Kasten({25, 70});
    auto *mitte = new Kasten({100, 50});
    panel.addNorth(nord);
    panel.addSouth(sued);
    panel.addWest(west);
    panel.addEast(ost);
    panel.addCenter(mitte);

    // North and south span the full width, so only the middle row sets it here: 155 is more than
    // the 50 of the north and the 60 of the south. The height is north plus south plus the tallest
    // of the middle row, which is the east with 70.
    EXPECT_EQ(panel.sizeHint(), QSize(30 + 100 + 25, 10 + 20 + 70));
    panel.resize(300, 200);
    panel.show();
    einpendeln();
    // In 300 x 200 the north and south keep their own heights and the rest, 200 - 10 - 20 = 170,
    // goes to the middle row. West and east keep their widths, so the centre gets 300 - 30 - 25 =
    // 245.
    EXPECT_EQ(nord->geometry(), QRect(0, 0, 300, 10));
    EXPECT_EQ(sued->geometry(), QRect(0, 180, 300, 20));
    EXPECT_EQ(west->geometry(), QRect(0, 10, 30, 170));
    EXPECT_EQ(ost->geometry(), QRect(275, 10, 25, 170));
    EXPECT_EQ(mitte->geometry(), QRect(30, 10, 245, 170));

    // A hidden component takes no room.
    west->hide();
    // The layout reacts to hiding through posted events, so they have to run before the geometry
    // is read. The centre then starts at x = 0 and gains the 30 pixels of the west: 245 + 30 =
    // 275.
    einpendeln();
    EXPECT_EQ(mitte->geometry(), QRect(0, 10, 275, 170));
}

TEST(BorderLayoutPanelTest, NordenBekommtDieHoeheFuerSeineBreite)
{
    BorderLayoutPanel panel;
    auto *text = new QLabel(QStringLiteral("ein Hinweis, der in dieser schmalen Breite umbrechen muss"));
    text->setWordWrap(true);
    panel.addNorth(text);
    panel.addCenter(new QWidget);
    panel.resize(80, 300);
    panel.show();
    einpendeln();
    // The north's height must follow from the width it really gets, not from its size hint. The
    // next check guards this one: at more than two font heights the text has certainly wrapped, so
    // a one-line height could not pass.
    EXPECT_EQ(text->height(), text->heightForWidth(80));
    EXPECT_GT(text->height(), text->fontMetrics().height() * 2);
}

TEST(BorderLayoutPanelTest, EineRegionHaeltEineKomponente)
{
    BorderLayoutPanel panel;
    auto *erste = new Kasten({20, 20});
    auto *zweite = new Kasten({40, 20});
    panel.addNorth(erste);
    panel.show();
    einpendeln();
    EXPECT_TRUE(erste->isVisible());

    // A second component in an occupied region replaces the first, which is hidden but not deleted
    // and stays a child of the panel. That is why the pointer `erste` may still be used and added
    // again below.
    panel.addNorth(zweite);
    einpendeln();
    EXPECT_EQ(panel.getLayout()->widgetIn(BorderLayout::North), zweite);
    EXPECT_FALSE(erste->isVisible());
    EXPECT_EQ(erste->parentWidget(), &panel);
    EXPECT_TRUE(zweite->isVisible());

    // Putting the replaced component back must show it again, since the replacement had hidden it,
    // and must hide `zweite` in turn.
    panel.addNorth(erste);
    einpendeln();
    EXPECT_TRUE(erste->isVisible());
    EXPECT_FALSE(zweite->isVisible());

    // Moving a component to another region empties the first one.
    panel.addWest(erste);
    // The layout keeps a widget in one region at a time. `zweite` does not come back by itself, so
    // the north is empty after the move.
    EXPECT_EQ(panel.getLayout()->widgetIn(BorderLayout::North), nullptr);
    EXPECT_EQ(panel.getLayout()->widgetIn(BorderLayout::West), erste);
    EXPECT_TRUE(erste->isVisible());
}

TEST(BorderLayoutPanelTest, RemoveCenterNimmtDieMitteEinmalHeraus)
{
    // Without a centre the call changes nothing, so callers need not check first.
    BorderLayoutPanel ohneMitte;
    ohneMitte.removeCenter();
    EXPECT_EQ(ohneMitte.getLayout()->count(), 0);

    BorderLayoutPanel panel;
    auto *mitte = new Kasten({20, 20});
    auto *ost = new Kasten({20, 20});
    panel.addCenter(mitte);
    panel.addEast(ost);
    panel.show();
    einpendeln();

    // The centre leaves the layout and is hidden, but it lives on: `mitte` is read afterwards and
    // added once more at the end.
    panel.removeCenter();
    EXPECT_EQ(panel.getLayout()->widgetIn(BorderLayout::Center), nullptr);
    EXPECT_FALSE(mitte->isVisible());
    EXPECT_EQ(panel.getLayout()->count(), 1);
    // A repeated call finds no centre and must not take another region's component in its place;
    // the count stays at 1 with the east in it.
    panel.removeCenter();
    EXPECT_EQ(panel.getLayout()->widgetIn(BorderLayout::East), ost);
    EXPECT_EQ(panel.getLayout()->count(), 1);

    panel.addCenter(mitte);
    einpendeln();
    EXPECT_TRUE(mitte->isVisible());
}

namespace {

// A dialog with a side picture and a background, built like Programminfo.
class BildDialog : public BorderLayoutedDialog
{
public:
    explicit BildDialog(std::optional<hilfsklassen::BildIcon> icon) : m_icon(std::move(icon))
    {
        inhalt = new Kasten({100, 80});
        addCenter(inhalt); // the content panel exists during construction
    }
    // Counting the calls shows when and how often the dialog asks. The counter is mutable because
    // the hook is const.
    std::optional<hilfsklassen::BildIcon> getIconEast() const override
    {
        ++gefragt;
        return m_icon;
    }
    std::optional<QColor> getBackgroundColor() const override { return QColor(10, 20, 30); }

    // The picture supplied by getIconEast is looked up in the west region, where the dialog puts
    // it. The result is nullptr when that region is empty or holds something other than a label.
    QLabel *seitenbild() const
    {
        return qobject_cast<QLabel *>(
            static_cast<BorderLayout *>(layout())->widgetIn(BorderLayout::West));
    }

    Kasten *inhalt = nullptr;
    mutable int gefragt = 0;

private:
    std::optional<hilfsklassen::BildIcon> m_icon;
};

hilfsklassen::BildIcon bildIcon(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    bild.fill(Qt::red);
    return hilfsklassen::BildIcon(bild);
}

} // namespace

TEST(BorderLayoutedDialogTest, OhneHooksKeinSeitenbild)
{
    std::unique_ptr<BorderLayoutedDialog> dialog(erzeuge<BorderLayoutedDialog>());
    auto *inhalt = static_cast<BorderLayout *>(dialog->layout());
    // Without an icon the dialog's own layout holds the content panel alone, and that fills the
    // centre.
    EXPECT_EQ(inhalt->count(), 1);
    auto *panel = qobject_cast<BorderLayoutPanel *>(inhalt->widgetIn(BorderLayout::Center));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    EXPECT_FALSE(dialog->isModal());

    auto *mitte = new Kasten({10, 10});
    // What is added to the dialog goes into the inner panel's centre, not into the dialog's own
    // layout, whose centre the panel already takes.
    dialog->addCenter(mitte);
    EXPECT_EQ(panel->getLayout()->widgetIn(BorderLayout::Center), mitte);
}

TEST(BorderLayoutedDialogTest, HooksDerAbgeleitetenKlasseWirkenNachDemZweitenSchritt)
{
    // The constructor alone asks no hook: it would reach only the base's.
    std::unique_ptr<BildDialog> roh(new BildDialog(bildIcon(20, 30)));
    EXPECT_EQ(roh->gefragt, 0);
    EXPECT_EQ(roh->seitenbild(), nullptr);

    // erzeuge constructs the object and then runs the second step, when the overrides of
    // BildDialog can be reached. The hook is asked exactly once there.
    std::unique_ptr<BildDialog> dialog(erzeuge<BildDialog>(bildIcon(20, 30)));
    EXPECT_EQ(dialog->gefragt, 1);
    QLabel *bild = dialog->seitenbild();
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->pixmap().size(), QSize(20, 30));
    EXPECT_EQ(bild->contentsMargins(), QMargins(5, 5, 5, 5));
    EXPECT_TRUE(bild->alignment() & Qt::AlignTop);
    EXPECT_TRUE(bild->autoFillBackground());
    EXPECT_EQ(bild->palette().color(bild->backgroundRole()), QColor(10, 20, 30));
    // addCenter in the constructor made the content panel the parent of `inhalt`, so the panel can
    // be found from there. It must have the same background as the picture, or the dialog would
    // show two colours.
    auto *panel = qobject_cast<BorderLayoutPanel *>(dialog->inhalt->parentWidget());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->palette().color(panel->backgroundRole()), QColor(10, 20, 30));

    // The picture sits at the left edge, at the top; the content beside it.
    dialog->adjustSize();
    dialog->show();
    einpendeln();
    EXPECT_EQ(bild->geometry().topLeft(), QPoint(0, 0));
    // 20 pixels of picture plus a margin of 5 on both sides make 30, and the panel begins right
    // there without a gap.
    EXPECT_EQ(bild->width(), 30);
    EXPECT_EQ(panel->geometry().left(), 30);
    // The content's 80 decides, as the picture needs only 30 + 2 * 5 = 40.
    EXPECT_GE(dialog->height(), 80);
}

TEST(BorderLayoutedDialogTest, LeeresIconIstKeinFehlendesIcon)
{
    // An optional that holds an empty icon still gets its label, with a null pixmap. Only
    // std::nullopt means no side picture, so the dialog must test the optional and not the icon in
    // it.
    std::unique_ptr<BildDialog> dialog(erzeuge<BildDialog>(hilfsklassen::BildIcon()));
    QLabel *bild = dialog->seitenbild();
    ASSERT_NE(bild, nullptr);
    EXPECT_TRUE(bild->pixmap().isNull());

    std::unique_ptr<BildDialog> ohne(erzeuge<BildDialog>(std::nullopt));
    EXPECT_EQ(ohne->seitenbild(), nullptr);
}
