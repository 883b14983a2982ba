// Tests of the collapsible section: hooks and their defaults, two-phase building, toggling, header bands.
#include "komponenten/AusklappbarerBereich.h"
#include "komponenten/BorderLayout.h"
#include "komponenten/BorderLayoutPanel.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/VButton.h"
#include "lokalisationsschicht/Resource.h"
#include "support/ArbeitsordnerFuerTest.h"
#include "support/Widgethilfen.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace komponenten;
using lokalisationsschicht::Resource;
using kardolin_test::einpendeln;

namespace {

// A section that shows both buttons, keeps no margin and records what it is asked and told.
class Aufgabenbereich : public AusklappbarerBereich
{
public:
    using AusklappbarerBereich::AusklappbarerBereich;
    // Counts its calls, so a test can tell whether and how often the section asks.
    bool showButtonDelete() const override
    {
        ++gefragt;
        return mitLoeschen;
    }
    bool showButtonUp() const override { return mitHoch; }
    bool hasAussenabstand() const override { return false; }
    QString getDeleteText() const override { return QStringLiteral("Aufgabe löschen"); }
    QString getUpText() const override { return QStringLiteral("Aufgabe hoch"); }
    void onDelete() override { ++geloescht; }
    void onUp() override { ++hoch; }

    // Both switches have to be set before aufbauen, because the building reads them through the
    // hooks.
    bool mitLoeschen = true;
    bool mitHoch = true;
    // Mutable because the hook that raises it is const.
    mutable int gefragt = 0;
    int geloescht = 0;
    int hoch = 0;
};

// Distinct small pictures for the section's icons, in a working directory of the test's own.
class AusklappbarerBereichTest : public ::testing::Test
{
protected:
    // Relative names put the pictures into the working directory that ordner set up when the
    // fixture was constructed. One colour per file lets iconFarbe tell later which icon a button
    // carries.
    void SetUp() override
    {
        const std::pair<const char *, Qt::GlobalColor> bilder[] = {
            {"upklein.png", Qt::red}, {"plusklein.png", Qt::green},
            {"delete_klein.png", Qt::blue}, {"upmittel.png", Qt::yellow}};
        for (const auto &[name, farbe] : bilder) {
            QImage bild(8, 8, QImage::Format_ARGB32);
            bild.fill(farbe);
            ASSERT_TRUE(bild.save(QString::fromLatin1(name)));
        }
        // Comes after the files are written, because the icons compared in the tests are taken
        // from them.
        Resource::load();
    }
    void TearDown() override
    {
        // Resource is used through static calls, so what was loaded here would otherwise reach the
        // next test.
        Resource::zuruecksetzenFuerTests();
    }

    // Identifies an icon by its colour. The pictures are 8 x 8 and of one colour, so the pixel at
    // 4, 4 speaks for the whole, and PNG keeps the colour exactly.
    static QColor iconFarbe(const VButton *knopf)
    {
        return knopf->icon().pixmap(8, 8).toImage().pixelColor(4, 4);
    }

    // Constructed before SetUp and destroyed after TearDown, so it covers the whole case.
    ArbeitsordnerFuerTest ordner;
};

} // namespace

TEST_F(AusklappbarerBereichTest, VorgabenDerHooks)
{
    // erzeuge returns a finished section, whereas plain construction leaves it without a layout.
    // There is no parent widget, so the unique_ptr has to delete it.
    std::unique_ptr<AusklappbarerBereich> bereich(erzeuge<AusklappbarerBereich>(QStringLiteral("Punkte")));
    EXPECT_EQ(bereich->getTitle(), QStringLiteral("Punkte"));
    EXPECT_EQ(bereich->getLabelTitel()->text(), QStringLiteral("Punkte"));
    EXPECT_EQ(bereich->getDeleteText(), QStringLiteral("Dieses Element löschen"));
    EXPECT_EQ(bereich->getUpText(), QStringLiteral("nach oben verschieben"));
    EXPECT_TRUE(bereich->hasAussenabstand());
    EXPECT_FALSE(bereich->showButtonDelete());
    EXPECT_FALSE(bereich->showButtonUp());
    EXPECT_FALSE(bereich->showButtonHelp());
    EXPECT_FALSE(bereich->isCollapsed());
    EXPECT_EQ(bereich->contentsMargins(), QMargins(2, 2, 2, 2));
    // Red is upklein.png, the icon of an open section; a collapsed one carries the green
    // plusklein.png.
    EXPECT_EQ(iconFarbe(bereich->getButtonMinimieren()), QColor(Qt::red));

    // Neither button: an empty panel at the left of the title, without spacer or room.
    BorderLayoutPanel *links = bereich->getPanelButtonsLinks();
    EXPECT_EQ(links->getLayout()->count(), 0);
    EXPECT_EQ(links->contentsMargins(), QMargins());
    // Without this, isVisible would be false for all widgets and the two checks on the buttons
    // would prove nothing.
    bereich->show();
    einpendeln();
    // The getters return a button even where the hook declines it; it exists but stays out of the
    // panel and out of sight.
    EXPECT_FALSE(bereich->getButtonDelete()->isVisible());
    EXPECT_FALSE(bereich->getButtonUp()->isVisible());
    EXPECT_TRUE(bereich->getLabelTitel()->isVisible());

    // The region operations fill the content panel; the title changes at once.
    auto *inhalt = new QLabel(QStringLiteral("Inhalt"));
    bereich->addCenter(inhalt);
    EXPECT_EQ(bereich->getPanelCenter()->getLayout()->widgetIn(BorderLayout::Center), inhalt);
    bereich->setTitle(QStringLiteral("Winkel"));
    EXPECT_EQ(bereich->getLabelTitel()->text(), QStringLiteral("Winkel"));
    EXPECT_EQ(bereich->getTitle(), QStringLiteral("Winkel"));

    // QString() also equals an empty text, so this does not demand that the title be null.
    std::unique_ptr<AusklappbarerBereich> ohneTitel(erzeuge<AusklappbarerBereich>());
    EXPECT_EQ(ohneTitel->getTitle(), QString());
}

