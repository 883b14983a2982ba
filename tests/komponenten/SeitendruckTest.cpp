// Printing pages through Seitendrucker and printing a sheet with DinBlattPrintable.
#include "komponenten/DinBlatt.h"
#include "komponenten/DinBlattPrintable.h"
#include "komponenten/Hintergrund.h"
#include "komponenten/Seitendrucker.h"
#include "komponenten/Seitenmaler.h"
#include "support/PdfSeiten.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <stdexcept>

using komponenten::DinBlatt;
using komponenten::DinBlattPrintable;
using komponenten::Seitendrucker;
using komponenten::Seitenmaler;
using kardolin_test::seitenausschnitt;
using kardolin_test::seitengroesse;
using kardolin_test::seitenImPdf;

namespace {

QPrinter *pdfDrucker(QPrinter &drucker, const QString &pfad)
{
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    drucker.setResolution(600);
    return &drucker;
}

// Pages of a black square one inch wide at one inch from the paper's corner;
// records what it was asked.
class Zollquadrate : public Seitenmaler
{
public:
    explicit Zollquadrate(int seiten, int wirftBei = -1) : m_seiten(seiten), m_wirftBei(wirftBei) {}

    int zeichneSeite(QPainter &maler, const QRectF &druckbereich, int seite) override
    {
        gefragt.push_back(seite);
        bereiche.push_back(druckbereich);
        if (seite == m_wirftBei)
            throw std::runtime_error("Seite kaputt");
        if (seite >= m_seiten)
            return KEINE_SEITE;
        maler.fillRect(QRectF(72, 72, 72, 72), Qt::black);
        return SEITE_GEZEICHNET;
    }

    std::vector<int> gefragt;
    std::vector<QRectF> bereiche;

private:
    int m_seiten;
    int m_wirftBei;
};

class SeitendruckTest : public testing::Test
{
protected:
    QString pfad(const char *name) const { return verzeichnis.filePath(QString::fromLatin1(name)); }
    QTemporaryDir verzeichnis;
};

TEST_F(SeitendruckTest, fragtJedeSeiteErstProbeweiseDannFuersPapier)
{
    QPrinter drucker;
    pdfDrucker(drucker, pfad("drei.pdf"));
    Zollquadrate maler(3);
    EXPECT_TRUE(Seitendrucker::drucke(drucker, maler));
    EXPECT_EQ(maler.gefragt, (std::vector<int>{0, 0, 1, 1, 2, 2, 3}));
    EXPECT_EQ(seitenImPdf(pfad("drei.pdf")), 3);
    // The printable area, in points from the paper's corner.
    const QRectF bereich = drucker.pageLayout().paintRect(QPageLayout::Point);
    EXPECT_GT(bereich.left(), 0.0);
    for (const QRectF &gefragt : maler.bereiche)
        EXPECT_EQ(gefragt, bereich);
}

TEST_F(SeitendruckTest, druecktNurDieImDialogGewaehltenSeiten)
{
    struct Fall
    {
        const char *was;
        QPageRanges auswahl;
        std::vector<int> gefragt; // a page printed is asked twice, a page passed by once
        int seiten;
    };
    const auto bereich = [](std::initializer_list<std::pair<int, int>> stuecke) {
        QPageRanges ergebnis;
        for (const auto &[von, bis] : stuecke)
            ergebnis.addRange(von, bis);
        return ergebnis;
    };
    const Fall faelle[] = {
        {"all pages", {}, {0, 0, 1, 1, 2, 2, 3}, 3},
        {"page 2 of 3", bereich({{2, 2}}), {0, 1, 1}, 1},
        {"from 2 to beyond the end", bereich({{2, 5}}), {0, 1, 1, 2, 2, 3}, 2},
        {"pages 1 and 3", bereich({{1, 1}, {3, 3}}), {0, 0, 1, 2, 2}, 2},
        {"only pages the job does not have", bereich({{4, 6}}), {0, 1, 2, 3}, 0},
    };
    for (const Fall &fall : faelle) {
        const QString ziel = pfad(fall.was) + QStringLiteral(".pdf");
        QPrinter drucker;
        pdfDrucker(drucker, ziel);
        drucker.setPageRanges(fall.auswahl);
        Zollquadrate maler(3);
        EXPECT_TRUE(Seitendrucker::drucke(drucker, maler)) << fall.was;
        EXPECT_EQ(maler.gefragt, fall.gefragt) << fall.was;
        if (fall.seiten > 0)
            EXPECT_EQ(seitenImPdf(ziel), fall.seiten) << fall.was;
        else
            EXPECT_FALSE(QFile::exists(ziel)) << fall.was;
    }
}

TEST_F(SeitendruckTest, einheitIstDerPunktVonDerPapierecke)
{
    QPrinter drucker;
    pdfDrucker(drucker, pfad("zoll.pdf"));
    drucker.setFullPage(true);
    Zollquadrate maler(1);
    ASSERT_TRUE(Seitendrucker::drucke(drucker, maler));
    const QImage bild = seitenausschnitt(pfad("zoll.pdf"), 100, QRect(0, 0, 300, 300));
    if (bild.isNull())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // At 100 dpi the square covers pixels 100 to 199 both ways.
    EXPECT_EQ(bild.pixelColor(101, 101), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(198, 198), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(97, 150), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(202, 150), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(150, 97), QColor(Qt::white));
}

TEST_F(SeitendruckTest, ohneSeiteNullWirdNichtsGedruckt)
{
    QPrinter drucker;
    pdfDrucker(drucker, pfad("leer.pdf"));
    Zollquadrate maler(0);
    EXPECT_TRUE(Seitendrucker::drucke(drucker, maler));
    EXPECT_EQ(maler.gefragt, std::vector<int>{0});
    EXPECT_FALSE(QFile::exists(pfad("leer.pdf")));
}

TEST_F(SeitendruckTest, fehlerGehenAufDieFehlerausgabe)
{
    QFile(pfad("datei")).open(QIODevice::WriteOnly);
    struct Fall
    {
        const char *was;
        QString ausgabe;
        int wirftBei;
        const char *meldung;
    };
    const Fall faelle[] = {
        {"printer cannot start", pfad("datei") + QStringLiteral("/unmoeglich.pdf"), -1,
         "Drucker lässt sich nicht öffnen"},
        {"page painter throws", pfad("wirft.pdf"), 1, "Seite kaputt"},
    };
    for (const Fall &fall : faelle) {
        QPrinter drucker;
        pdfDrucker(drucker, fall.ausgabe);
        Zollquadrate maler(3, fall.wirftBei);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Seitendrucker::drucke(drucker, maler)) << fall.was;
        const std::string fehler = testing::internal::GetCapturedStderr();
        EXPECT_NE(fehler.find(fall.meldung), std::string::npos) << fall.was << ": " << fehler;
    }
}

