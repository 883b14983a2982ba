// Tests of the kit's button, the tool bar's flow and the overflow button.
#include "komponenten/BorderLayoutPanel.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/RechterKnopfInWerkzeugleiste.h"
#include "komponenten/VButton.h"
#include "komponenten/VToolbar.h"
#include "komponenten/tabelle/MehrzeiligeTabelle.h"
#include "komponenten/tabelle/ProtokollModell.h"
#include "support/Widgethilfen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace komponenten;
using kardolin_test::einpendeln;

namespace {

// The solid fill gives the icon exactly one available size, breite x hoehe, so tests can tell
// icons apart by their size alone.
QIcon bildIcon(int breite, int hoehe)
{
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::darkBlue);
    return QIcon(bild);
}

// Texts of a popup's entries; a separator reads "|".
QStringList eintraege(const QMenu &popup)
{
    // popup.actions() keeps the order of insertion and lists hidden entries too, so the result
    // does not depend on what the menu would draw.
    QStringList texte;
    for (const QAction *eintrag : popup.actions())
        texte << (eintrag->isSeparator() ? QStringLiteral("|") : eintrag->text());
    return texte;
}

} // namespace

TEST(VButtonTest, FolgtDerActionUndLoestSieAus)
{
    // Declared before the button and therefore destroyed after it: the button never outlives the
    // action it follows.
    QAction action(bildIcon(32, 32), QStringLiteral("Hoch"));
    action.setToolTip(QStringLiteral("Zeile nach oben"));
    QSignalSpy ausgeloest(&action, &QAction::triggered);
    std::unique_ptr<VButton> knopf(erzeuge<VButton>(&action));

    EXPECT_EQ(knopf->text(), QStringLiteral("Hoch"));
    EXPECT_EQ(knopf->toolTip(), QStringLiteral("Zeile nach oben"));
    EXPECT_EQ(knopf->iconSize(), QSize(32, 32)); // shown at its own size, not the style's 16
    EXPECT_EQ(knopf->getAction(), &action);

    action.setEnabled(false);
    EXPECT_FALSE(knopf->isEnabled());
    // The button has to be enabled again before the click below; a disabled one takes no click and
    // the spy would stay at 0.
    action.setEnabled(true);
    action.setText(QStringLiteral("Runter"));
    EXPECT_EQ(knopf->text(), QStringLiteral("Runter"));

    knopf->show();
    QTest::mouseClick(knopf.get(), Qt::LeftButton);
    EXPECT_EQ(ausgeloest.count(), 1);
}

namespace {

// A button that shows every icon at 20 x 20 and counts what it was given.
class KleinerKnopf : public VButton
{
public:
    using VButton::VButton;
    // Notes the icon before showing it. value(0) yields an invalid QSize for an icon without
    // sizes, where at(0) would assert. setIconSize comes last, so 20 x 20 holds whatever the
    // icon's own size is.
    void setzeIcon(const QIcon &icon) override
    {
        erhalten.append(icon.availableSizes().value(0));
        setIcon(icon);
        setIconSize(QSize(20, 20));
    }
    // One entry per call, in call order, so a test sees how often the override ran as well as with
    // what.
    QList<QSize> erhalten;
};

} // namespace

