// Tests of the multi-line table: row heights that follow wrapped text, editing and its commit, DELETE, cell backgrounds.
#include "komponenten/tabelle/MehrzeiligeTabelle.h"

#include "komponenten/VButton.h"
#include "komponenten/tabelle/MehrzeiligerZellenEditor.h"
#include "komponenten/tabelle/ProtokollModell.h"
#include "komponenten/text/HTMLTextFeld.h"
#include "support/Zellenmaus.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using komponenten::tabelle::MehrzeiligeTabelle;
using komponenten::tabelle::MehrzeiligerZellenEditor;
using komponenten::text::HTMLTextFeld;
using kardolin_test::ProtokollModell;
using kardolin_test::doppelklickeZelle;
using kardolin_test::klickeZelle;
using kardolin_test::zellenRechteck;

namespace {

const QString LANGER_TEXT = QStringLiteral(
    "ein langer Text, der in einer Spalte von hundert Pixeln über mehrere Zeilen umbrechen muss");

// Qt's warnings while a test runs, such as an editor closed during a model reset.
class WarnungsFaenger
{
public:
    // Until the destructor runs, messages go only to fange and are not passed on to the previous
    // handler.
    WarnungsFaenger() { vorher = qInstallMessageHandler(&WarnungsFaenger::fange); }
    ~WarnungsFaenger() { qInstallMessageHandler(vorher); }
    // Static because Qt's handler is a plain function without an object. The list outlives each
    // instance, so a test has to clear it before it counts.
    static inline QStringList warnungen;

private:
    static void fange(QtMsgType art, const QMessageLogContext &, const QString &text)
    {
        // Debug and info messages are left out; warnings and anything more severe are kept.
        if (art != QtDebugMsg && art != QtInfoMsg)
            warnungen << text;
    }
    QtMessageHandler vorher;
};

// Cell (2, 0) shows one red picture, cell (2, 1) a full percent pie.
class BildModell : public ProtokollModell
{
public:
    using ProtokollModell::ProtokollModell;

    std::optional<QList<QImage>> getIcons(int row, int column) const override
    {
        if (row != 2 || column != 0)
            return std::nullopt;
        QImage rot(6, 6, QImage::Format_ARGB32);
        rot.fill(Qt::red);
        return QList<QImage>{rot};
    }
    // -1 stands for a cell without a pie, so only one cell of the model gets one.
    int getProzentDiagramm(int row, int column) const override { return row == 2 && column == 1 ? 100 : -1; }
};

class MehrzeiligeTabelleTest : public ::testing::Test
{
protected:
    // Called by the tests only after the model is filled, so that building the table already
    // measures the final texts. At 420 pixels the first two columns are 100 wide and the last
    // takes the rest.
    void baue()
    {
        tabelle = std::make_unique<MehrzeiligeTabelle>(&modell);
        tabelle->resize(420, 300);
        tabelle->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tabelle.get()));
    }

    // The yardstick for row heights: a fresh field measures the text at the given width, but never
    // below the table's minimum. It keeps its default font, so it fits only tables whose text size
    // has not been changed.
    static int feldhoehe(const QString &text, int breite)
    {
        HTMLTextFeld feld;
        feld.setText(text);
        feld.resize(breite, 100);
        return std::max(MehrzeiligeTabelle::MINDESTHOEHE, feld.heightForWidth(breite));
    }

    QRect zelle(int row, int column) const { return zellenRechteck(*tabelle, row, column); }

    void klicke(int row, int column) { klickeZelle(*tabelle, row, column); }

    // Opens the editor by a double click and makes sure it is open on the intended cell. The
    // ASSERTs only leave this method, hence ASSERT_NO_FATAL_FAILURE around the calls.
    void bearbeite(int row, int column)
    {
        doppelklickeZelle(*tabelle, row, column);
        ASSERT_TRUE(tabelle->isEditing());
        ASSERT_EQ(tabelle->getEditingRow(), row);
        ASSERT_EQ(tabelle->getEditingColumn(), column);
    }

    // Drags the right border of a column in the header by dx pixels.
    void ziehe(int column, int dx)
    {
        QHeaderView *kopf = tabelle->horizontalHeader();
        // The last pixel of the section, where the header takes a press as the start of a resize.
        // A column from 100 to 199 is gripped at 199, and dx = -40 lets go at 159.
        const QPoint von(kopf->sectionViewportPosition(column) + kopf->sectionSize(column) - 1, kopf->height() / 2);
        const QPoint nach = von + QPoint(dx, 0);
        QTest::mousePress(kopf->viewport(), Qt::LeftButton, {}, von);
        // The move has no changed button but the left one held down: without a held button
        // QHeaderView treats it as hovering and ends the resize.
        QMouseEvent bewegung(QEvent::MouseMove, nach, kopf->viewport()->mapToGlobal(nach), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(kopf->viewport(), &bewegung);
        QTest::mouseRelease(kopf->viewport(), Qt::LeftButton, {}, nach);
    }

    // Grabs anew on each call, so it shows the current state. The pixel near the lower right
    // corner is clear of the short texts at the left and of the cell's border.
    QColor farbeIn(int row, int column)
    {
        const QRect r = zelle(row, column);
        return tabelle->viewport()->grab().toImage().pixelColor(r.right() - 5, r.bottom() - 4);
    }

    // Declared before the table and therefore destroyed after it, since the table keeps a pointer
    // to its model.
    BildModell modell{3, 3};
    std::unique_ptr<MehrzeiligeTabelle> tabelle;
};

