// Printing pages through Seitendrucker and printing a sheet with DinBlattPrintable.
#include "komponenten/DinBlatt.h"
#include "komponenten/DinBlattPrintable.h"
#include "komponenten/FormatiertesBlatt.h"
#include "komponenten/Hintergrund.h"
#include "komponenten/Seitendrucker.h"
#include "komponenten/Seitenmaler.h"
#include "support/PdfSeiten.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <stdexcept>

using komponenten::DinBlatt;
using komponenten::DinBlattPrintable;
using komponenten::FormatiertesBlatt;
using komponenten::Seitendrucker;
using komponenten::Seitenmaler;
using kardolin_test::breitesteBildbreite;
using kardolin_test::pdfWoerter;
using kardolin_test::PdfWort;
using kardolin_test::seitenausschnitt;
using kardolin_test::seitengroesse;
using kardolin_test::seitenImPdf;

namespace {

// Sets up the caller's printer and returns its address, so ownership stays with the caller.
// Expected sizes in dots further down count on these 600 dpi unless a test sets another
// resolution.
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
    // Page numbers start at 0, so the default of -1 matches no page and nothing is thrown.
    explicit Zollquadrate(int seiten, int wirftBei = -1) : m_seiten(seiten), m_wirftBei(wirftBei) {}

