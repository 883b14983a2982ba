// The text pane with input help: validity colouring, formula colouring, its painting layers, pictures and pie, and the triple click.
#include "komponenten/text/VTextPane.h"

#include "eingabehilfen/EingabeHilfeText.h"
#include "eingabehilfen/EingabePrueferInt.h"
#include "eingabehilfen/Testhilfen.h"
#include "komponenten/Klickfolge.h"
#include "komponenten/text/FormelHighlighter.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

using komponenten::text::FormelHighlighter;
using komponenten::text::VTextPane;

namespace {

// Exercises a text pane along three paths: edits that recolour text, painting that is read back
// from grabbed images, and click series that open an input help. The constructor decides what
// takes part: the pane made without arguments colours formulas, the one with three arguments can
// colour by validity and carry a help. Formula colouring is posted, so a test has to process
// events between an edit and its check. Click series carry explicit time stamps set well apart, so
// that one series does not run into the next.
const QColor GRUEN(0, 200, 0);
const QColor ROT(255, 0, 0);
const QColor HELLGRAU(192, 192, 192);

// The validity colour sits in the palette and covers the whole text, whereas formula colours are
// formats of single characters.
QColor textfarbe(const VTextPane &pane)
{
    return pane.palette().color(QPalette::Text);
}

// The foreground of the character at `position` (none: the pane's text colour).
QColor zeichenfarbe(VTextPane &pane, int position)
{
    QTextCursor cursor(pane.document());
    // QTextCursor reports the format of the character before it, so the character at index 0 is
    // read from position 1.
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

bool blau(VTextPane &pane, int position)
{
    QTextCursor cursor(pane.document());
    cursor.setPosition(position + 1);
    // The property is tested first because a character without its own brush still returns a
    // default colour; only an explicitly set one should count.
    return cursor.charFormat().hasProperty(QTextFormat::ForegroundBrush)
           && zeichenfarbe(pane, position) == FormelHighlighter::FORMEL_COLOR;
}

// Gives one output character per text character, so expected strings line up by index. A full stop
// in the text would look like an uncoloured character, so the tested texts contain none.
QString blaueZeichen(VTextPane &pane)
{
    QString ergebnis;
    const QString text = pane.getText();
    for (int i = 0; i < text.size(); ++i)
        ergebnis += blau(pane, i) ? text.at(i) : QChar(u'.');
    return ergebnis;
}

// Goes by the visible title and returns null if no such window is open, or if the window found is
// not a QDialog.
QDialog *offenerDialog(const QString &titel)
{
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible() && fenster->windowTitle() == titel)
            return qobject_cast<QDialog *>(fenster);
    return nullptr;
}

// The rectangle that holds every pixel of `farbe`.
QRect flaecheVon(const QImage &bild, const QColor &farbe)
{
    // Starts as a null rectangle, which uniting ignores, so the first match sets the box. If the
    // colour does not occur, the result stays null; a stray pixel elsewhere enlarges the box and
    // makes a comparison fail.
    QRect flaeche;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == farbe)
                flaeche |= QRect(x, y, 1, 1);
    return flaeche;
}

QImage bildchen(const QColor &farbe, int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    // QImage does not initialise its pixels, so they are filled before use.
    bild.fill(farbe);
    return bild;
}

} // namespace

TEST(VTextPane, DieStartwerteUndSetter)
{
    VTextPane pane;
    EXPECT_EQ(pane.getRow(), -1);
    EXPECT_EQ(pane.getRowToBePainted(), -1);
    EXPECT_EQ(pane.getColToBePainted(), -1);
    EXPECT_EQ(pane.getBorder().innenabstand(), komponenten::text::HTMLTextFeld::DEFAULT_BORDER().innenabstand());
    pane.setRow(4);
    pane.setColToBePainted(2);
    EXPECT_EQ(pane.getRow(), 4);
    EXPECT_EQ(pane.getColToBePainted(), 2);
    EXPECT_EQ(pane.getRowToBePainted(), -1) << "the row of the base is a field of its own";

    VTextPane mitRahmen(false, nullptr, nullptr);
    EXPECT_EQ(mitRahmen.getBorder().innenabstand(), QMargins(3, 3, 3, 3)) << "a 1-pixel line around 2 pixels";
}

