// Tests of the plain-text field: exact text round trips, its painting layers, its height for a width and its marks.
#include "komponenten/text/HTMLTextFeld.h"

#include "komponenten/tabelle/MehrzeiligeTabelle.h"
#include "komponenten/tabelle/TabellenModell.h"
#include "komponenten/text/Hervorhebungsmaler.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using komponenten::text::HTMLTextFeld;

namespace {

// Checks a text field through what a caller can observe: the text it returns, the heights it
// reports, the marks and actions it offers, and the pixels it leaves behind. The layer tests share
// one path: gezeichnet() paints the field onto a green image, so a pixel that is still green was
// touched by no layer, and zaehle() with dunkel() shows that glyphs arrived on top. ZellenFeld and
// RechteckMaler stand in for the hook and the highlight painter; they paint in colours of their
// own and record each call. A field has to be given its size before it is painted, because the
// image takes its dimensions from it.
const QColor HAKEN_FARBE(0, 0, 255);
const QColor GRUEN(0, 200, 0);

// Records the hook's calls and fills the cell with blue, as the table's cell
// background would.
class ZellenFeld : public HTMLTextFeld
{
public:
    std::vector<std::pair<int, int>> aufrufe;

protected:
    void paintBackground(QPainter &g, int row, int column) override
    {
        aufrufe.emplace_back(row, column);
        // The fill spans the whole widget rectangle, so it hides whatever was painted earlier;
        // that is why a white pixel surviving in the layer test would mean a wrong order.
        g.fillRect(rect(), HAKEN_FARBE);
    }
};

int zaehle(const QImage &bild, const std::function<bool(QColor)> &passt)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            anzahl += passt(bild.pixelColor(x, y)) ? 1 : 0;
    return anzahl;
}

// All three channels must be below 100, so blue (0, 0, 255), green (0, 200, 0) and white each fail
// on at least one, and what is counted is the text's dark pixels.
bool dunkel(QColor farbe)
{
    return farbe.red() < 100 && farbe.green() < 100 && farbe.blue() < 100;
}

QImage gezeichnet(HTMLTextFeld &feld, bool druckmodus)
{
    QImage bild(feld.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the fill is needed before anything is compared.
    bild.fill(GRUEN);
    QPainter g(&bild);
    feld.male(g, druckmodus);
    return bild;
}

} // namespace

TEST(HTMLTextFeld, DerTextKommtGenauSoZurueckWieErGesetztWurde)
{
    // QTextDocument::toPlainText() would give back a plain space for the no-break space and a
    // newline for U+2028, so these cases fail if getText() merely returns it. QString compares
    // null and empty as equal, so the first case does not tell the two apart.
    const QString faelle[] = {
        QString(),
        QStringLiteral("Haus"),
        QStringLiteral("<b>x</b> &amp; <i>y</i>"),
        QStringLiteral("a\u00a0b"),        // no-break space stays
        QStringLiteral("Zeile\u2028Umbruch"), // line separator stays
        QStringLiteral("zwei\nZeilen"),
        QStringLiteral("\n"),
        QStringLiteral("Ende\n\n"),
        QStringLiteral("\tTab  und Blanks "),
        QStringLiteral("Grüße, Maß – 5 € 😀"),
    };
    // One field serves all cases, so remains of an earlier text would show up in the next
    // comparison.
    HTMLTextFeld feld;
    for (const QString &text : faelle) {
        SCOPED_TRACE(text.toStdString());
        feld.setText(text);
        EXPECT_EQ(feld.getText(), text);
    }
}

TEST(HTMLTextFeld, WagenruecklaeufeWerdenZuZeilenumbruechen)
{
    HTMLTextFeld feld;
    // The pair \r\n counts as one break: six characters go in and five come out.
    feld.setText(QStringLiteral("a\r\nb\rc"));
    EXPECT_EQ(feld.getText(), "a\nb\nc");
}

TEST(HTMLTextFeld, EinNeuesFeldMaltWeissUnterDemTextObwohlEsSelbstDurchsichtigIst)
{
    HTMLTextFeld feld;
    // With a transparent base colour Qt itself fills nothing, so the white found below must come
    // from the field's own layer.
    EXPECT_EQ(feld.palette().color(QPalette::Base).alpha(), 0);
    EXPECT_EQ(feld.getBackground(), QColor(Qt::white));
    feld.setText(QStringLiteral("<b>x</b>"));
    feld.resize(120, 30);

    const QImage bild = feld.grab().toImage();
    // The probe sits one pixel in from the lower right corner, away from the text at the upper
    // left. It is taken from the image's size because grab() works in device pixels.
    EXPECT_EQ(bild.pixelColor(bild.width() - 2, bild.height() - 2), QColor(Qt::white));
    EXPECT_GT(zaehle(bild, dunkel), 0);

    feld.setBackground(QColor(255, 0, 0));
    const QImage rot = feld.grab().toImage();
    EXPECT_EQ(rot.pixelColor(rot.width() - 2, rot.height() - 2), QColor(255, 0, 0));
}