TEST_F(AusklappbarerBereichTest, HooksDerUnterklasseWirkenNachDemZweitenSchritt)
{
    // The constructor alone asks no hook: it would reach only the base's.
    std::unique_ptr<Aufgabenbereich> roh(new Aufgabenbereich);
    EXPECT_EQ(roh->gefragt, 0);
    // The layout comes with the second step; until aufbauen has run, the section has none.
    EXPECT_EQ(roh->layout(), nullptr);

    std::unique_ptr<Aufgabenbereich> bereich(erzeuge<Aufgabenbereich>(QStringLiteral("Aufgabe")));
    // The building asks the hook exactly once, so its parts cannot be based on two different
    // answers.
    EXPECT_EQ(bereich->gefragt, 1);
    // hasAussenabstand answers false here, which removes the margin of 2 that the base class
    // keeps.
    EXPECT_EQ(bereich->contentsMargins(), QMargins());
    BorderLayoutPanel *links = bereich->getPanelButtonsLinks();
    EXPECT_EQ(links->getLayout()->widgetIn(BorderLayout::West), bereich->getButtonDelete());
    EXPECT_EQ(links->getLayout()->widgetIn(BorderLayout::East), bereich->getButtonUp());
    // The cast gives null both for an empty centre and for a widget of another kind, so the ASSERT
    // below has to stand before the first use.
    auto *abstand = qobject_cast<QLabel *>(links->getLayout()->widgetIn(BorderLayout::Center));
    ASSERT_NE(abstand, nullptr);
    EXPECT_EQ(abstand->text(), QStringLiteral(" "));
    // Left 2 and right 4, with nothing above or below; the room is there only when the panel holds
    // a button.
    EXPECT_EQ(links->contentsMargins(), QMargins(2, 0, 4, 0));
    EXPECT_EQ(bereich->getButtonDelete()->toolTip(), QStringLiteral("Aufgabe löschen"));
    EXPECT_EQ(bereich->getButtonUp()->toolTip(), QStringLiteral("Aufgabe hoch"));
    EXPECT_EQ(iconFarbe(bereich->getButtonDelete()), QColor(Qt::blue));
    EXPECT_EQ(iconFarbe(bereich->getButtonUp()), QColor(Qt::yellow));

    // The section is sized and shown first, so that the buttons are laid out when the simulated
    // clicks reach them.
    bereich->resize(300, 120);
    bereich->show();
    einpendeln();
    QTest::mouseClick(bereich->getButtonDelete(), Qt::LeftButton);
    QTest::mouseClick(bereich->getButtonUp(), Qt::LeftButton);
    // One click on delete and two on up: with unequal numbers, swapped buttons would show in the
    // counts.
    QTest::mouseClick(bereich->getButtonUp(), Qt::LeftButton);
    EXPECT_EQ(bereich->geloescht, 1);
    EXPECT_EQ(bereich->hoch, 2);
}

TEST_F(AusklappbarerBereichTest, EinKnopfAlleinOhneAbstandhalter)
{
    // One round shows only the delete button, the other only the up button.
    for (bool mitLoeschen : {true, false}) {
        SCOPED_TRACE(mitLoeschen);
        // Not made through erzeuge, because the switches have to be set between the constructor
        // and aufbauen; afterwards the hooks have already been asked.
        auto bereich = std::make_unique<Aufgabenbereich>();
        bereich->mitLoeschen = mitLoeschen;
        bereich->mitHoch = !mitLoeschen;
        bereich->aufbauen();
        const BorderLayout *links = bereich->getPanelButtonsLinks()->getLayout();
        EXPECT_EQ(links->count(), 1);
        // The spacer exists only to part two buttons. A single button still gets the panel's
        // margins.
        EXPECT_EQ(links->widgetIn(BorderLayout::Center), nullptr);
        EXPECT_EQ(bereich->getPanelButtonsLinks()->contentsMargins(), QMargins(2, 0, 4, 0));
    }
}

