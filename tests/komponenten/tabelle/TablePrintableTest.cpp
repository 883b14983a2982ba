// Tests of table printing: page patterns, the page layout of TablePrintable, and the print run through the dialog seam.
#include "komponenten/tabelle/TablePrintable.h"

#include "komponenten/tabelle/Malprotokoll.h"
#include "komponenten/tabelle/MehrzeiligeTabelle.h"
#include "komponenten/tabelle/ProtokollModell.h"
#include "komponenten/tabelle/TabellenDruck.h"
#include "komponenten/tabelle/Textmuster.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "support/PdfSeiten.h"
#include "support/SkriptDialoge.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using komponenten::Seitenmaler;
using komponenten::tabelle::MehrzeiligeTabelle;
using komponenten::tabelle::TablePrintable;
using komponenten::tabelle::Textmuster;
using kardolin_test::Malprotokoll;
using kardolin_test::ProtokollModell;

namespace {

// Each case pairs a pattern and a page number with the expected text. A doubled apostrophe gives
// one, braces between apostrophes stay literal, {1} stays as written because only one value is
// passed, and a lone closing brace is plain text.
TEST(TextmusterTest, SetztDieSeitenzahlNachDenRegelnDesMustersEin)
{
    // The default locale belongs to the whole process, so it is kept here and put back at the end;
    // otherwise later tests would format their numbers the German way.
    const QLocale vorher;
    // The last case depends on this: German grouping turns 1234 into 1.234, an English locale
    // would give 1,234.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct
    {
        const char *muster;
        int seite;
        const char *erwartet;
    } faelle[] = {
        {"Seite {0}", 3, "Seite 3"},
        {"Tabelle", 1, "Tabelle"},
        {"", 1, ""},
        {"{0}/{0}", 2, "2/2"},
        {"'{0}' ist {0}", 4, "{0} ist 4"},
        {"It''s {0}", 5, "It's 5"},
        {"'It''s'", 5, "It's"},
        {"Seite {1}", 6, "Seite {1}"},
        {"a } b", 1, "a } b"},
        {"Seite {0}", 1234, "Seite 1.234"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.muster);
        EXPECT_EQ(Textmuster(QString::fromUtf8(fall.muster)).formatiere(fall.seite), QString::fromUtf8(fall.erwartet));
    }
    // The loop uses EXPECT, which does not leave the test, so a failed case still gets here and
    // the locale is restored.
    QLocale::setDefault(vorher);
}

TEST(TextmusterTest, WeistKaputteMusterZurueck)
{
    // Rejected are an unclosed brace, a name, a space before the number, a negative number, a
    // format type and empty braces. The constructor itself throws, so a bad pattern never gets as
    // far as formatiere.
    for (const char *muster : {"Seite {0", "{x}", "{ 0}", "{-1}", "{0,number}", "{}"}) {
        SCOPED_TRACE(muster);
        EXPECT_THROW(Textmuster{QString::fromUtf8(muster)}, std::invalid_argument);
    }
}

// A table of rows one line high, printed into a recording device, page by page.
class TablePrintableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabelle = std::make_unique<MehrzeiligeTabelle>(&modell);
        // Three columns of 100 pixels, not stretched to a window's width.
        tabelle->horizontalHeader()->setStretchLastSection(false);
        // The last column may still have its stretched width once stretching is off, so it is set
        // to 100 explicitly, and only after the switch.
        tabelle->horizontalHeader()->resizeSection(2, 100);
        // The expected positions are computed from the table's own font at 12 pixels. The height
        // of a text line is rounded up to a whole number because the header and footer bands are
        // reckoned with textraum.
        QFont zwoelf = tabelle->font();
        zwoelf.setPixelSize(12);
        const QFontMetricsF masse(zwoelf);
        zeilenabstand = masse.ascent() + masse.descent() + masse.leading();
        textraum = static_cast<int>(std::ceil(zeilenabstand));
        // The table is never shown: it measures its rows when it is printed.
        standard();
        // Row and header heights are read only after standard() has run. Its result is thrown
        // away; the call is there for the measuring.
        zeilenhoehe = tabelle->rowHeight(0);
        kopf = tabelle->getKopfHoehe();
    }

    // The printable area for exactly `zeilen` rows of height `zeilenhoehe` and `rest` points more.
    QRectF bereichFuer(int zeilen, int rest = 3, int breite = 500) const
    {
        // Header and footer each take a text line plus H_F_SPACE; the column headers, the rows and
        // the rest follow. A rest of 3 leaves a little slack but no room for another row. The
        // origin (36, 40) is neither zero nor equal in x and y, so a forgotten or swapped offset
        // shows up in the positions.
        return QRectF(36, 40, breite, 2 * (textraum + TablePrintable::H_F_SPACE) + kopf + zeilen * zeilenhoehe + rest);
    }

    // Prints every page; the texts of each page.
    QList<QStringList> druckeAlles(TablePrintable &seiten, const QRectF &bereich)
    {
        QList<QStringList> ergebnis;
        // The limit of 100 ends the loop even if KEINE_SEITE never comes; the page count checked
        // by the caller is then wrong and the test fails instead of hanging.
        for (int seite = 0; seite < 100; ++seite) {
            // Clearing before each page keeps the texts of one page apart from the next.
            // Afterwards the recorder holds only the last attempt, so a test that wants to look at
            // a frame has to draw its page again.
            protokoll.vergiss();
            QPainter maler(&protokoll);
            if (seiten.zeichneSeite(maler, bereich, seite) == Seitenmaler::KEINE_SEITE)
                break;
            ergebnis.append(protokoll.alleTexte());
        }
        return ergebnis;
    }

    // The title has no placeholder and the footer has one, so each page should carry "Tabelle" and
    // its own "Seite n", counted from 1 while page indexes start at 0.
    std::unique_ptr<TablePrintable> standard(TablePrintable::PrintMode modus = TablePrintable::PrintMode::FIT_WIDTH)
    {
        return tabelle->getPrintable(modus, Textmuster(QStringLiteral("Tabelle")),
                                     Textmuster(QStringLiteral("Seite {0}")));
    }

    // The frame around column headers and rows: the largest black outline.
    QRectF rahmen() const
    {
        // Starts as an empty rectangle of area 0, which is also the result when no black, unfilled
        // outline was recorded. The recorder should hold a single page, since outlines of several
        // pages would compete.
        QRectF groesster;
        for (const Malprotokoll::Rechteck &r : protokoll.rechtecke)
            if (r.pinsel.style() == Qt::NoBrush && r.stift.color() == Qt::black
                && r.rechteck.width() * r.rechteck.height() > groesster.width() * groesster.height())
                groesster = r.rechteck;
        return groesster;
    }

    static QStringList zeilenAufSeite(const QStringList &texte)
    {
        // Only the first column is matched, from start to end of the text, so each printed row
        // counts once: "z12s0" matches, "z12s1" does not.
        return texte.filter(QRegularExpression(QStringLiteral("^z\\d+s0$")));
    }

    // Declared before the table, so it is destroyed after it; the table is built on a pointer to
    // this model.
    ProtokollModell modell{20, 3};
    std::unique_ptr<MehrzeiligeTabelle> tabelle;
    Malprotokoll protokoll;
    double zeilenabstand = 0; // one line of a 12-point page text
    int textraum = 0;
    int zeilenhoehe = 0;
    int kopf = 0;
};