TEST(HTMLTextFeld, DerHakenMaltZwischenFuellungUndText)
{
    ZellenFeld feld;
    feld.setText(QStringLiteral("Zelle"));
    feld.resize(100, 30);

    feld.setRowToBePainted(2);
    // The returned image is not needed; the call just gives the hook its chance to run.
    gezeichnet(feld, false);
    EXPECT_TRUE(feld.aufrufe.empty()); // column still -1

    feld.setColToBePainted(3);
    const QImage bild = gezeichnet(feld, false);
    // An assertion that ends the test is needed here, since the next line indexes the vector.
    ASSERT_EQ(feld.aufrufe.size(), 1u);
    EXPECT_EQ(feld.aufrufe[0], std::make_pair(2, 3));
    // The hook covered the fill, and the text lies on top of the hook's blue.
    EXPECT_EQ(bild.pixelColor(bild.width() - 2, bild.height() - 2), HAKEN_FARBE);
    EXPECT_EQ(zaehle(bild, [](QColor f) { return f == QColor(Qt::white); }), 0);
    EXPECT_GT(zaehle(bild, dunkel), 0);

    // The live widget paints the same layers.
    const QImage live = feld.grab().toImage();
    EXPECT_EQ(live.pixelColor(live.width() - 2, live.height() - 2), HAKEN_FARBE);
    EXPECT_GT(zaehle(live, dunkel), 0);
}

TEST(HTMLTextFeld, ImDruckBleibenFuellungUndHakenWeg)
{
    ZellenFeld feld;
    feld.setText(QStringLiteral("Zelle"));
    // Row and column are both set, so the hook would run on screen; the print flag alone has to
    // hold it back.
    feld.setRowToBePainted(0);
    feld.setColToBePainted(0);
    feld.resize(100, 30);

    const QImage bild = gezeichnet(feld, true);
    EXPECT_TRUE(feld.aufrufe.empty());
    EXPECT_EQ(bild.pixelColor(bild.width() - 2, bild.height() - 2), GRUEN);
    EXPECT_EQ(zaehle(bild, [](QColor f) { return f == HAKEN_FARBE || f == QColor(Qt::white); }), 0);
    EXPECT_GT(zaehle(bild, dunkel), 0);
}

TEST(HTMLTextFeld, DieHoeheFuerEineBreiteFolgtDemUmbruch)
{
    HTMLTextFeld feld;
    feld.setText(QString());
    // Even without text the field claims the height of one line, so an empty cell does not
    // collapse.
    const int leer = feld.heightForWidth(200);
    feld.setText(QStringLiteral("x"));
    const int eineZeile = feld.heightForWidth(200);
    feld.setText(QStringLiteral("x\ny"));
    const int zweiZeilen = feld.heightForWidth(200);
    EXPECT_GT(leer, 0);
    EXPECT_EQ(leer, eineZeile);
    EXPECT_GT(zweiZeilen, eineZeile);

    const QString lang = QStringLiteral("ein langer Text, der bei schmaler Spalte umbricht");
    feld.setText(lang);
    const int breit = feld.heightForWidth(2000);
    const int schmal = feld.heightForWidth(60);
    EXPECT_EQ(breit, eineZeile);
    // Subtracting the two heights cancels the border and margins and leaves the step of a single
    // line; the narrow text must exceed three such steps.
    EXPECT_GT(schmal, 3 * (zweiZeilen - eineZeile));
    EXPECT_EQ(feld.heightForWidth(2000), breit); // narrower and wider again: back to one line
    EXPECT_TRUE(feld.hasHeightForWidth());
}

TEST(HTMLTextFeld, DieGemesseneHoeheReichtDemGezeigtenFeldGenau)
{
    QWidget fenster;
    // The window owns the field as its child and deletes it when it goes out of scope.
    auto *feld = new HTMLTextFeld(&fenster);
    feld->setText(QStringLiteral("ein langer Text, der bei schmaler Spalte mehrmals umbricht"));
    const int hoehe = feld->heightForWidth(90);
    feld->setGeometry(0, 0, 90, hoehe);
    fenster.resize(200, 300);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    // The document is laid out at the full 90 pixels, so neither a scroll bar nor a frame has
    // taken width away; otherwise the text could wrap differently from the measurement.
    EXPECT_EQ(feld->document()->textWidth(), 90);
    // The document's height is fractional and is rounded up, because rounding down would cut off
    // the last line.
    EXPECT_EQ(static_cast<int>(std::ceil(feld->document()->size().height())), hoehe);
    // Measuring another width leaves the shown field's own layout alone.
    EXPECT_LT(feld->heightForWidth(400), hoehe);
    EXPECT_EQ(feld->document()->textWidth(), 90);
}