TEST(VButtonTest, UeberschriebenesSetzeIconZeigtDasErsteIcon)
{
    // The constructor alone shows no icon: it would reach only the base's setzeIcon.
    std::unique_ptr<KleinerKnopf> roh(new KleinerKnopf(bildIcon(32, 32)));
    EXPECT_TRUE(roh->erhalten.isEmpty());
    EXPECT_TRUE(roh->icon().isNull());

    std::unique_ptr<KleinerKnopf> mitIcon(erzeuge<KleinerKnopf>(bildIcon(32, 32)));
    // Exactly one entry: handing the icon over a second time after construction would leave two.
    EXPECT_EQ(mitIcon->erhalten, QList<QSize>({QSize(32, 32)}));
    EXPECT_EQ(mitIcon->iconSize(), QSize(20, 20));

    QAction action(bildIcon(40, 40), QStringLiteral("Hoch"));
    std::unique_ptr<KleinerKnopf> mitAction(erzeuge<KleinerKnopf>(&action));
    EXPECT_EQ(mitAction->erhalten, QList<QSize>({QSize(40, 40)}));
    EXPECT_EQ(mitAction->iconSize(), QSize(20, 20));
    EXPECT_EQ(mitAction->text(), QStringLiteral("Hoch"));
    // The new size 50 x 50 is appended behind 40 x 40, which proves that the running link from the
    // action uses the virtual method and not only the first hand-over.
    action.setIcon(bildIcon(50, 50)); // a later icon reaches the override too
    EXPECT_EQ(mitAction->erhalten, QList<QSize>({QSize(40, 40), QSize(50, 50)}));

    // An action without an icon gives setzeIcon nothing; a text button neither.
    QAction ohneIcon(QStringLiteral("Runter"));
    std::unique_ptr<KleinerKnopf> ohne(erzeuge<KleinerKnopf>(&ohneIcon));
    std::unique_ptr<KleinerKnopf> text(erzeuge<KleinerKnopf>(QStringLiteral("Text")));
    EXPECT_TRUE(ohne->erhalten.isEmpty());
    EXPECT_TRUE(text->erhalten.isEmpty());
}

TEST(VButtonTest, FlacherKnopfZeigtDenHintergrundSeinesElternteils)
{
    // Both buttons are children of this stack widget and are deleted with it. Its red background
    // is what must show through the flat one.
    QWidget eltern;
    QPalette rot = eltern.palette();
    rot.setColor(QPalette::Window, Qt::red);
    eltern.setPalette(rot);
    eltern.setAutoFillBackground(true);
    eltern.resize(100, 50);
    auto *normal = new VButton(QString(), &eltern);
    normal->setGeometry(0, 0, 40, 40);
    auto *flach = new VButton(QString(), &eltern);
    flach->setGeometry(50, 0, 40, 40);
    flach->removeBorder();
    eltern.show();

    // The normal button is the cross-check: its centre must not be red, otherwise red at the flat
    // one would prove nothing. The flat button covers x 50 to 89 and y 0 to 39, so the four points
    // are its first corner, one pixel further in, its centre and its last corner.
    const QImage bild = eltern.grab().toImage();
    EXPECT_NE(bild.pixelColor(20, 20), QColor(Qt::red));
    for (QPoint punkt : {QPoint(50, 0), QPoint(51, 1), QPoint(70, 20), QPoint(89, 39)})
        EXPECT_EQ(bild.pixelColor(punkt), QColor(Qt::red)) << punkt.x() << "," << punkt.y();
}

// As a table's cell painter the button shows the value in the cell's border:
// the focus line only around the cell that has the focus.
TEST(VButtonTest, AlsZellenmalerZeigtErDenWertImRahmenDerZelle)
{
    kardolin_test::ProtokollModell modell(1, 2);
    tabelle::MehrzeiligeTabelle tabelle(&modell);
    const std::unique_ptr<VButton> knopf(erzeuge<VButton>(QStringLiteral("vorher")));
    // Kept before the first call, to show that painting for a table without a text size leaves the
    // font alone.
    const QFont schrift = knopf->font();

    // The same button is returned for each cell, so each call must overwrite the state of the one
    // before: the invalid value turns "vorher" into an empty text.
    EXPECT_EQ(knopf->getTableCellRendererComponent(&tabelle, QVariant(), false, false, 0, 1), knopf.get());
    EXPECT_EQ(knopf->text(), QString());
    EXPECT_EQ(knopf->font(), schrift); // the table has no text size of its own
    knopf->getTableCellRendererComponent(&tabelle, QStringLiteral("bearbeiten"), true, false, 0, 1);
    EXPECT_EQ(knopf->text(), QStringLiteral("bearbeiten"));
    // 17.5 is exact in float and in double, so the comparison below needs no tolerance.
    tabelle.setSchriftGroesse(17.5f);
    knopf->getTableCellRendererComponent(&tabelle, QStringLiteral("bearbeiten"), false, false, 0, 1);
    EXPECT_EQ(knopf->font().pointSizeF(), 17.5);

    // A white face keeps the border pixel distinguishable from the highlight colour of the focus
    // line.
    QPalette weiss = knopf->palette();
    weiss.setColor(QPalette::Button, Qt::white);
    knopf->setPalette(weiss);
    knopf->resize(90, 30);
    // Pixel (0, 15) lies on the left edge at half of the height 30, away from the corners and the
    // text.
    const auto randfarbe = [&knopf, &tabelle](bool fokus) {
        knopf->getTableCellRendererComponent(&tabelle, QStringLiteral("x"), false, fokus, 0, 1);
        return knopf->grab().toImage().pixelColor(0, 15);
    };
    EXPECT_EQ(randfarbe(true), QApplication::palette().color(QPalette::Highlight));
    // Asked after the focused case on purpose: the line from the previous call has to disappear
    // again.
    EXPECT_EQ(randfarbe(false), QColor(Qt::white));
}