TEST_F(TablePrintableTest, JedeSeiteNimmtSovieleGanzeZeilenWieHineinpassen)
{
    const std::unique_ptr<TablePrintable> seiten = standard();
    const QList<QStringList> texte = druckeAlles(*seiten, bereichFuer(7));

    ASSERT_EQ(texte.size(), 3);
    QStringList alle;
    for (int seite = 0; seite < 3; ++seite) {
        SCOPED_TRACE(seite);
        const QStringList zeilen = zeilenAufSeite(texte[seite]);
        // 20 rows at 7 to a page give 7, 7 and 6.
        EXPECT_EQ(zeilen.size(), seite < 2 ? 7 : 6);
        alle += zeilen;
        EXPECT_TRUE(texte[seite].contains(QStringLiteral("Seite %1").arg(seite + 1)));
        EXPECT_TRUE(texte[seite].contains(QStringLiteral("Tabelle")));
        EXPECT_TRUE(texte[seite].contains(QStringLiteral("Spalte 2")));
    }
    QStringList erwartet;
    for (int zeile = 0; zeile < 20; ++zeile)
        erwartet << QStringLiteral("z%1s0").arg(zeile);
    // Comparing the rows of all pages joined together shows that none is lost, printed twice or
    // out of order at a page break.
    EXPECT_EQ(alle, erwartet);
}