namespace {

class RechteckMaler : public komponenten::text::Hervorhebungsmaler
{
public:
    void paintLayer(QPainter &g, const QRect &bereich, const HTMLTextFeld &) const override
    {
        g.fillRect(bereich, QColor(255, 0, 255));
        bereiche.push_back(bereich);
    }
    // paintLayer() is const, so the record must be mutable.
    mutable std::vector<QRect> bereiche;
};

} // namespace

TEST(HTMLTextFeld, MarkierungenFolgenDemTextUndWerdenJeZeileGemalt)
{
    HTMLTextFeld feld;
    RechteckMaler maler;
    feld.setText(QStringLiteral("eins zwei"));
    // The end is exclusive: "eins zwei" has nine characters, so 5 to 9 covers "zwei" and 9 is
    // still valid, while 10 lies outside. The field calls this very painter object later, so it
    // must live as long as its marks.
    feld.addHighlight(5, 9, maler);
    EXPECT_THROW(feld.addHighlight(5, 10, maler), std::out_of_range);
    EXPECT_THROW(feld.addHighlight(-1, 2, maler), std::out_of_range);
    EXPECT_THROW(feld.addHighlight(3, 2, maler), std::out_of_range);
    using Bereiche = QList<std::pair<int, int>>;
    EXPECT_EQ(feld.getHighlights(), (Bereiche{{5, 9}}));

    // A new cursor stands at position 0, before the mark. The five inserted characters move both
    // ends: 5 + 5 = 10 and 9 + 5 = 14.
    QTextCursor cursor(feld.document());
    cursor.insertText(QStringLiteral("null "));
    EXPECT_EQ(feld.getHighlights(), (Bereiche{{10, 14}}));

    feld.resize(300, 40);
    gezeichnet(feld, false);
    ASSERT_EQ(maler.bereiche.size(), 1u);
    EXPECT_GT(maler.bereiche[0].width(), 0);

    // A mark over a line break is painted once per line.
    maler.bereiche.clear();
    feld.removeAllHighlights();
    feld.setText(QStringLiteral("ab\ncd"));
    // Positions 1 to 3 are "b", the line break and "c", so the mark touches both lines and yields
    // two rectangles.
    feld.addHighlight(1, 4, maler);
    gezeichnet(feld, false);
    ASSERT_EQ(maler.bereiche.size(), 2u);
    EXPECT_LT(maler.bereiche[0].y(), maler.bereiche[1].y());

    feld.removeAllHighlights();
    EXPECT_TRUE(feld.getHighlights().isEmpty());
}