TEST_F(MehrzeiligeTabelleTest, JedeZeileIstSoHochWieIhreHoechsteZelleBeiDerSpaltenbreite)
{
    // Only column 1 holds the long text, so it alone decides the height of row 1; row 2 is emptied
    // to test the height of a row without text.
    modell.setzeText(1, 1, LANGER_TEXT);
    for (int spalte = 0; spalte < 3; ++spalte)
        modell.setzeText(2, spalte, QString());
    ASSERT_NO_FATAL_FAILURE(baue());

    EXPECT_EQ(tabelle->rowHeight(0), feldhoehe(QStringLiteral("z0s0"), 100));
    EXPECT_EQ(tabelle->rowHeight(1), feldhoehe(LANGER_TEXT, tabelle->columnWidth(1)));
    EXPECT_GT(tabelle->rowHeight(1), tabelle->rowHeight(0));
    EXPECT_EQ(tabelle->rowHeight(2), feldhoehe(QString(), 100));

    // Every change notice measures all rows again.
    modell.setzeText(2, 0, LANGER_TEXT);
    modell.fireTableDataChanged();
    // Columns 0 and 1 are both 100 wide, so the same text must give the same height in either.
    EXPECT_EQ(tabelle->rowHeight(2), tabelle->rowHeight(1));
}

// Texts that fit on one line are measured without laying them out: the result
// must be what the field itself measures, also right at the column's edge.
TEST_F(MehrzeiligeTabelleTest, JedeZelleMisstWieDasFeldSelbst)
{
    // The other columns are emptied, so that the height of a row comes from column 0 alone.
    for (int spalte = 1; spalte < 3; ++spalte)
        for (int zeile = 0; zeile < 3; ++zeile)
            modell.setzeText(zeile, spalte, QString());
    ASSERT_NO_FATAL_FAILURE(baue());
    // Cases in which a short cut for single lines could go wrong: accents, a trailing blank, line
    // breaks including U+2028, a tab, a surrogate pair and characters from another font.
    QStringList texte{"", "X", "z0s0", "Ärger über Öl", "P12 ", "a\nb", "Tab\tda", "\u2028", "😀", "中文",
                      LANGER_TEXT};
    const QString wachsend = QStringLiteral("Wasserwaage, Fluchtstab und Maßband");
    // The prefixes grow letter by letter from 1 to 35 characters, so that at the narrow widths
    // some of them end just before or just behind the column's edge.
    for (qsizetype laenge = 1; laenge <= wachsend.size(); ++laenge)
        texte << wachsend.left(laenge);
    for (int breite : {30, 60, 100, 250}) {
        tabelle->horizontalHeader()->resizeSection(0, breite);
        for (const QString &text : texte) {
            SCOPED_TRACE(text.toStdString() + " bei " + std::to_string(breite));
            modell.setzeText(0, 0, text);
            // setzeText is followed by measuring this one row directly, which spares the 184
            // rounds a complete change notice.
            tabelle->berechneZeilenHoehe(0);
            EXPECT_EQ(tabelle->rowHeight(0), feldhoehe(text, breite));
        }
    }
}