TEST_F(TablePrintableTest, EineSchmaleTabelleStehtMittigUnterDerKopfzeileUndUeberDerFusszeile)
{
    const std::unique_ptr<TablePrintable> seiten = standard();
    const QRectF bereich = bereichFuer(7);
    QPainter maler(&protokoll);
    ASSERT_EQ(seiten->zeichneSeite(maler, bereich, 0), Seitenmaler::SEITE_GEZEICHNET);

    const int breite = tabelle->horizontalHeader()->length();
    // With a table width of 300 the left edge is 36 + (500 - 300) / 2 = 136. The frame's height
    // covers the column headers and the 7 rows that fit, not the rest of the area.
    EXPECT_EQ(rahmen(), QRectF(36 + (500 - breite) / 2, 40 + textraum + TablePrintable::H_F_SPACE, breite,
                               kopf + 7 * zeilenhoehe));

    // Centred texts: the header at the top, the footer at the foot of the area.
    QFont zwoelf = tabelle->font();
    zwoelf.setPixelSize(12);
    const QFontMetricsF masse(zwoelf);
    const Malprotokoll::Text *fuss = protokoll.finde(QStringLiteral("Seite 1"));
    ASSERT_NE(fuss, nullptr);
    // 250 is half the width of the area. The start of the text is cut to a whole number before the
    // left edge of 36 is added.
    EXPECT_EQ(fuss->ort.x(), 36 + static_cast<int>(250 - masse.horizontalAdvance(QStringLiteral("Seite 1")) / 2));
    // The recorded y is the baseline: the top of the footer band plus the ascent, rounded up.
    EXPECT_EQ(fuss->ort.y(), bereich.bottom() - textraum + std::ceil(masse.ascent()));
    // The title is printed bold, so its ascent comes from bold metrics. The footer checks above
    // have to use the plain font, hence the change only here.
    zwoelf.setBold(true);
    const Malprotokoll::Text *titel = protokoll.finde(QStringLiteral("Tabelle"));
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->ort.y(), 40 + std::ceil(QFontMetricsF(zwoelf).ascent()));
}

TEST_F(TablePrintableTest, EineZuBreiteTabelleWirdAufDieSeitenbreiteVerkleinert)
{
    const std::unique_ptr<TablePrintable> seiten = standard();
    const int breite = tabelle->horizontalHeader()->length();
    ASSERT_EQ(breite, 300);
    // Room for 7 rows at full size is room for 14 at half size.
    const QRectF bereich = bereichFuer(7, 3, 150);
    const QList<QStringList> texte = druckeAlles(*seiten, bereich);
    ASSERT_EQ(texte.size(), 2);
    EXPECT_EQ(zeilenAufSeite(texte[0]).size(), 14);

    // druckeAlles ran past the last page, so page index 1 is drawn again on an empty recorder to
    // measure its frame.
    protokoll.vergiss();
    QPainter maler(&protokoll);
    seiten->zeichneSeite(maler, bereich, 1);
    const QRectF r = rahmen();
    EXPECT_DOUBLE_EQ(r.x(), 36);
    EXPECT_DOUBLE_EQ(r.width(), 150);
    // The scale is 150 / 300 = 0.5. The second page holds the remaining 20 - 14 = 6 rows, and the
    // column headers shrink along with them.
    EXPECT_DOUBLE_EQ(r.height(), (kopf + 6 * zeilenhoehe) * 0.5);
}

TEST_F(TablePrintableTest, ImNormalmodusVerteilenSichDieSpaltenAufSeiten)
{
    const std::unique_ptr<TablePrintable> seiten = standard(TablePrintable::PrintMode::NORMAL);
    // A width of 150 holds one column of 100 but not two, and nothing is scaled in this mode. Two
    // bands of 10 rows times three columns make 6 pages.
    const QList<QStringList> texte = druckeAlles(*seiten, bereichFuer(10, 3, 150));
    // Two bands of rows, each on three pages of one column.
    ASSERT_EQ(texte.size(), 6);
    for (int seite = 0; seite < 6; ++seite) {
        SCOPED_TRACE(seite);
        // Pages go across the columns first, then down. Page index 4, for example, starts with row
        // 10 in column 4 % 3 = 1, so with "z10s1".
        const QString ersteZeile = QStringLiteral("z%1s%2").arg(seite < 3 ? 0 : 10).arg(seite % 3);
        EXPECT_TRUE(texte[seite].contains(ersteZeile));
        // Ten cells in all, counting every column, means that no second column slipped onto the
        // page.
        EXPECT_EQ(texte[seite].filter(QRegularExpression(QStringLiteral("^z\\d+s\\d$"))).size(), 10);
    }
}

