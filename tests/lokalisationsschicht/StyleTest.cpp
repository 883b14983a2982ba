// Border insets and painting, the native look's installation and its failure message, the table look.
#include "lokalisationsschicht/ProgrammEinstellungen.h"
#include "lokalisationsschicht/Style.h"

#include "gemarkor/Meldungen.h"
#include "support/SkriptDialoge.h"

#include <QApplication>
#include <QCommonStyle>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

using lokalisationsschicht::Rahmen;
using lokalisationsschicht::Style;

namespace {

QImage gezeichnet(const Rahmen &rahmen, int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    rahmen.zeichne(maler, bild.rect());
    return bild;
}

// Every look test leaves the application with the look it found.
class StyleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_vorher = QApplication::style()->name();
        Style::zuruecksetzenFuerTests();
        gemarkor::Meldungen::zuruecksetzenFuerTests();
    }
    void TearDown() override
    {
        QApplication::setStyle(QStyleFactory::create(m_vorher));
        Style::zuruecksetzenFuerTests();
        gemarkor::Meldungen::zuruecksetzenFuerTests();
    }

    kardolin_test::SkriptDialogeInstalliert m_dialoge;
    QString m_vorher;
};

} // namespace

TEST(Rahmen, InnenabstaendeDerLook)
{
    struct Fall { const char *name; const Rahmen &rahmen; QMargins abstand; };
    const Fall faelle[] = {
        {"defaultBorder", Style::getDefaultBorder(), {1, 1, 1, 1}},
        {"defaultBorderMitAussenPlatz", Style::getDefaultBorderMitAussenPlatz(), {5, 5, 5, 5}},
        {"defaultBorderMitZweifachPlatz", Style::getDefaultBorderMitZweifachPlatz(), {9, 9, 9, 9}},
        {"BORDER_TEXT_BEARBEITEN", Style::getBorderTextBearbeiten(), {2, 2, 2, 2}},
        {"BORDER_TEXT_HOVER", Style::getBorderTextHover(), {2, 2, 2, 2}},
        {"borderTabelleHover", Style::getBorderTabelleHover(), {2, 2, 2, 2}},
        {"borderTabelleUngehovert", Style::getBorderTabelleUngehovert(), {2, 2, 2, 2}},
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(fall.rahmen.innenabstand(), fall.abstand) << fall.name;
    // Swapping the resting border for the hover border must not move the content.
    EXPECT_EQ(Style::getBorderTabelleHover().innenabstand(), Style::getBorderTabelleUngehovert().innenabstand());
}

TEST(Rahmen, ZeichnetNurDieFarbigenSchichten)
{
    // The hover bar: two columns at the left, the rest of its room empty.
    const QImage hover = gezeichnet(Style::getBorderTextHover(), 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(hover.pixelColor(x, y), x < 2 ? Style::COLOR_HOVER : QColor(Qt::white)) << x << "," << y;

    // Four pixels of room outside, then a light grey line of one pixel.
    const QImage aussenPlatz = gezeichnet(Style::getDefaultBorderMitAussenPlatz(), 12);
    const QColor hellgrau(192, 192, 192);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool aufLinie = (x == 4 || x == 7 || y == 4 || y == 7) && x >= 4 && x <= 7 && y >= 4 && y <= 7;
            ASSERT_EQ(aussenPlatz.pixelColor(x, y), aufLinie ? hellgrau : QColor(Qt::white)) << x << "," << y;
        }
    }
}

TEST_F(StyleTest, SystemLookIstDerLookVorDemErstenInstallieren)
{
    // Whatever look is in force when the look is first installed counts as native.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    Style::setPlattformLookAndFeel();
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    Style::setSystemLookAndFeel();
    EXPECT_EQ(QApplication::style()->name().toLower(), "windows");
    EXPECT_TRUE(m_dialoge->aufrufe().empty());
}

TEST_F(StyleTest, LookDerSichNichtLadenLaesstMeldetSichUndBleibt)
{
    // A look that the style factory cannot make again: installing it as the
    // native look fails.
    auto *eigenerLook = new QCommonStyle;
    QApplication::setStyle(eigenerLook);
    Style::setSystemLookAndFeel();
    EXPECT_EQ(QApplication::style(), eigenerLook);
    EXPECT_EQ(m_dialoge->informationen(),
              std::vector<QString>{"Style konnte nicht geladen werden. Verwende standard Style."});
    EXPECT_EQ(gemarkor::Meldungen::getUserMessages().size(), 1);
}

TEST_F(StyleTest, TabellenLookNurWennEsIhnGibt)
{
    QStyle *vorher = QApplication::style();
    const int gitterVorher = vorher->styleHint(QStyle::SH_Table_GridLineColor);
    Style::setTabellenLookAndFeel(QStringLiteral("GibtEsNicht"));
    EXPECT_EQ(QApplication::style(), vorher);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_Table_GridLineColor), gitterVorher);

    Style::setTabellenLookAndFeel();
    EXPECT_NE(QApplication::style(), vorher);
    EXPECT_EQ(QRgb(QApplication::style()->styleHint(QStyle::SH_Table_GridLineColor)), qRgb(214, 217, 223));
    EXPECT_TRUE(m_dialoge->aufrufe().empty());
}

TEST(ProgrammEinstellungen, SpeicherPfadNurWaehrendDesLaufs)
{
    using lokalisationsschicht::ProgrammEinstellungen;
    ProgrammEinstellungen::zuruecksetzenFuerTests();
    EXPECT_FALSE(ProgrammEinstellungen::getSpeicherPfad().has_value());
    ProgrammEinstellungen::setSpeicherPfad(QStringLiteral("/tmp/karte.vtq"));
    EXPECT_EQ(ProgrammEinstellungen::getSpeicherPfad(), QStringLiteral("/tmp/karte.vtq"));
    ProgrammEinstellungen::zuruecksetzenFuerTests();
    EXPECT_FALSE(ProgrammEinstellungen::getSpeicherPfad().has_value());
}