TEST(GezeigterZellentext, EinZuLangerTextEndetNachDerHoechstenZeichenzahlMitAuslassung)
{
    constexpr qsizetype grenze = MehrzeiligerZellenEditor::HOECHSTE_ZEICHENZAHL;
    const QString auslassung(QChar(0x2026));
    const QString lang = QString(grenze + 500, u'x');
    // A smiley is a surrogate pair: one that the limit would halve goes as a whole.
    const QString paarAnDerGrenze = QString(grenze - 1, u'x') + QStringLiteral("\U0001F600") + QStringLiteral("yz");
    // Lengths count UTF-16 units. A text of exactly grenze units stays whole; one unit more is
    // replaced by the ellipsis, so that result is as long as its input.
    const struct
    {
        QString text;
        QString gezeigt;
    } faelle[] = {
        {QString(), QString()},
        {QStringLiteral("kurz"), QStringLiteral("kurz")},
        {QString(grenze, u'x'), QString(grenze, u'x')},
        {QString(grenze + 1, u'x'), QString(grenze, u'x') + auslassung},
        {lang, lang.left(grenze) + auslassung},
        {paarAnDerGrenze, paarAnDerGrenze.left(grenze - 1) + auslassung},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text.size());
        EXPECT_EQ(MehrzeiligerZellenEditor::gezeigterText(fall.text), fall.gezeigt);
    }
}

// A word longer than its line costs Qt's layout the square of its length: a
// cell shows and measures the beginning of such a text, while its editor holds
// the whole of it and hands the whole of it back.
TEST_F(MehrzeiligeTabelleTest, EinZuLangerTextWirdGekuerztGezeigtUndGanzBearbeitet)
{
    QString name;
    // Ten letters at a time without a blank: the loop ends at 65540 characters, all of them one
    // word.
    while (name.size() < 65536)
        name += QStringLiteral("abcdefghij");
    // The expected height comes from the shortened text including its ellipsis, since that is what
    // the cell shows.
    const int gekuerzt = feldhoehe(name.first(MehrzeiligerZellenEditor::HOECHSTE_ZEICHENZAHL) + QChar(0x2026), 100);
    modell.setzeText(0, 1, name);
    ASSERT_NO_FATAL_FAILURE(baue());
    EXPECT_EQ(tabelle->rowHeight(0), gekuerzt);

    ASSERT_NO_FATAL_FAILURE(bearbeite(0, 1));
    EXPECT_EQ(tabelle->getEditorFeld()->getText(), name);
    // The open editor holds all 65540 characters, yet the row must not grow to their full height.
    EXPECT_EQ(tabelle->rowHeight(0), gekuerzt);
    tabelle->stopCellEditing();
    // The log also holds other calls; only the one write counts, and it must carry the unshortened
    // text.
    const QStringList uebernommen = modell.nimmProtokoll().filter(QStringLiteral("setValueAt"));
    ASSERT_EQ(uebernommen.size(), 1);
    EXPECT_EQ(uebernommen.front(), QStringLiteral("setValueAt(0,1,%1)").arg(name));
}