TEST_F(TablePrintableTest, EineZuHoheZeileBekommtEineSeiteFuerSich)
{
    // A space after every nine letters gives the text places to wrap: 400 letters make 44 groups
    // and 4 letters over, many lines in a column of 100 pixels.
    modell.setzeText(3, 1, QString(400, u'x').replace(QRegularExpression(QStringLiteral("(x{9})")),
                                                     QStringLiteral("\\1 ")));
    modell.fireTableDataChanged();

    // Changed while it is not shown: the rows are measured for the print.
    const std::unique_ptr<TablePrintable> seiten = standard();
    // Precondition of the test: row 3 alone is taller than the space for rows on a page.
    ASSERT_GT(tabelle->rowHeight(3), 7 * zeilenhoehe);
    const QList<QStringList> texte = druckeAlles(*seiten, bereichFuer(7));
    ASSERT_GE(texte.size(), 3);
    // Seven rows would fit, but the page ends after three because row 3 does not fit below them.
    // It is then printed although it is too tall, and row 4 starts on a new page instead of
    // following it.
    EXPECT_EQ(zeilenAufSeite(texte[0]), (QStringList{"z0s0", "z1s0", "z2s0"}));
    EXPECT_EQ(zeilenAufSeite(texte[1]), QStringList{"z3s0"});
    EXPECT_EQ(zeilenAufSeite(texte[2]).first(), QStringLiteral("z4s0"));
}

// Pages take the rows in the order they are shown, each with its own height.
TEST_F(TablePrintableTest, EineSortierteTabelleWirdInIhrerReihenfolgeGedruckt)
{
    modell.sortierbar = true;
    // Ten rows keep the row numbers to one digit, so the order of the texts is the order of the
    // numbers; "z10s0" would sort before "z2s0".
    modell.setzeZeilen(10);
    modell.setzeText(3, 1, QString(400, u'x').replace(QRegularExpression(QStringLiteral("(x{9})")),
                                                     QStringLiteral("\\1 ")));
    // The table is built anew once the model allows sorting. Column widths belong to the table, so
    // those from SetUp have to be set again.
    tabelle = std::make_unique<MehrzeiligeTabelle>(&modell);
    tabelle->horizontalHeader()->setStretchLastSection(false);
    tabelle->horizontalHeader()->resizeSection(2, 100);
    tabelle->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);

    const std::unique_ptr<TablePrintable> seiten = standard();
    ASSERT_GT(tabelle->rowHeight(3), 7 * zeilenhoehe);
    const QList<QStringList> texte = druckeAlles(*seiten, bereichFuer(7));
    // Which rows each page holds (a page paints them in the model's order).
    const auto aufSeite = [&texte](int seite) {
        QStringList zeilen = zeilenAufSeite(texte[seite]);
        zeilen.sort();
        return zeilen;
    };
    ASSERT_EQ(texte.size(), 3);
    // Shown in descending order, rows 9 to 4 come first. The page ends at six rows, though seven
    // would fit, because the tall row 3 is next.
    EXPECT_EQ(aufSeite(0), (QStringList{"z4s0", "z5s0", "z6s0", "z7s0", "z8s0", "z9s0"}));
    EXPECT_EQ(aufSeite(1), QStringList{"z3s0"});
    EXPECT_EQ(aufSeite(2), (QStringList{"z0s0", "z1s0", "z2s0"}));
}