TEST(VTextPane, DieFarbeDesTextesFolgtDemPruefer)
{
    // The arguments are the switch for validity colouring, the checker and the input help; the
    // last two may be null.
    VTextPane pane(true, std::make_unique<eingabehilfen::EingabePrueferInt>(), nullptr);
    pane.show();
    pane.setFocus();
    QTest::keyClicks(&pane, QStringLiteral("12a"));
    EXPECT_EQ(pane.getText(), QStringLiteral("12")) << "the key filter swallows the letter";
    EXPECT_EQ(textfarbe(pane), VTextPane::VALID_COLOR);

    // Inserting directly bypasses the key events, and with them the filter that swallowed the same
    // letter above.
    pane.insertPlainText(QStringLiteral("a")); // pasted
    EXPECT_EQ(pane.getText(), QStringLiteral("12a"));
    EXPECT_EQ(textfarbe(pane), VTextPane::NOT_VALID_COLOR) << "nothing is refused, the text turns red";
    QTest::keyClick(&pane, Qt::Key_Backspace);
    EXPECT_EQ(textfarbe(pane), VTextPane::VALID_COLOR);

    VTextPane ohnePruefer(true, nullptr, nullptr);
    QPalette rot = ohnePruefer.palette();
    rot.setColor(QPalette::Text, ROT);
    // Red goes in before the text, so that setText() has something to change; without a checker
    // each text counts as valid.
    ohnePruefer.setPalette(rot);
    ohnePruefer.setText(QStringLiteral("was auch immer"));
    EXPECT_EQ(textfarbe(ohnePruefer), VTextPane::VALID_COLOR);

    VTextPane einfach;
    einfach.setPalette(rot);
    einfach.setText(QStringLiteral("12a"));
    EXPECT_EQ(textfarbe(einfach), ROT) << "the pane without arguments does not colour by validity";
}