TEST(VToolbarTest, VButtonsWerden35Mal35AndereBehaltenIhreGroesse)
{
    VToolbar leiste;
    auto *mitGrossemIcon = erzeuge<VButton>(bildIcon(64, 48));
    auto *mitText = new VButton(QStringLiteral("ein langer Text"));
    auto *inEigenerGroesse = new VButton(QStringLiteral("eigene Größe"));
    auto *etikett = new QLabel(QStringLiteral("Etikett"));
    // Both hints are taken before the components join the bar, so the expectations do not depend
    // on anything the bar does to them.
    const QSize eigeneGroesse = inEigenerGroesse->sizeHint();
    const QSize etikettGroesse = etikett->sizeHint();

    EXPECT_EQ(leiste.add(mitGrossemIcon), mitGrossemIcon);
    // The size is set by add itself, before the bar is shown or laid out.
    EXPECT_EQ(mitGrossemIcon->size(), QSize(35, 35));
    leiste.add(mitText);
    leiste.add(etikett);
    EXPECT_EQ(leiste.addInOriginalSize(inEigenerGroesse), inEigenerGroesse);
    // Wide enough for the whole row, so no component is cut off or moved.
    leiste.resize(1000, 35);
    leiste.show();
    einpendeln();

    // One row from the left without gaps, lower components centred in it.
    EXPECT_EQ(mitGrossemIcon->geometry(), QRect(0, 0, 35, 35));
    EXPECT_EQ(mitText->geometry(), QRect(35, 0, 35, 35));
    // The first two buttons fill x 0 to 69, so the label starts at 70. The halving rounds down: a
    // label 16 high would get (35 - 16) / 2 = 9 pixels above it.
    EXPECT_EQ(etikett->geometry(),
              QRect(QPoint(70, (35 - etikettGroesse.height()) / 2), etikettGroesse));
    EXPECT_EQ(inEigenerGroesse->geometry().topLeft().x(), 70 + etikettGroesse.width());
    EXPECT_EQ(inEigenerGroesse->size(), eigeneGroesse);
    // The hint is the sum of the widths and the largest of the heights, because the row has
    // neither gaps nor margins.
    EXPECT_EQ(leiste.sizeHint(),
              QSize(70 + etikettGroesse.width() + eigeneGroesse.width(),
                    std::max({35, etikettGroesse.height(), eigeneGroesse.height()})));
}