TEST_F(MehrzeiligeTabelleTest, ZiehenEinerSpaltengrenzeMisstDieZeilenNeu)
{
    modell.setzeText(1, 1, LANGER_TEXT);
    ASSERT_NO_FATAL_FAILURE(baue());
    const int vorher = tabelle->rowHeight(1);

    // From 100 down to 60 pixels: the text needs more lines and the row grows during the drag,
    // without any notice from the model.
    ziehe(1, -40);
    ASSERT_EQ(tabelle->columnWidth(1), 60);
    const int schmal = tabelle->rowHeight(1);
    EXPECT_GT(schmal, vorher);
    EXPECT_EQ(schmal, feldhoehe(LANGER_TEXT, 60));

    ziehe(1, 200);
    EXPECT_LT(tabelle->rowHeight(1), vorher);
    // Measured at the width the column really has now, because the table may limit how far a
    // column can be dragged.
    EXPECT_EQ(tabelle->rowHeight(1), feldhoehe(LANGER_TEXT, tabelle->columnWidth(1)));
}

TEST_F(MehrzeiligeTabelleTest, EinSchmalererTabellenbereichMachtZeilenHoeher)
{
    // The last column takes the rest of the table's width.
    modell.setzeText(1, 2, LANGER_TEXT);
    ASSERT_NO_FATAL_FAILURE(baue());
    const int breit = tabelle->rowHeight(1);
    tabelle->resize(300, 300);
    // Makes sure that the column has really become narrower; otherwise the comparison of heights
    // would say nothing.
    ASSERT_LT(tabelle->columnWidth(2), 200);
    EXPECT_GT(tabelle->rowHeight(1), breit);
    EXPECT_EQ(tabelle->rowHeight(1), feldhoehe(LANGER_TEXT, tabelle->columnWidth(2)));
}

TEST_F(MehrzeiligeTabelleTest, DieBearbeiteteZeileWaechstUndSchrumpftBeimTippen)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    const int vorher = tabelle->rowHeight(0);
    ASSERT_NO_FATAL_FAILURE(bearbeite(0, 1));

    // The double click puts the cursor at the end, so the typed words follow "z0s1".
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral(" und noch viel mehr Text, der umbricht"));
    EXPECT_GT(tabelle->rowHeight(0), vorher);
    // The height follows the text in the field while the model still holds the old one.
    EXPECT_EQ(tabelle->rowHeight(0), feldhoehe(tabelle->getEditorFeld()->getText(), 100));

    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Backspace);
    EXPECT_EQ(tabelle->getEditorFeld()->getText(), QString());
    // The row does not shrink below its other cells, which still hold one line each.
    EXPECT_EQ(tabelle->rowHeight(0), vorher);
}

TEST_F(MehrzeiligeTabelleTest, EinKlickWaehltEinDoppelklickOderEineTasteBearbeitet)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    klicke(1, 0);
    EXPECT_FALSE(tabelle->isEditing());
    EXPECT_EQ(tabelle->getSelectedRows(), QList<int>{1});

    // The key that opens the cell replaces its text, as in a spreadsheet.
    QTest::keyClick(tabelle.get(), Qt::Key_X);
    ASSERT_TRUE(tabelle->isEditing());
    // A second letter is appended: only the key that opens the cell replaces the text.
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Y);
    EXPECT_EQ(tabelle->getEditorFeld()->getText(), QStringLiteral("xy"));

    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Escape);
    EXPECT_FALSE(tabelle->isEditing());

    // A double click or F2 edits the text as it is, from its end.
    ASSERT_NO_FATAL_FAILURE(bearbeite(2, 1));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_X);
    EXPECT_EQ(tabelle->getEditorFeld()->getText(), QStringLiteral("z2s1x"));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Escape);
    klicke(1, 0);
    QTest::keyClick(tabelle.get(), Qt::Key_F2);
    ASSERT_TRUE(tabelle->isEditing());
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_X);
    EXPECT_EQ(tabelle->getEditorFeld()->getText(), QStringLiteral("z1s0x"));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Escape);
    // Three edits were opened and each was left with Escape, so none of them may have reached the
    // model.
    EXPECT_TRUE(modell.nimmProtokoll().filter(QStringLiteral("setValueAt")).isEmpty());
}