// A pair holds the positions of both dollar signs, and each sign belongs to one formula at most.
// In "$a$$b$" the signs at 0, 2, 3 and 5 give (0, 2) and (3, 5); a last sign without a partner
// gives nothing.
TEST(FormelHighlighter, DollarzeichenPaarenSichVonLinks)
{
    using Paare = QList<std::pair<int, int>>;
    const struct
    {
        QString text;
        Paare formeln;
    } faelle[] = {
        {QString(), {}},
        {QStringLiteral("kein Geld"), {}},
        {QStringLiteral("$"), {}},
        {QStringLiteral("$$"), {{0, 1}}},
        {QStringLiteral("x $a$ y $b"), {{2, 4}}},
        {QStringLiteral("$a$$b$"), {{0, 2}, {3, 5}}},
        {QStringLiteral("$a$ $b$ $"), {{0, 2}, {4, 6}}},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(FormelHighlighter::formeln(fall.text), fall.formeln) << fall.text.toStdString();
}

TEST(VTextPane, FormelnWerdenNachDerAenderungBlauUndBleibenEs)
{
    VTextPane pane;
    pane.setText(QStringLiteral("x $a$ y $b"));
    EXPECT_EQ(blaueZeichen(pane), QStringLiteral("..........")) << "the colouring is posted, not done at once";
    QApplication::processEvents();
    EXPECT_EQ(blaueZeichen(pane), QStringLiteral("..$a$....."));

    QTextCursor cursor(pane.document());
    cursor.setPosition(2);
    // The remaining signs stand at 3 and 7 and form the new pair. The "a" at 2 lies outside it and
    // is still blue, because recolouring adds colour and does not take the old one away.
    cursor.deleteChar(); // "x a$ y $b"
    QApplication::processEvents();
    EXPECT_EQ(blaueZeichen(pane), QStringLiteral("..a$ y $.")) << "a$ keeps its colour, $ y $ is a new pair";

    // Other attributes stay: bold inside a formula is merged with the colour.
    VTextPane fett;
    fett.setText(QStringLiteral("$a$"));
    QTextCursor a(fett.document());
    a.setPosition(1);
    a.setPosition(2, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    // Bold is set while the colouring is still pending, so a colouring that replaced the format
    // instead of merging into it would lose it.
    a.mergeCharFormat(format);
    QApplication::processEvents();
    EXPECT_EQ(a.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(blaueZeichen(fett), QStringLiteral("$a$"));

    VTextPane ohne(false, nullptr, nullptr);
    ohne.setText(QStringLiteral("$a$"));
    QApplication::processEvents();
    EXPECT_EQ(blaueZeichen(ohne), QStringLiteral("...")) << "the three-argument pane has no formula colouring";
}

TEST(VTextPane, DieEigeneHintergrundfarbeLiegtUnterAllem)
{
    VTextPane pane;
    pane.resize(100, 30);
    EXPECT_EQ(pane.grab().toImage().pixelColor(50, 15), QColor(Qt::white));
    pane.setBackground(GRUEN);
    // The pane keeps its own colour apart from the one of its base class, so getBackground() does
    // not return the green just set.
    EXPECT_EQ(pane.getBackground().alpha(), 0) << "the base's fill becomes transparent";
    EXPECT_EQ(pane.grab().toImage().pixelColor(50, 15), GRUEN);

    // Printing leaves out the own background, the pictures and the pie.
    pane.setIcons({bildchen(ROT, 4, 4)});
    pane.setProzent(100);
    QImage druck(pane.size(), QImage::Format_ARGB32);
    druck.fill(Qt::black);
    {
        // The inner block ends the painter before the image is read.
        QPainter g(&druck);
        pane.printComponent(g);
    }
    // The black start colour still reaches all four edges of the image, so no fill has replaced it
    // there.
    EXPECT_EQ(flaecheVon(druck, QColor(Qt::black)), QRect(QPoint(0, 0), pane.size()));
}

TEST(VTextPane, BilderStehenInQuadratischenFeldernAmRechtenRand)
{
    const struct
    {
        // Heights 21 and 40 give the same slot side of 18, so the slots stop growing with the
        // pane; at height 15 they shrink to 13.
        int hoehe;
        QRect erstes;  // slot 0, rightmost
        // For slot 2 at side 18 this gives x = 100 - 54 - 2 + 7 - 1 = 50. The halves are integer
        // divisions: at side 13, (13 - 4) / 2 is 4, and x = 100 - 39 - 2 + 4 - 1 = 62.
        QRect drittes; // slot 2 (slot 1 holds a null image and stays empty)
    } faelle[] = {
        // s = 18: x = 100 - 18 (i + 1) - i + (18 - 4) / 2 - 1, y = (18 - 4) / 2 + 1
        {21, QRect(88, 8, 4, 4), QRect(50, 8, 4, 4)},
        {40, QRect(88, 8, 4, 4), QRect(50, 8, 4, 4)},
        // s = 13: x = 100 - 13 (i + 1) - i + (13 - 4) / 2 - 1, y = (13 - 4) / 2 + 1
        {15, QRect(90, 5, 4, 4), QRect(62, 5, 4, 4)},
    };
    for (const auto &fall : faelle) {
        VTextPane pane;
        pane.resize(100, fall.hoehe);
        // The null image keeps its place in the list; if it were skipped, the green picture would
        // move up into slot 1.
        pane.setIcons({bildchen(ROT, 4, 4), QImage(), bildchen(GRUEN, 4, 4)});
        const QImage bild = pane.grab().toImage();
        EXPECT_EQ(flaecheVon(bild, ROT), fall.erstes) << fall.hoehe;
        EXPECT_EQ(flaecheVon(bild, GRUEN), fall.drittes) << fall.hoehe;
    }
}

TEST(VTextPane, DasTortendiagrammFuelltVonZwoelfUhrGegenDenUhrzeigersinn)
{
    // The box is (84, 4) to (94, 14) in a pane 100 wide; its centre (89, 9).
    const QPoint viertel[] = {{86, 6}, {86, 12}, {92, 12}, {92, 6}}; // counter-clockwise from twelve o'clock
    const struct
    {
        // The value -1 stands for no pie at all, so even the outline is missing then.
        int prozent;
        int gefuellteViertel;
    } faelle[] = {{-1, 0}, {25, 1}, {50, 2}, {75, 3}, {100, 4}};
    for (const auto &fall : faelle) {
        VTextPane pane;
        pane.resize(100, 30);
        pane.setProzent(fall.prozent);
        const QImage bild = pane.grab().toImage();
        // At 50 percent the first two points, both on the left half, must be grey and the two on
        // the right must not.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bild.pixelColor(viertel[i]) == HELLGRAU, i < fall.gefuellteViertel)
                << fall.prozent << "%, quarter " << i;
        EXPECT_EQ(bild.pixelColor(89, 4) == HELLGRAU, fall.prozent != -1) << "the outline, " << fall.prozent;
    }
}

TEST(VTextPane, NurDerDritteKlickEinerFolgeOeffnetDieTexthilfe)
{
    auto hilfe = std::make_shared<eingabehilfen::EingabeHilfeText>(QStringList{QStringLiteral("Eiche")});
    VTextPane pane(true, nullptr, hilfe);
    pane.resize(120, 30);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));

    kardolin_test::klickfolge(*pane.viewport(), {5, 5}, 2, 1000);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a double click";

    kardolin_test::klickfolge(*pane.viewport(), {5, 5}, 3, 5000);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The menu opens at the lower left corner of the pane, regardless of where the click fell.
    EXPECT_EQ(menu->pos(), pane.mapToGlobal(QPoint(0, pane.height())));
    menu->actions().first()->trigger();
    EXPECT_EQ(pane.getText(), QStringLiteral("Eiche"));
    // Triggering an action from code does not close its menu, so it is closed by hand before the
    // next series.
    menu->close();
    QApplication::processEvents();

    // A fourth click of the same series (count 4) opens nothing.
    kardolin_test::klickfolge(*pane.viewport(), {5, 5}, 3, 9000);
    // The popup from the third click has to go first, or the check after the fourth would find it.
    QApplication::activePopupWidget()->close();
    // Qt delivers every second press of a quick series as a double-click event, so the fourth
    // arrives in that form. Its stamp of 9300 follows closely on the series begun at 9000.
    QMouseEvent vierter(QEvent::MouseButtonDblClick, QPointF(5, 5), pane.viewport()->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    vierter.setTimestamp(9300);
    QApplication::sendEvent(pane.viewport(), &vierter);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(5, 5), pane.viewport()->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    los.setTimestamp(9320);
    // The release is sent as well, so a help that opened on either half of the click would be
    // noticed.
    QApplication::sendEvent(pane.viewport(), &los);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    VTextPane ohneHilfe(true, nullptr, nullptr);
    ohneHilfe.show();
    // The third click must also cope with a pane that has no help.
    kardolin_test::klickfolge(*ohneHilfe.viewport(), {5, 5}, 3, 20000);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(VTextPane, EineAndereHilfeZeigtIhrPanelImDialogAmZeiger)
{
    auto hilfe = std::make_shared<kardolin_test::PanelHilfe>();
    VTextPane pane(true, nullptr, hilfe);
    pane.resize(120, 30);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    kardolin_test::klickfolge(*pane.viewport(), {5, 5}, 3, 1000);

    QDialog *dialog = offenerDialog(QStringLiteral("Eingabehilfe"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(hilfe->feld, &pane);
    EXPECT_EQ(hilfe->dialog, dialog);
    // Without a parent the dialog is not destroyed along with the pane, so it needs its own way to
    // end, which is checked below.
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_FALSE(dialog->isModal());
    auto *panel = dialog->findChild<QLabel *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->contentsMargins(), QMargins(5, 5, 5, 5));
    const QPoint zeiger = pane.viewport()->mapToGlobal(QPoint(5, 5));
    // The dialog starts 10 pixels above and to the left of the pointer, so the pointer is already
    // over it when it appears.
    EXPECT_EQ(dialog->pos(), zeiger - QPoint(10, 10));

    // It ends as soon as another window becomes the active one.
    QPointer<QDialog> beobachtet(dialog);
    pane.activateWindow();
    QApplication::setActiveWindow(&pane);
    QApplication::processEvents();
    // processEvents() does not carry out a deleteLater() requested at this loop level, so the
    // deferred deletions are delivered explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(beobachtet.isNull());
}