TEST_F(TablePrintableTest, EineZweizeiligeKopfzeileRuecktDieTabelleTiefer)
{
    const std::unique_ptr<TablePrintable> seiten = tabelle->getPrintable(
        TablePrintable::PrintMode::FIT_WIDTH, Textmuster(QStringLiteral("Erste\nZweite\n")), std::nullopt);
    QPainter maler(&protokoll);
    seiten->zeichneSeite(maler, QRectF(0, 0, 500, 700), 0);

    const Malprotokoll::Text *erste = protokoll.finde(QStringLiteral("Erste"));
    const Malprotokoll::Text *zweite = protokoll.finde(QStringLiteral("Zweite"));
    ASSERT_NE(erste, nullptr);
    ASSERT_NE(zweite, nullptr);
    EXPECT_NEAR(zweite->ort.y() - erste->ort.y(), zeilenabstand, 1.0);
    // The pattern ends in a line break, yet only two lines are counted: the empty end takes no
    // space. The sum of both lines is rounded up, not each line.
    EXPECT_EQ(rahmen().y(), std::ceil(2 * zeilenabstand) + TablePrintable::H_F_SPACE);
    EXPECT_FALSE(protokoll.alleTexte().join(u' ').contains(QStringLiteral("Seite")));
}

TEST_F(TablePrintableTest, DieselbeSeiteZweimalGibtDasselbeUndNachDerLetztenKommtKeine)
{
    const std::unique_ptr<TablePrintable> seiten = standard();
    const QRectF bereich = bereichFuer(7);
    QPainter maler(&protokoll);
    seiten->zeichneSeite(maler, bereich, 0);
    seiten->zeichneSeite(maler, bereich, 1);
    // Pages 0 and 1 both hold 7 rows and so the same number of texts, which makes the second half
    // of the record page 1.
    const QStringList erstesMal = protokoll.alleTexte().mid(protokoll.alleTexte().size() / 2);
    protokoll.vergiss();
    seiten->zeichneSeite(maler, bereich, 1);
    EXPECT_EQ(protokoll.alleTexte(), erstesMal);
    EXPECT_EQ(seiten->zeichneSeite(maler, bereich, 2), Seitenmaler::SEITE_GEZEICHNET);
    // Pages 0 to 2 hold all 20 rows, so index 3 is the first without a page.
    EXPECT_EQ(seiten->zeichneSeite(maler, bereich, 3), Seitenmaler::KEINE_SEITE);
}