TEST_F(MehrzeiligeTabelleTest, EineAenderungsmeldungBrichtDieBearbeitungOhneSpeichernAb)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    ASSERT_NO_FATAL_FAILURE(bearbeite(0, 0));
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("neu"));

    // The field holds "z0s0neu" at this moment. The notice discards it instead of writing it into
    // a model that has just changed.
    modell.fireTableDataChanged();
    EXPECT_FALSE(tabelle->isEditing());
    EXPECT_EQ(modell.getValueAt(0, 0).toString(), QStringLiteral("z0s0"));
    EXPECT_TRUE(modell.nimmProtokoll().filter(QStringLiteral("setValueAt")).isEmpty());
}

// The model resets the view from inside setValueAt, as the views' undoable edits
// do: the commit must have closed the editor before.
TEST_F(MehrzeiligeTabelleTest, EineBeendeteBearbeitungGehtEinmalAnsModellOhneWarnung)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    // Installed before the first edit, so that warnings from opening and closing the editor are
    // caught as well.
    WarnungsFaenger faenger;
    WarnungsFaenger::warnungen.clear();

    ASSERT_NO_FATAL_FAILURE(bearbeite(0, 0));
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("abc"));
    // Committed by the click alone, without a call to stopCellEditing; the second edit below takes
    // the explicit way.
    klicke(2, 2); // another cell ends the edit
    EXPECT_FALSE(tabelle->isEditing());

    ASSERT_NO_FATAL_FAILURE(bearbeite(1, 1));
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("!"));
    tabelle->stopCellEditing();
    EXPECT_FALSE(tabelle->isEditing());

    // Exactly two writes: if the reset during a write led to a second commit, there would be a
    // third entry.
    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("setValueAt")),
              (QStringList{QStringLiteral("setValueAt(0,0,z0s0abc)"), QStringLiteral("setValueAt(1,1,z1s1!)")}));
    EXPECT_EQ(modell.getValueAt(0, 0).toString(), QStringLiteral("z0s0abc"));
    EXPECT_TRUE(WarnungsFaenger::warnungen.isEmpty()) << WarnungsFaenger::warnungen.join(u'\n').toStdString();
}

TEST_F(MehrzeiligeTabelleTest, EntfLeertDieGewaehltenZellenZeileFuerZeile)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    // Nothing is selected yet, so the key must not cause a single logged call.
    QTest::keyClick(tabelle.get(), Qt::Key_Delete);
    EXPECT_TRUE(modell.nimmProtokoll().isEmpty());

    // Each emptied cell resets the view (and its selection): all six still go.
    tabelle->selectionModel()->select(QItemSelection(modell.index(0, 0), modell.index(1, 2)),
                                      QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(tabelle.get(), Qt::Key_Delete);
    // The value after the last comma is empty: cells are emptied, not removed, from left to right
    // and row by row.
    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("setValueAt")),
              (QStringList{"setValueAt(0,0,)", "setValueAt(0,1,)", "setValueAt(0,2,)", "setValueAt(1,0,)",
                           "setValueAt(1,1,)", "setValueAt(1,2,)"}));

    // While a cell is being edited the key deletes text in its field.
    ASSERT_NO_FATAL_FAILURE(bearbeite(2, 0));
    // With the cursor at the start, Delete takes the "z" of "z2s0". That leaves "2s0" in the field
    // and nothing in the log.
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Home);
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Delete);
    EXPECT_EQ(tabelle->getEditorFeld()->getText(), QStringLiteral("2s0"));
    EXPECT_TRUE(modell.nimmProtokoll().filter(QStringLiteral("setValueAt")).isEmpty());
}

