// The text field factory: the context menu on a triple press, the formula highlighter and the conversion into typesetting markup.
#include "komponenten/text/TextFeldErzeuger.h"

#include "komponenten/Klickfolge.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

using komponenten::text::TextFeldErzeuger;

namespace {

QTextCharFormat formatBei(QTextEdit &pane, int position)
{
    QTextCursor cursor(pane.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

QString blaueZeichen(QTextEdit &pane)
{
    QString ergebnis;
    const QString text = pane.toPlainText();
    for (int i = 0; i < text.size(); ++i)
        ergebnis += formatBei(pane, i).foreground().color() == TextFeldErzeuger::FORMEL_COLOR ? text.at(i) : u'.';
    return ergebnis;
}

void setzeFett(QTextEdit &pane, int von, int bis)
{
    QTextCursor bereich(pane.document());
    bereich.setPosition(von);
    bereich.setPosition(bis, QTextCursor::KeepAnchor);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    bereich.mergeCharFormat(fett);
}

} // namespace

TEST(TextFeldErzeuger, UmwandlungInSatzauszeichnung)
{
    const struct
    {
        const char16_t *html;
        const char16_t *markup;
    } faelle[] = {
        {u"", u""},
        {u"<html><body><b>x</b>\n<i>y</i></body></html>", u"\\textbf{x}\\linebreak \\textit{y}"},
        // White space between the lines of the HTML stays; only that around the whole is cut.
        {u"<html>\n  <head>\n\n  </head>\n  <body>\n    <u>x</u>\n    y\n  </body>\n</html>\n",
         u"\\underline{x}\\linebreak     y"},
        {u"\t\u0001 x \u001f", u"x"},
        {u"\u00a0x", u"\u00a0x"},
        // The references of À to ÿ become characters, except × and ÷; others stay.
        {u"&#228;&#192;&#255;", u"äÀÿ"},
        {u"&#215;&#247;&#160;&#191;&#256;&#0228;", u"&#215;&#247;&#160;&#191;&#256;&#0228;"},
        // Exact, case-sensitive matching: other tags and named entities stay as text.
        {u"<B>x</B><p>y</p>", u"<B>x</B><p>y</p>"},
        {u"a &amp; b", u"a &amp; b"},
        {u"<<html>b>x</b>", u"\\textbf{x}"},
        // The user's characters are not escaped: formulas and commands pass through.
        {u"$\\frac{a}{b}$", u"$\\frac{a}{b}$"},
        {u"<i>Fl&#228;che</i> $\\pi r^2$ mit $a_n \\in \\mathbb{N}$",
         u"\\textit{Fläche} $\\pi r^2$ mit $a_n \\in \\mathbb{N}$"},
        {u"50% von 5 & #1 ~ {x} \\\\", u"50% von 5 & #1 ~ {x} \\\\"},
    };
    for (const auto &fall : faelle) {
        const QString html = QString::fromUtf16(fall.html);
        EXPECT_EQ(TextFeldErzeuger::getLatexStringFromHTML(html), QString::fromUtf16(fall.markup))
            << html.toStdString();
    }
}

TEST(TextFeldErzeuger, FormelnNehmenDasAussehenIhresDollarzeichensAn)
{
    EXPECT_EQ(TextFeldErzeuger::FORMEL_COLOR, QColor(0, 0, 255));
    QTextEdit pane;
    TextFeldErzeuger::addFormelActionListener(pane);
    pane.setPlainText(QStringLiteral("a $x$ b $y"));
    QApplication::processEvents();
    EXPECT_EQ(blaueZeichen(pane), QStringLiteral("..$x$....."));

    // Bold inside the formula is lost on the next change anywhere; an attribute
    // change alone changes nothing.
    setzeFett(pane, 3, 4);
    QApplication::processEvents();
    EXPECT_EQ(formatBei(pane, 3).fontWeight(), QFont::Bold);
    QTextCursor ende(pane.document());
    ende.movePosition(QTextCursor::End);
    ende.insertText(QStringLiteral("z"));
    QApplication::processEvents();
    EXPECT_EQ(formatBei(pane, 3).fontWeight(), QFont::Normal);
    EXPECT_EQ(blaueZeichen(pane), QStringLiteral("..$x$......"));

    // A bold opening sign makes the whole formula bold.
    QTextEdit fett;
    TextFeldErzeuger::addFormelActionListener(fett);
    fett.setPlainText(QStringLiteral("$x$"));
    setzeFett(fett, 0, 1);
    fett.textCursor().insertText(QStringLiteral(" "));
    QApplication::processEvents();
    EXPECT_EQ(formatBei(fett, 2).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatBei(fett, 2).foreground().color(), TextFeldErzeuger::FORMEL_COLOR);
}

TEST(TextFeldErzeuger, DasKontextmenueKommtBeimDrittenDruck)
{
    QTextEdit pane;
    pane.resize(200, 100);
    TextFeldErzeuger::createContextMenu(pane);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    auto *menu = pane.findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    QStringList eintraege;
    for (const QAction *eintrag : menu->actions())
        eintraege << (eintrag->isSeparator() ? QStringLiteral("-") : eintrag->text());
    EXPECT_EQ(eintraege, (QStringList{QStringLiteral("fett"), QStringLiteral("kursiv"), QStringLiteral("unterstrichen"),
                                      QStringLiteral("-"), QStringLiteral("ausschneiden"), QStringLiteral("kopieren"),
                                      QStringLiteral("einfügen")}));
    EXPECT_TRUE(menu->actions().at(0)->font().bold());

    kardolin_test::klickfolge(*pane.viewport(), {20, 10}, 2, 1000);
    EXPECT_FALSE(menu->isVisible()) << "a double click";
    kardolin_test::klickfolge(*pane.viewport(), {20, 10}, 3, 5000);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), pane.viewport()->mapToGlobal(QPoint(20, 10)));
    menu->close();
    // The fourth press of the series.
    QMouseEvent vierter(QEvent::MouseButtonDblClick, QPointF(20, 10), pane.viewport()->mapToGlobal(QPointF(20, 10)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    vierter.setTimestamp(5300);
    QApplication::sendEvent(pane.viewport(), &vierter);
    EXPECT_FALSE(menu->isVisible());

    // The entries act on the pane.
    pane.setPlainText(QStringLiteral("Haus"));
    pane.selectAll();
    menu->actions().at(0)->trigger();
    EXPECT_EQ(formatBei(pane, 1).fontWeight(), QFont::Bold);
    menu->actions().at(0)->trigger();
    EXPECT_EQ(formatBei(pane, 1).fontWeight(), QFont::Normal);
}