TEST(VToolbarTest, AddActionMachtEinenKnopfNurMitIcon)
{
    VToolbar leiste;
    // No tool tip is set, so QAction::toolTip() falls back to the text "Drucken". That is how the
    // button can have this tip while its own text is empty.
    QAction drucken(bildIcon(23, 23), QStringLiteral("Drucken"));
    QSignalSpy ausgeloest(&drucken, &QAction::triggered);
    leiste.add(&drucken);

    auto knoepfe = leiste.findChildren<VButton *>();
    ASSERT_EQ(knoepfe.size(), 1);
    VButton *knopf = knoepfe.first();
    EXPECT_EQ(knopf->size(), QSize(35, 35));
    EXPECT_EQ(knopf->sizeHint(), QSize(35, 35));
    EXPECT_EQ(knopf->text(), QString());
    EXPECT_EQ(knopf->toolTip(), QStringLiteral("Drucken"));
    EXPECT_FALSE(knopf->icon().isNull());
    // Exactly one trigger per click: a button tied to the action twice would count 2.
    knopf->click();
    EXPECT_EQ(ausgeloest.count(), 1);

    // Later changes of the action reach the button one property at a time: an
    // enabled state that comes and goes brings back neither text nor old tip.
    drucken.setEnabled(false);
    EXPECT_FALSE(knopf->isEnabled());
    drucken.setEnabled(true);
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_EQ(knopf->text(), QString());
    EXPECT_EQ(knopf->toolTip(), QStringLiteral("Drucken"));
    EXPECT_EQ(knopf->sizeHint(), QSize(35, 35));
    drucken.setToolTip(QStringLiteral("Blatt drucken"));
    EXPECT_EQ(knopf->toolTip(), QStringLiteral("Blatt drucken"));
    EXPECT_EQ(knopf->text(), QString());
}

// A window like the table's: the wrapped tool bar in the north of a panel,
// which gives it the height of one row.
class UeberlaufTest : public ::testing::Test
{
protected:
    // The ASSERT in here only leaves this method, so the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well. Model and actions are fixed; only the popup's
    // additional entries vary.
    void baue(const QList<QAction *> &menuActions)
    {
        leiste = new VToolbar;
        for (QAction *action : {&eins, &zwei, &drei})
            leiste->add(action);
        etikett = new QLabel(QStringLiteral("Etikett"));
        // Fixed, so that the widths in the tests do not depend on the font. The label has no
        // action, which is why the popup lists it as "***".
        etikett->setFixedSize(30, 20);
        leiste->add(etikett);
        // A button that is no VButton: its popup entry must still be the default action, "vier".
        auto *werkzeugKnopf = new QToolButton;
        werkzeugKnopf->setDefaultAction(&vier);
        werkzeugKnopf->setFixedSize(35, 35);
        leiste->addInOriginalSize(werkzeugKnopf); // 35 + 35 + 35 + 30 + 35 = 170 wide

        auto *oben = new BorderLayoutPanel;
        oben->addCenter(RechterKnopfInWerkzeugleiste::wrapToolBar(leiste, menuActions));
        fenster.addNorth(oben);
        fenster.addCenter(new QWidget);
        // wrapToolBar returns the wrapping component, not the overflow button, so the button has
        // to be looked up in the finished window.
        knopf = fenster.findChild<RechterKnopfInWerkzeugleiste *>();
        ASSERT_NE(knopf, nullptr);
        // 400 is well above the 170 pixels of the bar, so each test starts with nothing cut off.
        fenster.resize(400, 200);
        fenster.show();
        einpendeln();
    }

    void setzeBreite(int breite)
    {
        fenster.resize(breite, 200);
        einpendeln();
    }

    // Builds a new popup from the current state for each call and copies its texts out before the
    // menu is deleted. It also works while the button is hidden and then gives an empty list if
    // there are no menu actions.
    QStringList popup()
    {
        std::unique_ptr<QMenu> menu = knopf->erzeugePopup();
        return eintraege(*menu);
    }

    // The actions are declared before fenster and are destroyed after it, so the widgets that use
    // them go first.
    QAction eins{QStringLiteral("eins")};
    QAction zwei{QStringLiteral("zwei")};
    QAction drei{QStringLiteral("drei")};
    QAction vier{QStringLiteral("vier")};
    BorderLayoutPanel fenster;
    VToolbar *leiste = nullptr;
    QLabel *etikett = nullptr;
    RechterKnopfInWerkzeugleiste *knopf = nullptr;
};