TEST_F(MehrzeiligeTabelleTest, HinterDemTextLiegenModellfarbeAuswahlfarbeBildUndKreisdiagramm)
{
    // Gives cell (0, 2) the blue of a button-styled cell, so that a colour from the model other
    // than white can be checked.
    modell.knopfSpalte = 2;
    ASSERT_NO_FATAL_FAILURE(baue());
    // The active colour group is expected even if the test window is not the active one.
    const QColor auswahl = tabelle->palette().color(QPalette::Active, QPalette::Highlight);

    EXPECT_EQ(farbeIn(1, 1), QColor(Qt::white));
    EXPECT_EQ(farbeIn(0, 2), QColor(188, 210, 238));
    klicke(1, 1);
    EXPECT_EQ(farbeIn(1, 1), auswahl);
    // The edited cell keeps the model's colour although it is selected.
    ASSERT_NO_FATAL_FAILURE(bearbeite(1, 1));
    EXPECT_EQ(farbeIn(1, 1), QColor(Qt::white));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Escape);

    const QImage bild = tabelle->viewport()->grab().toImage();
    const QRect bildzelle = zelle(2, 0);
    const int h = bildzelle.height();
    // The picture's box, computed as the table is expected to place it. For a cell 24 high: 24 *
    // 0.2 gives 4, so s = 1 and the box is 20 - 2 = 18 wide. Its centre then lies 10 pixels from
    // the right and 10 from the top. Below a height of 20 the division gives 0 and the margin is
    // kept at 1.
    const int s = std::max(1, static_cast<int>(h * 0.2) / 4);
    const int box = std::min(h, 20) - 2 * s;
    const QPoint bildmitte = bildzelle.topLeft() + QPoint(bildzelle.width() - (box + s) + box / 2, s + box / 2);
    EXPECT_EQ(bild.pixelColor(bildmitte), QColor(Qt::red));

    const QRect kreiszelle = zelle(2, 1);
    // The pie uses a fifth of the height as margin: 24 high gives d = 4, a diameter of 16 and a
    // centre 12 pixels from the right and from the top.
    const int d = static_cast<int>(h * 0.2);
    const int durchmesser = h - 2 * d;
    const QPoint kreismitte = kreiszelle.topLeft()
                              + QPoint(kreiszelle.width() - durchmesser - d + durchmesser / 2, d + durchmesser / 2);
    EXPECT_EQ(bild.pixelColor(kreismitte), QColor(192, 192, 192));
}

TEST_F(MehrzeiligeTabelleTest, DasGitterIstHellgrau)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    const QImage bild = tabelle->viewport()->grab().toImage();
    const QRect r = zelle(0, 0);
    // QRect::right() is the last pixel inside the cell, so the grid line is one pixel further; the
    // same holds for bottom().
    EXPECT_EQ(bild.pixelColor(r.right() + 1, r.center().y()), QColor(200, 200, 200));
    EXPECT_EQ(bild.pixelColor(r.center().x(), r.bottom() + 1), QColor(200, 200, 200));
}

TEST_F(MehrzeiligeTabelleTest, DieSchriftgroesseGiltFuerMessungUndZellen)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    const int vorher = tabelle->rowHeight(0);
    const float gross = static_cast<float>(tabelle->font().pointSizeF()) * 1.6f;

    tabelle->setSchriftGroesse(gross);
    // The rows are measured again at once, without a notice from the model.
    EXPECT_GT(tabelle->rowHeight(0), vorher);
    ASSERT_NO_FATAL_FAILURE(bearbeite(0, 0));
    // The size passes through float and double, so it is compared with a tolerance.
    EXPECT_FLOAT_EQ(static_cast<float>(tabelle->getEditorFeld()->font().pointSizeF()), gross);
}