    int zeichneSeite(QPainter &maler, const QRectF &druckbereich, int seite) override
    {
        // Recorded before the page can throw or be refused, so the lists also hold the request
        // that ended the job.
        gefragt.push_back(seite);
        bereiche.push_back(druckbereich);
        if (seite == m_wirftBei)
            throw std::runtime_error("Seite kaputt");
        if (seite >= m_seiten)
            return KEINE_SEITE;
        // 72 points are one inch, here used for position and size alike. The square ignores
        // `druckbereich`, so it shows where the painter's origin lies.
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
    // Removes itself with its files after each test, so a check that no PDF exists cannot meet one
    // left by another test.
    QTemporaryDir verzeichnis;
};

TEST_F(SeitendruckTest, fragtJedeSeiteErstProbeweiseDannFuersPapier)
{
    QPrinter drucker;
    pdfDrucker(drucker, pfad("drei.pdf"));
    Zollquadrate maler(3);
    EXPECT_TRUE(Seitendrucker::drucke(drucker, maler));
    // A page is first asked for on trial and painted for the paper only if it exists. Page 3 is
    // therefore asked once: its KEINE_SEITE ends the job before a fourth sheet is begun.
    EXPECT_EQ(maler.gefragt, (std::vector<int>{0, 0, 1, 1, 2, 2, 3}));
    EXPECT_EQ(seitenImPdf(pfad("drei.pdf")), 3);
    // The printable area, in points from the paper's corner.
    const QRectF bereich = drucker.pageLayout().paintRect(QPageLayout::Point);
    // With a left margin of zero, the comparison below could not tell the paper's corner from the
    // corner of the printable area.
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
    // The ranges count from 1 as in a print dialog, while the page painter counts from 0: {2, 2}
    // selects page 1 of the painter.
    const auto bereich = [](std::initializer_list<std::pair<int, int>> stuecke) {
        QPageRanges ergebnis;
        for (const auto &[von, bis] : stuecke)
            ergebnis.addRange(von, bis);
        return ergebnis;
    };
    // Pages before the selection are tried too, because only the trial tells whether the job goes
    // on. "From 2 to beyond the end" tries page 0 once, prints 1 and 2 with two requests each, and
    // stops at the missing 3. With pages 1 and 3 selected, the job ends after page 2 without
    // asking for page 3, since nothing further is selected.
    const Fall faelle[] = {
        {"all pages", {}, {0, 0, 1, 1, 2, 2, 3}, 3},
        {"page 2 of 3", bereich({{2, 2}}), {0, 1, 1}, 1},
        {"from 2 to beyond the end", bereich({{2, 5}}), {0, 1, 1, 2, 2, 3}, 2},
        {"pages 1 and 3", bereich({{1, 1}, {3, 3}}), {0, 0, 1, 2, 2}, 2},
        {"only pages the job does not have", bereich({{4, 6}}), {0, 1, 2, 3}, 0},
    };
    for (const Fall &fall : faelle) {
        // A file of its own for each case: the last one expects that no file was written, which a
        // shared name would spoil.
        const QString ziel = pfad(fall.was) + QStringLiteral(".pdf");
        QPrinter drucker;
        pdfDrucker(drucker, ziel);
        drucker.setPageRanges(fall.auswahl);
        Zollquadrate maler(3);
        // A selection that matches no page still counts as success; only the missing file shows
        // that nothing was printed.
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
    // Without margins in play, the square's distance of one inch can be measured from the edge of
    // the paper itself.
    drucker.setFullPage(true);
    Zollquadrate maler(1);
    ASSERT_TRUE(Seitendrucker::drucke(drucker, maler));
    const QImage bild = seitenausschnitt(pfad("zoll.pdf"), 100, QRect(0, 0, 300, 300));
    if (bild.isNull())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // At 100 dpi the square covers pixels 100 to 199 both ways.
    EXPECT_EQ(bild.pixelColor(101, 101), QColor(Qt::black));
    // The probes lie one pixel inside the square and about three outside it, so smoothing or
    // rounding at the edges does not matter.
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
    // A job without pages is no error. Page 0 is asked for on trial, and as the printer is never
    // started, not even an empty file appears.
    EXPECT_TRUE(Seitendrucker::drucke(drucker, maler));
    EXPECT_EQ(maler.gefragt, std::vector<int>{0});
    EXPECT_FALSE(QFile::exists(pfad("leer.pdf")));
}

TEST_F(SeitendruckTest, fehlerGehenAufDieFehlerausgabe)
{
    // Creates an ordinary file. The first case uses it as if it were a folder, so no output file
    // can be opened beneath it.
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
        // The capture surrounds drucke alone and is ended by GetCapturedStderr in the same pass,
        // because googletest allows only one capture of stderr at a time.
        testing::internal::CaptureStderr();
        // An exception from the page painter must not leave drucke. It becomes `false` plus a
        // message on stderr, even though page 0 was already printed when page 1 throws.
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
    // `druck` refers to `blatt`, so `blatt` has to be declared first: members are built in the
    // order of their declaration and destroyed in reverse.
    DinBlattPrintableTest() : druck(blatt) { blatt.setzeFormat(DinBlatt::DIN_A4_QUERFORMAT); }

    DinBlatt blatt;
    DinBlattPrintable druck;
    QTemporaryDir verzeichnis;
};

TEST_F(DinBlattPrintableTest, massstabIstDieEchteGroesseOderKleiner)
{
    // 72 / 2.54 = 28.35 points per centimetre, divided by 37.795273 pixels per centimetre. The
    // value must be a float widened to double: its rounding differs from the double literal by far
    // more than EXPECT_DOUBLE_EQ accepts.
    const double echt = (72 / 2.54) / double(37.795273f);
    EXPECT_NEAR(echt, 0.75, 1e-6);
    struct Fall
    {
        const char *was;
        QSizeF bereich;
        double massstab;
    };
    // The scale is the smallest of true size, width ratio and height ratio, so a sheet is never
    // enlarged. Full landscape A4 allows 841.89 / 1122 = 0.7504 and 595.28 / 793 = 0.7507, both
    // just over 0.75, so true size holds. Upright, the width allows only 0.531; with the low area,
    // the height allows 0.378.
    const Fall faelle[] = {
        {"landscape A4, full page", QSizeF(841.89, 595.28), echt},
        {"larger paper", QSizeF(2000, 2000), echt},
        {"upright A4: the width decides", QSizeF(595.28, 841.89), 595.28 / 1122},
        {"a low area: the height decides", QSizeF(841.89, 300), 300.0 / 793},
    };
    for (const Fall &fall : faelle) {
        EXPECT_DOUBLE_EQ(druck.massstab(fall.bereich), fall.massstab) << fall.was;
        // Says how many times smaller than true size the sheet comes out: 1 at true size, and for
        // upright A4 0.75 / 0.5306 = 1.41.
        EXPECT_DOUBLE_EQ(druck.verkleinerung(fall.bereich), echt / fall.massstab) << fall.was;
    }
}

TEST_F(DinBlattPrintableTest, blattLiegtObenLinksImDruckbereich)
{
    QImage bild(400, 500, QImage::Format_RGB32);
    // A black ground makes the white sheet's extent visible, and any painting outside it too.
    bild.fill(Qt::black);
    QPainter maler(&bild);
    // Upright area: the landscape sheet is scaled by 300 / 1122 and is
    // 793 x 300 / 1122 = 212 points high.
    EXPECT_EQ(druck.zeichneSeite(maler, QRectF(10, 20, 300, 400), 0), Seitenmaler::SEITE_GEZEICHNET);
    maler.end();
    // The sheet covers x from 10 to 309 and y from 20 to 231. Two opposite corners inside must be
    // white, and the neighbours to the left, above and to the right black. Below, the probe keeps
    // two rows of distance, as the height of 212.03 is not a whole number.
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
    // A sheet is one page, so page 1 is refused. The picture must stay untouched, because the
    // trial request of a print job relies on the answer alone.
    EXPECT_EQ(druck.zeichneSeite(maler, QRectF(0, 0, 100, 100), 1), Seitenmaler::KEINE_SEITE);
    maler.end();
    EXPECT_EQ(bild.pixelColor(50, 50), QColor(Qt::black));
}

TEST_F(DinBlattPrintableTest, querA4VollseiteDruecktInEchterGroesse)
{
    QPrinter drucker;
    pdfDrucker(drucker, verzeichnis.filePath(QStringLiteral("blatt.pdf")));
    // With no margins and the full page, the area is large enough for 0.75 points per pixel.
    // Ordinary margins would shrink the sheet and the lengths measured below.
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    drucker.setFullPage(true);
    // Replaces the 600 dpi from pdfDrucker: lengths on paper must come out the same whatever the
    // printer's resolution.
    drucker.setResolution(150);
    // A black bar 10 cm (377.95 px, taken as 377) long on the sheet.
    auto *balken = new QWidget(&blatt);
    komponenten::Hintergrund::setze(balken, Qt::black);
    // Neither the bar nor the sheet is ever shown on a screen; the bar has to be printed all the
    // same. The sheet, as its parent, deletes it.
    balken->setGeometry(100, 100, DinBlatt::zentimeterZuPixel(10.0), 20);
    ASSERT_TRUE(Seitendrucker::drucke(drucker, druck));
    const QString pdf = verzeichnis.filePath(QStringLiteral("blatt.pdf"));
    EXPECT_EQ(seitenImPdf(pdf), 1);
    const QSizeF seite = seitengroesse(pdf);
    // Qt writes the page size in whole points.
    EXPECT_EQ(seite, QSizeF(842, 595)) << "landscape A4";
    // 254 dpi: 100 pixels per centimetre; one row through the bar.
    const int zeile = int(110 / 37.795273 * 100);
    // 2970 pixels are the 29.7 cm width of the page. The row at 110 sheet pixels runs through the
    // middle of the bar, which reaches from 100 to 120.
    const QImage bild = seitenausschnitt(pdf, 254, QRect(0, zeile, 2970, 1));
    if (bild.isNull())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // First and last dark pixel of the row. If none is found, both stay -1 and the length comes
    // out as 1, far from the expected 997, so a missing bar fails the test.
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

// A formatted sheet printed on landscape A4 at true size: 0.75 points per pixel.
class FormatiertesBlattDruckTest : public testing::Test
{
protected:
    FormatiertesBlattDruckTest() : blatt(DinBlatt::DIN_A4_QUERFORMAT, new QWidget)
    {
        blatt.setUeberschriftLinks(QStringLiteral("Links"));
        blatt.setUeberschriftMitte(QStringLiteral("Mitte"));
        blatt.setUeberschriftRechts(QStringLiteral("Maßstab: 1:3779"));
        // Larger than the sheet's 1122 x 793 pixels and shown at once, so that the layout gives
        // the labels the positions the tests compare with the paper.
        blatt.resize(1300, 900);
        blatt.show();
    }

    // Prints the sheet to a PDF and answers its path.
    QString drucke()
    {
        const QString pdf = verzeichnis.filePath(QStringLiteral("blatt.pdf"));
        QPrinter drucker;
        pdfDrucker(drucker, pdf);
        drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        drucker.setFullPage(true);
        // Only the inner sheet is printed, not the widget around it. Positions on paper therefore
        // have to be compared with positions within getDinBlatt().
        DinBlattPrintable druck(*blatt.getDinBlatt());
        EXPECT_TRUE(Seitendrucker::drucke(drucker, druck));
        return pdf;
    }

    // `name` must be the object name of an existing label, as the pointer found is dereferenced
    // directly.
    QLabel &label(const char *name) { return *blatt.findChild<QLabel *>(QString::fromLatin1(name)); }

    FormatiertesBlatt blatt;
    QTemporaryDir verzeichnis;
};

TEST_F(FormatiertesBlattDruckTest, textUndLinienAlsZeichnungWoSieAmBildschirmStehen)
{
    const QString pdf = drucke();
    // A width of 0 stands for a PDF without pictures: the headings and the line were drawn as text
    // and vectors, not as a screenshot.
    EXPECT_EQ(breitesteBildbreite(pdf), 0) << "no picture in the PDF";
    const std::optional<QList<PdfWort>> woerter = pdfWoerter(pdf);
    if (!woerter)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QStringList texte;
    for (const PdfWort &wort : *woerter)
        texte << wort.text;
    EXPECT_EQ(texte.join(u' ').toStdString(), "Links Mitte Maßstab: 1:3779");

    // Each heading starts where its label puts it on the screen and is as
    // high as the screen's font, both at 0.75 points per pixel.
    const QFontMetricsF masse(label("labelLinks").font());
    const QFontMetricsF masseAmBildschirm(label("labelLinks").font(), &label("labelLinks"));
    // The metrics without a device and those of the label must agree. Otherwise the font would
    // have another size on the screen and 0.75 could not convert its height.
    ASSERT_DOUBLE_EQ(masse.height(), masseAmBildschirm.height());
    // Where a text stands on the sheet: the label's corner plus the place its alignment gives the
    // text within the label. Whole pixels are used for the alignment only; the returned size keeps
    // its fractions.
    const auto amBildschirm = [&](const char *name, const QString &text) {
        const QLabel &l = label(name);
        const QPoint ecke = l.mapTo(blatt.getDinBlatt(), QPoint(0, 0));
        const QSizeF groesse(masse.horizontalAdvance(text), masse.height());
        const QRect feld = QStyle::alignedRect(l.layoutDirection(), l.alignment(), groesse.toSize(), l.contentsRect());
        return QRectF(QPointF(ecke + feld.topLeft()), groesse);
    };
    // pdfWoerter yields single words, so a heading is found by its first one. The position is
    // worked out from the whole text, because in a label not aligned to the left the start depends
    // on the full width.
    const struct
    {
        const char *label;
        QString wort;
        QString text;
    } faelle[] = {
        {"labelLinks", "Links", "Links"},
        {"labelMitte", "Mitte", "Mitte"},
        {"labelRechts", "Maßstab:", "Maßstab: 1:3779"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.label);
        const auto wort = std::find_if(woerter->begin(), woerter->end(),
                                       [&](const PdfWort &w) { return w.text == fall.wort; });
        // Not an ASSERT, so that the remaining headings are still checked; the `continue` below
        // keeps the end iterator from being dereferenced.
        EXPECT_NE(wort, woerter->end());
        if (wort == woerter->end())
            continue;
        const QRectF soll = amBildschirm(fall.label, fall.text);
        EXPECT_NEAR(wort->rahmen.left(), soll.left() * 0.75, 1.0);
        EXPECT_NEAR(wort->rahmen.top(), soll.top() * 0.75, 1.0);
        EXPECT_NEAR(wort->rahmen.height(), soll.height() * 0.75, 1.0);
    }

    // Down a column between the headings: one line only, right under them.
    const QWidget &zeile = *label("labelLinks").parentWidget();
    const QPoint unten = zeile.mapTo(blatt.getDinBlatt(), QPoint(300, zeile.height()));
    // At 96 dpi one pixel of the picture is one pixel of the sheet (0.75 * 96 / 72 = 1), so widget
    // coordinates serve directly. The column runs from the top of the page to 20 rows below the
    // headings.
    const QImage spalte = seitenausschnitt(pdf, 96, QRect(unten.x(), 0, 1, unten.y() + 20));
    QList<int> dunkel;
    for (int y = 0; y < spalte.height(); ++y)
        if (qGray(spalte.pixel(0, y)) < 240)
            dunkel << y;
    // unten.y() is the first row below the heading widget, so the line lies ten rows above the
    // widget's last row. Comparing the whole list also rules out a thicker line or a second one.
    const int linie = unten.y() - 10 - 1;
    EXPECT_EQ(dunkel, QList<int>{linie});
}

TEST_F(FormatiertesBlattDruckTest, versteckteTeileFehlenUnbekannteWidgetsWerdenBilder)
{
    // Hidden explicitly, which sets it apart from a widget that was merely never shown.
    auto *versteckt = new QLabel(QStringLiteral("Versteckt"), blatt.getDinBlatt());
    versteckt->hide();
    auto *knopf = new QPushButton(QStringLiteral("Knopf"), blatt.getDinBlatt());
    // The width gives the expected picture: 80 pixels * 0.75 = 60 points, which are 500 dots at
    // 600 dpi. The show() is needed because a child added to a parent already visible stays
    // invisible without it.
    knopf->setGeometry(200, 300, 80, 30);
    knopf->show();
    const QString pdf = drucke();
    // A push button paints itself in its own way: Qt prints it as a picture.
    EXPECT_NEAR(breitesteBildbreite(pdf), 80 * 0.75 * 600 / 72, 2);
    const std::optional<QString> text = kardolin_test::pdfText(pdf);
    if (!text)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The check for "Mitte" after this one proves that the text was extracted at all; in an empty
    // text "Versteckt" would be missing as well.
    EXPECT_FALSE(text->contains(QStringLiteral("Versteckt")));
    EXPECT_TRUE(text->contains(QStringLiteral("Mitte")));
}

} // namespace