// DinBlattPrintable on a landscape sheet at the screen's 96 dpi: 1122 x 793
// pixels, 37.795273 pixels per centimetre, so 0.75 points per pixel.
class DinBlattPrintableTest : public testing::Test
{
protected:
    DinBlattPrintableTest() : druck(blatt) { blatt.setzeFormat(DinBlatt::DIN_A4_QUERFORMAT); }

    DinBlatt blatt;
    DinBlattPrintable druck;
    QTemporaryDir verzeichnis;
};

TEST_F(DinBlattPrintableTest, massstabIstDieEchteGroesseOderKleiner)
{
    const double echt = (72 / 2.54) / double(37.795273f);
    EXPECT_NEAR(echt, 0.75, 1e-6);
    struct Fall
    {
        const char *was;
        QSizeF bereich;
        double massstab;
    };
    const Fall faelle[] = {
        {"landscape A4, full page", QSizeF(841.89, 595.28), echt},
        {"larger paper", QSizeF(2000, 2000), echt},
        {"upright A4: the width decides", QSizeF(595.28, 841.89), 595.28 / 1122},
        {"a low area: the height decides", QSizeF(841.89, 300), 300.0 / 793},
    };
    for (const Fall &fall : faelle)
        EXPECT_DOUBLE_EQ(druck.massstab(fall.bereich), fall.massstab) << fall.was;
}

TEST_F(DinBlattPrintableTest, blattLiegtObenLinksImDruckbereich)
{
    QImage bild(400, 500, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    // Upright area: the landscape sheet is scaled by 300 / 1122 and is
    // 793 x 300 / 1122 = 212 points high.
    EXPECT_EQ(druck.zeichneSeite(maler, QRectF(10, 20, 300, 400), 0), Seitenmaler::SEITE_GEZEICHNET);
    maler.end();
    EXPECT_EQ(bild.pixelColor(10, 20), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(309, 231), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(9, 20), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(10, 19), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(310, 100), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(100, 234), QColor(Qt::black));
}

TEST_F(DinBlattPrintableTest, zweiteSeiteGibtEsNichtUndNichtsWirdGezeichnet)
{
    QImage bild(100, 100, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    EXPECT_EQ(druck.zeichneSeite(maler, QRectF(0, 0, 100, 100), 1), Seitenmaler::KEINE_SEITE);
    maler.end();
    EXPECT_EQ(bild.pixelColor(50, 50), QColor(Qt::black));
}

TEST_F(DinBlattPrintableTest, querA4VollseiteDruecktInEchterGroesse)
{
    QPrinter drucker;
    pdfDrucker(drucker, verzeichnis.filePath(QStringLiteral("blatt.pdf")));
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    drucker.setFullPage(true);
    drucker.setResolution(150);   // Qt prints widgets as a picture at the printer's resolution
    // A black bar 10 cm (377.95 px, taken as 377) long on the sheet.
    auto *balken = new QWidget(&blatt);
    komponenten::Hintergrund::setze(balken, Qt::black);
    balken->setGeometry(100, 100, DinBlatt::zentimeterZuPixel(10.0), 20);
    ASSERT_TRUE(Seitendrucker::drucke(drucker, druck));
    const QString pdf = verzeichnis.filePath(QStringLiteral("blatt.pdf"));
    EXPECT_EQ(seitenImPdf(pdf), 1);
    const QSizeF seite = seitengroesse(pdf);
    // Qt writes the page size in whole points.
    EXPECT_EQ(seite, QSizeF(842, 595)) << "landscape A4";
    // 254 dpi: 100 pixels per centimetre; one row through the bar.
    const int zeile = int(110 / 37.795273 * 100);
    const QImage bild = seitenausschnitt(pdf, 254, QRect(0, zeile, 2970, 1));
    if (bild.isNull())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    int links = -1, rechts = -1;
    for (int x = 0; x < bild.width(); ++x)
        if (qGray(bild.pixel(x, 0)) < 128) {
            if (links < 0)
                links = x;
            rechts = x;
        }
    EXPECT_NEAR(rechts - links + 1, 377 / 37.795273 * 100, 2) << "a 9.97 cm bar";
    EXPECT_NEAR(links, 100 / 37.795273 * 100, 2);
}

} // namespace