// Column 1 holds buttons; cell (0, 1) is button-styled as well.
class KnopfModell : public ProtokollModell
{
public:
    using ProtokollModell::ProtokollModell;
    // The column class alone decides that a button paints the cells; the other columns keep the
    // class of the base model.
    QMetaType getColumnClass(int column) const override
    {
        return column == 1 ? komponenten::VButton::KNOPF_KLASSE() : ProtokollModell::getColumnClass(column);
    }
};

// The cells of the button class are painted by the table's button: its face on
// the cell's colour, a focus line only around the cell that has the focus
// (every text cell carries one).
TEST(MehrzeiligeTabelleKnoepfe, ZellenDerKnopfklasseMaltEinKnopf)
{
    KnopfModell modell(2, 3);
    modell.knopfSpalte = 1;
    MehrzeiligeTabelle tabelle(&modell);
    tabelle.resize(420, 200);
    tabelle.show();
    // The focus line is expected at the current cell, so the window has to be active and the table
    // must have the focus before the first grab.
    QApplication::setActiveWindow(&tabelle);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tabelle));
    tabelle.setFocus();
    const QColor fokuslinie = QApplication::palette().color(QPalette::Highlight);
    // The whole table, as its window paints it: cells lie below the headers.
    const auto zelle = [&tabelle](int row, int column) {
        return zellenRechteck(tabelle, row, column).translated(tabelle.viewport()->mapTo(&tabelle, QPoint()));
    };
    const auto bild = [&tabelle] { return tabelle.grab().toImage(); };

    QImage jetzt = bild();
    EXPECT_EQ(jetzt.pixelColor(zelle(0, 0).left(), zelle(0, 0).center().y()), fokuslinie);
    // Cell (0, 1) does not have the focus, so its leftmost pixel shows the model's colour instead
    // of a line.
    EXPECT_EQ(jetzt.pixelColor(zelle(0, 1).left(), zelle(0, 1).center().y()), QColor(188, 210, 238));
    EXPECT_EQ(jetzt.pixelColor(zelle(1, 1).left(), zelle(1, 1).center().y()), QColor(Qt::white));
    // The button's text: the lines of the cell that hold dark pixels, more of
    // them at a larger text size.
    const auto textzeilen = [&zelle](const QImage &b) {
        const QRect knopfzelle = zelle(1, 1);
        int zeilen = 0;
        for (int y = knopfzelle.top(); y <= knopfzelle.bottom(); ++y) {
            bool dunkel = false;
            for (int x = knopfzelle.left(); x <= knopfzelle.right(); ++x)
                dunkel = dunkel || b.pixelColor(x, y).lightness() < 100;
            zeilen += dunkel ? 1 : 0;
        }
        return zeilen;
    };
    const int klein = textzeilen(jetzt);
    // Guards the comparison below: with no text painted the count would be about 0, and growth
    // from there would prove little.
    EXPECT_GT(klein, 3);
    tabelle.setSchriftGroesse(static_cast<float>(tabelle.font().pointSizeF()) * 1.6f);
    EXPECT_GT(textzeilen(bild()), klein);
    // Back to the first size before knopfzelle is computed, since the text size changes the row
    // heights and so the place of the cell.
    tabelle.setSchriftGroesse(static_cast<float>(tabelle.font().pointSizeF()));

    const QRect knopfzelle = zelle(1, 1);
    // NoUpdate moves the focus without selecting the cell; a selected cell would have the
    // selection colour and not the white expected below.
    tabelle.selectionModel()->setCurrentIndex(modell.index(1, 1), QItemSelectionModel::NoUpdate);
    jetzt = bild();
    EXPECT_EQ(jetzt.pixelColor(knopfzelle.left(), knopfzelle.center().y()), fokuslinie);
    // White directly beside the line: it is one pixel wide and the button's face begins right
    // after it.
    EXPECT_EQ(jetzt.pixelColor(knopfzelle.left() + 1, knopfzelle.center().y()), QColor(Qt::white));
}

} // namespace