TEST_F(UeberlaufTest, ErscheintGenauSolangeEtwasAbgeschnittenIst)
{
    ASSERT_NO_FATAL_FAILURE(baue({}));
    EXPECT_EQ(leiste->height(), 35);

    // Widths in the order the user drags the window; the button takes 35
    // pixels from the tool bar while it shows.
    struct Fall
    {
        int breite;
        bool sichtbar;
        QStringList popup;
    };
    // The right edges are 35, 70, 105, 135 and 170. At 169 the button appears and leaves 134: the
    // label is cut by one pixel. At 170 it leaves 135, so the label fits and "vier" does not. At
    // 100 it leaves 65 and only "eins" fits. At 205 the remaining 170 hold everything and the
    // button goes. So 170 has two results, depending on whether the button was showing.
    const QList<Fall> faelle = {
        {400, false, {}},
        {170, false, {}},
        {169, true, {"***", "vier", "|"}},
        {170, true, {"vier", "|"}},
        {100, true, {"zwei", "drei", "***", "vier", "|"}},
        {205, false, {}},
        {400, false, {}},
    };
    // All cases run in one window without rebuilding it, since each result depends on the width
    // before; reordering the list changes what is expected.
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.breite);
        setzeBreite(fall.breite);
        EXPECT_EQ(knopf->isVisible(), fall.sichtbar);
        EXPECT_EQ(knopf->size(), QSize(35, 35));
        EXPECT_EQ(popup(), fall.popup);
    }
}

TEST_F(UeberlaufTest, EintraegeLoesenDieActionsIhrerKnoepfeAus)
{
    ASSERT_NO_FATAL_FAILURE(baue({}));
    setzeBreite(100);
    std::unique_ptr<QMenu> menu = knopf->erzeugePopup();
    const QList<QAction *> liste = menu->actions();
    ASSERT_EQ(liste.size(), 5);
    // Pointers are compared, not texts: the popup holds the buttons' own actions, so that
    // triggering an entry is the same as clicking its button.
    EXPECT_EQ(liste[0], &zwei);
    EXPECT_EQ(liste[1], &drei);
    EXPECT_EQ(liste[3], &vier);
    EXPECT_TRUE(liste[4]->isSeparator());
    EXPECT_TRUE(liste[4]->isVisible());

    QSignalSpy ausgeloest(&drei, &QAction::triggered);
    liste[1]->trigger();
    EXPECT_EQ(ausgeloest.count(), 1);
    liste[2]->trigger(); // "***" does nothing
}

TEST_F(UeberlaufTest, MitMenueeintraegenImmerSichtbar)
{
    QAction extra(QStringLiteral("Extra"));
    ASSERT_NO_FATAL_FAILURE(baue({&extra}));
    // Everything fits at 400, yet the button stays, because the additional entry can be reached
    // only through it.
    for (int breite : {400, 100, 400}) {
        SCOPED_TRACE(breite);
        setzeBreite(breite);
        EXPECT_TRUE(knopf->isVisible());
    }
    // Nothing is cut off at 400, so there is no separator either: it follows the cut-off
    // components and is not a fixed part of the popup.
    EXPECT_EQ(popup(), QStringList({"Extra"}));
    // 110 - 35 = 75: "eins" and "zwei" end at 70 and fit, "drei" would end at 105.
    setzeBreite(110); // tool bar 75 wide
    EXPECT_EQ(popup(), QStringList({"drei", "***", "vier", "|", "Extra"}));
}

TEST_F(UeberlaufTest, KlickZeigtDasPopupUnterDemKnopf)
{
    ASSERT_NO_FATAL_FAILURE(baue({}));
    setzeBreite(100);
    // The call returns while the popup is open, so the popup must not block; with a nested event
    // loop the next line would be reached only after it closed.
    QTest::mouseClick(knopf, Qt::LeftButton);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The popup's top left corner is the button's lower left corner, here 35 pixels below its top.
    EXPECT_EQ(menu->pos(), knopf->mapToGlobal(QPoint(0, knopf->height())));
    EXPECT_EQ(eintraege(*menu), QStringList({"zwei", "drei", "***", "vier", "|"}));
    // Closed here so that no open popup grabs the input of later tests. The check afterwards asks
    // QApplication, which stays valid even if the menu has been deleted by then.
    menu->close();
    einpendeln();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