TEST_F(TablePrintableTest, OhneZeilenGibtEsKeineSeiteUndZuKleineBereicheScheitern)
{
    QPainter maler(&protokoll);
    // EXPECT_THROW checks only the type. The inner catch compares the message and throws again, so
    // that the outer check still sees the exception.
    EXPECT_THROW(
        {
            try {
                standard()->zeichneSeite(maler, QRectF(0, 0, 0.9, 500), 0);
            } catch (const std::runtime_error &fehler) {
                EXPECT_STREQ(fehler.what(), "Width of printable area is too small.");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(
        {
            try {
                // Header and footer use up this height, so nothing is left for the table between
                // them.
                standard()->zeichneSeite(maler, QRectF(0, 0, 500, 2 * (textraum + 6)), 0);
            } catch (const std::runtime_error &fehler) {
                EXPECT_STREQ(fehler.what(), "Height of printable area is too small.");
                throw;
            }
        },
        std::runtime_error);

    modell.setzeZeilen(0);
    modell.fireTableDataChanged();
    // An empty table is no error: the very first page is already reported as missing.
    EXPECT_EQ(standard()->zeichneSeite(maler, bereichFuer(7), 0), Seitenmaler::KEINE_SEITE);
}

// The print run: a dialog that the test confirms or cancels, a printer writing PDF.
class TabellenDruckTest : public ::testing::Test
{
protected:
    TabellenDruckTest()
    {
        // The function runs only when the print dialog is opened, so it uses the values that ziel
        // and vonBis have then; a test may set the range until it calls drucke.
        dialoge->beimDruckdialog([this](QPrinter &drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(ziel);
            if (vonBis)
                drucker.setFromTo(vonBis->first, vonBis->second);
            jobname = drucker.docName();
        });
    }

    // Declared before ziel, whose initial value is a path in this directory.
    QTemporaryDir verzeichnis;
    kardolin_test::SkriptDialogeInstalliert dialoge;
    QString ziel = verzeichnis.filePath(QStringLiteral("tabelle.pdf"));
    // The page range the user sets in the dialog; none leaves all pages.
    std::optional<std::pair<int, int>> vonBis;
    QString jobname;
};

TEST_F(TabellenDruckTest, DruecktNachBestaetigungAlleSeitenAlsPdf)
{
    ProtokollModell modell(120, 3);
    // drucke receives only the model, so a table showing it must exist at that moment; without one
    // the print fails, as the last test shows.
    auto *tabelle = new komponenten::tabelle::VeraenderbareTabelle(&modell);
    const std::unique_ptr<QWidget> panel(tabelle->getPanel());

    dialoge->druckeBeiDialog(true);
    komponenten::tabelle::TabellenDruck::drucke(modell);
    ASSERT_EQ(dialoge->aufrufe().size(), 1u);
    EXPECT_EQ(jobname, QStringLiteral("Pultaris Tabelle"));
    // 120 rows of about 20 points do not fit on one A4 page, nor on two.
    EXPECT_GE(kardolin_test::seitenImPdf(ziel), 3);
    // Printed as drawing, not as pictures: the texts can be found.
    EXPECT_EQ(kardolin_test::breitesteBildbreite(ziel), 0);
    // Without a text extraction tool there is no value, and only the checks above count. "z119s2"
    // is the very last cell, so finding it shows that the run reached the end.
    const std::optional<QString> text = kardolin_test::pdfText(ziel);
    if (text) {
        for (const char *gesucht : {"Tabelle", "Spalte 0", "z0s0", "z119s2", "Seite 1"})
            EXPECT_TRUE(text->contains(QString::fromUtf8(gesucht))) << gesucht;
    }

    // The file of the first run has to go, or the check after the cancelled dialog would find it.
    QFile::remove(ziel);
    dialoge->druckeBeiDialog(false);
    komponenten::tabelle::TabellenDruck::drucke(modell);
    EXPECT_FALSE(QFile::exists(ziel));
}

TEST_F(TabellenDruckTest, DruecktNurDieImDialogGewaehltenSeiten)
{
    ProtokollModell modell(120, 3);
    auto *tabelle = new komponenten::tabelle::VeraenderbareTabelle(&modell);
    const std::unique_ptr<QWidget> panel(tabelle->getPanel());

    // The user asks for page 2 only.
    dialoge->druckeBeiDialog(true);
    vonBis = {2, 2};
    komponenten::tabelle::TabellenDruck::drucke(modell);
    // The file has a single page, but its footer keeps the number from the whole table: "Seite 2",
    // not "Seite 1".
    EXPECT_EQ(kardolin_test::seitenImPdf(ziel), 1);
    const std::optional<QString> text = kardolin_test::pdfText(ziel);
    if (!text)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_TRUE(text->contains(QStringLiteral("Seite 2"))) << text->toStdString();
    EXPECT_FALSE(text->contains(QStringLiteral("Seite 1"))) << text->toStdString();
    EXPECT_FALSE(text->contains(QStringLiteral("Seite 3"))) << text->toStdString();
}

TEST_F(TabellenDruckTest, FehlerGehenAufDieStandardfehlerausgabe)
{
    // A heading that is no pattern, and a model that no table shows.
    class KaputteUeberschrift : public ProtokollModell
    {
    public:
        using ProtokollModell::ProtokollModell;
        // The unclosed brace makes Textmuster throw std::invalid_argument.
        QString getPrintHeading() const override { return QStringLiteral("Tabelle {"); }
    };
    KaputteUeberschrift kaputt(3, 3);
    auto *tabelle = new komponenten::tabelle::VeraenderbareTabelle(&kaputt);
    const std::unique_ptr<QWidget> panel(tabelle->getPanel());
    ProtokollModell ohneTabelle(3, 3);

    for (komponenten::tabelle::TabellenModell *modell :
         {static_cast<komponenten::tabelle::TabellenModell *>(&kaputt), static_cast<komponenten::tabelle::TabellenModell *>(&ohneTabelle)}) {
        // Captured separately for each model, so that each failure has to write its own message.
        // drucke must also return normally, since an exception would end the test here.
        testing::internal::CaptureStderr();
        komponenten::tabelle::TabellenDruck::drucke(*modell);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Drucken fehlgeschlagen"), std::string::npos);
    }
    // Both failures happen before the dialog is opened, so the user is not asked about a print
    // that cannot work.
    EXPECT_TRUE(dialoge->aufrufe().empty());
    EXPECT_FALSE(QFile::exists(ziel));
}

} // namespace