TEST(HTMLTextFeld, DasKontextmenueGibtEsNurNachCreatePopupMenu)
{
    HTMLTextFeld feld;
    feld.resize(200, 40);
    feld.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
    EXPECT_EQ(feld.getPopupMenu(), nullptr);
    // Mouse events of a scroll area arrive at its viewport, so the presses are sent there and not
    // to the field.
    QTest::mousePress(feld.viewport(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    feld.createPopupMenu();
    QMenu *menu = feld.getPopupMenu();
    ASSERT_NE(menu, nullptr);
    QStringList texte;
    for (QAction *eintrag : menu->actions())
        texte << (eintrag->isSeparator() ? QStringLiteral("—") : eintrag->text());
    EXPECT_EQ(texte, (QStringList{"fett", "kursiv", "unterstrichen", "—", "ausschneiden", "kopieren",
                                  "einfügen"}));
    EXPECT_TRUE(menu->actions().at(0)->font().bold());
    EXPECT_TRUE(menu->actions().at(1)->font().italic());
    EXPECT_TRUE(menu->actions().at(2)->font().underline());

    QTest::mousePress(feld.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(menu->isVisible());
    QTest::mouseRelease(feld.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(feld.viewport(), Qt::RightButton, {}, QPoint(10, 10));
    // The press has already returned while the menu is open, so it is shown without a blocking
    // event loop; with exec() the test would hang at the press.
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    // The bold entry makes the selected text bold; the text itself stays plain.
    feld.setText(QStringLiteral("fett"));
    feld.selectAll();
    // Triggering the action works on the field's selection, whether or not the menu is showing.
    menu->actions().at(0)->trigger();
    EXPECT_EQ(feld.textCursor().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(feld.getText(), "fett");
}

TEST(HTMLTextFeld, DerRahmenRueckDenTextEinUndLiegtObenauf)
{
    using lokalisationsschicht::Rahmen;
    HTMLTextFeld feld;
    EXPECT_EQ(HTMLTextFeld::DEFAULT_BORDER().innenabstand(), QMargins(3, 3, 3, 3));
    EXPECT_EQ(HTMLTextFeld::SELECTED_BORDER().innenabstand(), QMargins(3, 3, 3, 3));
    EXPECT_EQ(feld.getBorder().innenabstand(), QMargins(3, 3, 3, 3));

    feld.setText(QStringLiteral("x"));
    const int normal = feld.heightForWidth(200);
    feld.setBorder(Rahmen::leer(10, 3, 20, 3));
    // The default border takes 3 + 3 = 6 pixels of height and the new one 10 + 20 = 30, which
    // makes the difference of 24.
    EXPECT_EQ(feld.heightForWidth(200), normal + 24);
    // Qt renews the document's frame when the text is replaced behind the field's back.
    feld.setPlainText(QStringLiteral("y"));
    EXPECT_EQ(feld.heightForWidth(200), normal + 24);

    feld.setBorder(HTMLTextFeld::SELECTED_BORDER());
    feld.setRowToBePainted(0);
    feld.setColToBePainted(0);
    // The field is 60 wide and one line high, so (0, 0) and (59, normal - 1) are opposite corners
    // and show that the line reaches round the whole widget.
    feld.resize(60, normal);
    const QColor fokus = QApplication::palette().color(QPalette::Highlight);
    // Unlike fill and hook, the border is painted in print mode too; just inside its one-pixel
    // line, at (1, 1), the paper then shows through instead of white.
    for (const bool druck : {false, true}) {
        SCOPED_TRACE(druck);
        const QImage bild = gezeichnet(feld, druck);
        EXPECT_EQ(bild.pixelColor(0, 0), fokus);
        EXPECT_EQ(bild.pixelColor(59, normal - 1), fokus);
        EXPECT_EQ(bild.pixelColor(1, 1), druck ? GRUEN : QColor(Qt::white));
    }
    const QImage live = feld.grab().toImage();
    EXPECT_EQ(live.pixelColor(0, 0), fokus);
}

namespace {

// Reports two rows and three columns, so the cell (1, 2) used below is the last one.
class ZweiSpalten : public komponenten::tabelle::TabellenModell
{
public:
    int getColWidth(int) const override { return 50; }
    int getRowCount() const override { return 2; }
    int getColumnCount() const override { return 3; }
};

} // namespace

TEST(HTMLTextFeld, AlsZellenzeichnerNimmtEsSchriftgroesseZelleRahmenUndText)
{
    ZweiSpalten modell;
    komponenten::tabelle::MehrzeiligeTabelle tabelle(&modell);
    HTMLTextFeld feld;
    const qreal eigeneGroesse = feld.font().pointSizeF();

    // The call returns the field itself, set up for this cell, so a later call overwrites the
    // state of the earlier one. The border follows the fourth argument and not the third: false,
    // true gives SELECTED_BORDER, and true, false further down gives DEFAULT_BORDER.
    EXPECT_EQ(feld.getTableCellRendererComponent(&tabelle, QStringLiteral("<i>a</i>"), false, true, 1, 2),
              &feld);
    EXPECT_EQ(feld.font().pointSizeF(), eigeneGroesse); // no size set in the table yet
    EXPECT_EQ(feld.getRowToBePainted(), 1);
    EXPECT_EQ(feld.getColToBePainted(), 2);
    EXPECT_EQ(feld.getText(), "<i>a</i>");
    EXPECT_EQ(feld.getBorder().schichten().size(), HTMLTextFeld::SELECTED_BORDER().schichten().size());

    tabelle.setSchriftGroesse(19.5f);
    // An invalid value must clear the text left by the previous cell.
    feld.getTableCellRendererComponent(&tabelle, QVariant(), true, false, 0, 0);
    // 19.5 has an exact binary form in float and in double, so comparing for equality is sound.
    EXPECT_EQ(feld.font().pointSizeF(), 19.5);
    EXPECT_EQ(feld.getText(), "");
    EXPECT_EQ(feld.getBorder().schichten().size(), HTMLTextFeld::DEFAULT_BORDER().schichten().size());

    // Any other table view leaves the font alone.
    QTableView ansicht;
    HTMLTextFeld anderes;
    anderes.getTableCellRendererComponent(&ansicht, 7, false, false, 0, 1);
    EXPECT_EQ(anderes.font().pointSizeF(), eigeneGroesse);
    EXPECT_EQ(anderes.getText(), "7");
}
