// The information dialog: its text, logo, window and that it never blocks.
#include "gemarkor/Programminfo.h"
#include "komponenten/Erzeuge.h"
#include "lokalisationsschicht/ProgrammEinstellungen.h"
#include "lokalisationsschicht/Resource.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

namespace {

using gemarkor::Programminfo;
using lokalisationsschicht::ProgrammEinstellungen;
using lokalisationsschicht::Resource;

// Opens the real information window and checks its text, layout, heading colour and modality. The
// resources are loaded before each test and reset after it, since logo and icon are expected from
// there. A test gets a shown window from oeffne and picks its two labels by their properties, as
// they are reached without names.
class ProgramminfoTest : public testing::Test
{
protected:
    ProgramminfoTest() { Resource::load(); }
    ~ProgramminfoTest() override { Resource::zuruecksetzenFuerTests(); }

    // Waits until the window is really on screen, because positions and sizes are settled only
    // then. The caller owns the window. A failed wait is only noted, since the fatal gtest checks
    // cannot be used in a function that returns a value.
    static std::unique_ptr<Programminfo> oeffne()
    {
        std::unique_ptr<Programminfo> info(komponenten::erzeuge<Programminfo>());
        info->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(info.get()));
        return info;
    }
    // Recognises the text by its rich text format and gives nullptr if no label has it, so callers
    // that check the result get a clear failure.
    static QLabel *textLabel(Programminfo &info)
    {
        for (QLabel *label : info.findChildren<QLabel *>())
            if (label->textFormat() == Qt::RichText)
                return label;
        return nullptr;
    }
    static QLabel *logoLabel(Programminfo &info)
    {
        for (QLabel *label : info.findChildren<QLabel *>())
            if (!label->pixmap().isNull())
                return label;
        return nullptr;
    }
};

TEST_F(ProgramminfoTest, textMitVersionAutorSeiteUndAdresse)
{
    const QString text = Programminfo::informationstext();
    // Start and end are pinned exactly, spaces included. The items between are only searched for,
    // so their order is not checked.
    EXPECT_TRUE(text.startsWith("<html><h1 style=\"color:#1874CD\"> Kardolin</h1>Arbeitsprogramm für Lehrer. "
                                "<br> Zum Überprüfen von Polynomen<br> Winkeln, Längen und Koordinierungen.<br>  "));
    EXPECT_TRUE(text.contains("<ul style = \"margin:20pt;padding:0;\"><li>Version: "
                              "<span style=\"color:#082948\">1.1</span></li>"));
    EXPECT_TRUE(text.contains("<li>Autor: <span style=\"color:#104B85\">" + ProgrammEinstellungen::AUTOR
                              + "</span></li>"));
    EXPECT_TRUE(text.contains("<li>Internetseite: <span style=\"color:#135DA4\">"
                              + ProgrammEinstellungen::INTERNET_SEITE + "</span></li>"));
    EXPECT_TRUE(text.endsWith("<li>E-Mail: <span style=\"color:#176EC3\">" + ProgrammEinstellungen::EMAIL
                              + "</li></ul></html>"));
}

TEST_F(ProgramminfoTest, fensterMitTextUndLogoLinks)
{
    auto info = oeffne();
    EXPECT_EQ(info->windowTitle(), "Programminfo");
    EXPECT_FALSE(info->isModal());
    EXPECT_FALSE(info->windowIcon().isNull());
    QLabel *text = textLabel(*info);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), Programminfo::informationstext());
    EXPECT_EQ(text->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(text->contentsMargins(), QMargins(5, 5, 15, 5));
    EXPECT_FALSE(text->autoFillBackground());
    QLabel *logo = logoLabel(*info);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->pixmap().size(), Resource::getIconFirmenlogo().bild().size());
    // Label positions are relative to the parent widget, so both are mapped to the window before
    // they are compared.
    EXPECT_LT(logo->mapTo(info.get(), QPoint(0, 0)).x(), text->mapTo(info.get(), QPoint(0, 0)).x());
    EXPECT_EQ(logo->mapTo(info.get(), QPoint(0, 0)).x(), 0);
    EXPECT_EQ(info->size(), info->sizeHint());
    // Centred on the screen, up to the window frame, which is unknown before
    // the window first shows.
    EXPECT_LE((info->frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center())
                  .manhattanLength(),
              6);
}

// The heading is drawn in its blue: Qt reads a colour only with its "#".
TEST_F(ProgramminfoTest, ueberschriftErscheintInIhrerFarbe)
{
    auto info = oeffne();
    const QImage bild = textLabel(*info)->grab().toImage();
    int blau = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == QColor(0x18, 0x74, 0xCD))
                ++blau;
    // Only pixels of exactly this colour count. Smoothed letter edges blend with the background
    // and drop out, and the number varies with the font, hence a lower bound.
    EXPECT_GT(blau, 50);
}

TEST_F(ProgramminfoTest, zweimalGeoeffnetZweiUnabhaengigeFensterOhneSperre)
{
    // Reaching the second call at all shows that opening the first window did not block.
    auto erstes = oeffne();
    auto zweites = oeffne();
    EXPECT_NE(erstes.get(), zweites.get());
    EXPECT_TRUE(erstes->isVisible());
    EXPECT_TRUE(zweites->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The window is still queried after this, so closing must hide it and not delete it.
    zweites->close();
    EXPECT_FALSE(zweites->isVisible());
    EXPECT_TRUE(erstes->isVisible());
}

} // namespace