TEST_F(AusklappbarerBereichTest, MinimierenKlapptZuUndWiederAuf)
{
    std::unique_ptr<AusklappbarerBereich> bereich(erzeuge<AusklappbarerBereich>(QStringLiteral("Punkte")));
    auto *inhalt = new QWidget;
    // The minimum height of 200 gives the content a known share of the section's size hint, which
    // collapsing has to give back.
    inhalt->setMinimumSize(100, 200);
    bereich->addCenter(inhalt);
    bereich->show();
    einpendeln();
    // Taken after einpendeln, so that it describes the settled open state. It exceeds 200 because
    // the header and the margins come on top.
    const int offenHoehe = bereich->sizeHint().height();
    EXPECT_GT(offenHoehe, 200);

    VButton *minimieren = bereich->getButtonMinimieren();
    QTest::mouseClick(minimieren, Qt::LeftButton);
    einpendeln();
    EXPECT_TRUE(bereich->isCollapsed());
    EXPECT_FALSE(bereich->getPanelCenter()->isVisible());
    EXPECT_EQ(iconFarbe(minimieren), QColor(Qt::green));
    // More than the content's own 200 has to go, so hiding the content while keeping its room
    // would fail here.
    EXPECT_LT(bereich->sizeHint().height(), offenHoehe - 200);

    QTest::mouseClick(minimieren, Qt::LeftButton);
    einpendeln();
    EXPECT_FALSE(bereich->isCollapsed());
    EXPECT_TRUE(bereich->getPanelCenter()->isVisible());
    EXPECT_EQ(iconFarbe(minimieren), QColor(Qt::red));
    // Exactly the old height: a full round leaves no trace in the layout.
    EXPECT_EQ(bereich->sizeHint().height(), offenHoehe);
}

// The header's bands in a picture of the section, on a row between the
// header's top border line and its content.
TEST_F(AusklappbarerBereichTest, KopfleisteMaltDreissigBaender)
{
    // The grey of the header's border, darker than the darkest band at 221, so the two cannot be
    // confused.
    const QColor rahmen(192, 192, 192);
    struct Fall
    {
        int breite; // of the header
        // Without a colour, no band covers the point and the section's background is expected
        // there.
        QList<std::pair<int, std::optional<QColor>>> punkte; // x in the header -> band colour, or none
    };
    // The band widths match the header's width divided by 25 and cut: 250 gives 10, 124 gives 4
    // and 24 gives 0. The bands begin with grey 221 at the left and grow one level lighter: at
    // width 10, x = 245 lies in band 24, so 221 + 24 = 245; at width 4, x = 119 lies in band 29,
    // so 250.
    const QList<Fall> faelle = {
        // band width 10: 25 bands fit, the rest is clipped
        {250, {{5, QColor(221, 221, 221)}, {15, QColor(222, 222, 222)}, {245, QColor(245, 245, 245)}}},
        // band width 4: 30 bands reach x = 120, the rest keeps no band
        {124, {{1, QColor(221, 221, 221)}, {119, QColor(250, 250, 250)}, {121, std::nullopt}}},
        // band width 0: no band at all
        {24, {{1, std::nullopt}, {12, std::nullopt}, {22, std::nullopt}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.breite);
        QWidget eltern; // without layout, so that the section may be narrower than its content
        eltern.resize(400, 200);
        // eltern owns the section and deletes it, so no unique_ptr holds it here.
        auto *bereich = erzeuge<AusklappbarerBereich>(QStringLiteral("Titel"), &eltern);
        // The outer margin of 2 on both sides takes 4, which leaves exactly fall.breite for the
        // header.
        bereich->setGeometry(0, 0, fall.breite + 4, 120);
        eltern.show();
        einpendeln();
        const QPoint kopf = bereich->getPanelNorth()->pos();
        // The header's place and width are checked first, because the points in the table count
        // from its left edge and depend on its width.
        EXPECT_EQ(kopf, QPoint(2, 2));
        EXPECT_EQ(bereich->getPanelNorth()->width(), fall.breite);

        // grab renders the section with its children into a picture, in the section's own
        // coordinates; header positions therefore need kopf added.
        const QImage bild = bereich->grab().toImage();
        const QColor hintergrund = bereich->palette().color(QPalette::Window);
        const int zeile = kopf.y() + 2;
        for (const auto &[x, band] : fall.punkte) {
            SCOPED_TRACE(x);
            EXPECT_EQ(bild.pixelColor(kopf.x() + x, zeile), band.value_or(hintergrund));
        }
        // The border is painted over the bands.
        EXPECT_EQ(bild.pixelColor(kopf.x(), zeile), rahmen);
        // This point lies on the top row and beyond the left border line, so it tests the upper
        // line on its own.
        EXPECT_EQ(bild.pixelColor(kopf.x() + 2, kopf.y()), rahmen);
    }
}
