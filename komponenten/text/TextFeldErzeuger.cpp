// Equips a text pane with a context menu on a triple press and a formula highlighter, and converts a pane's simple HTML into typesetting markup.
#include "komponenten/text/TextFeldErzeuger.h"

#include "komponenten/Klickfilter.h"
#include "komponenten/text/Formatmenue.h"

#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>

namespace komponenten::text {

void TextFeldErzeuger::createContextMenu(QTextEdit &pane)
{
    auto *menu = new QMenu(&pane);
    fuelleFormatmenue(*menu, pane);
    // Mouse events of a scrolling pane go to its viewport, and their positions are in its
    // coordinates. So the filter watches the viewport, and mapToGlobal starts from it too.
    QWidget *flaeche = pane.viewport();
    // With the menu as the receiver, the connection ends when the menu is destroyed.
    QObject::connect(new Klickfilter(*flaeche), &Klickfilter::gedrueckt, menu,
                     [menu, flaeche](const QMouseEvent &ereignis, int anzahl) {
                         if (anzahl == 3)
                             menu->popup(flaeche->mapToGlobal(ereignis.position().toPoint()));
                     });
}

void TextFeldErzeuger::addFormelActionListener(QTextEdit &pane)
{
    // The highlighter belongs to the document, which deletes it. Text already there is first
    // coloured after the next change.
    new FormelHighlighter(*pane.document(), FormelHighlighter::Art::WieAnfangszeichen);
}

QString TextFeldErzeuger::getLatexStringFromHTML(const QString &text)
{
    QString ergebnis = text;
    // The tags go before the trimming, so that line feeds just inside them are cut off too and do
    // not turn into "\linebreak ".
    for (const QStringView tag : {u"<html>", u"</html>", u"<head>", u"</head>", u"<body>", u"</body>"})
        ergebnis.remove(tag.toString());
    qsizetype anfang = 0;
    qsizetype ende = ergebnis.size();
    while (anfang < ende && ergebnis.at(anfang).unicode() <= 32)
        ++anfang;
    // The lower bound stops text made up of blanks only at an empty result.
    while (ende > anfang && ergebnis.at(ende - 1).unicode() <= 32)
        --ende;
    ergebnis = ergebnis.mid(anfang, ende - anfang);
    ergebnis.replace(QStringLiteral("<i>"), QStringLiteral("\\textit{"))
        .replace(QStringLiteral("<b>"), QStringLiteral("\\textbf{"))
        .replace(QStringLiteral("<u>"), QStringLiteral("\\underline{"))
        .replace(QStringLiteral("</u>"), QStringLiteral("}"))
        .replace(QStringLiteral("</b>"), QStringLiteral("}"))
        .replace(QStringLiteral("</i>"), QStringLiteral("}"))
        .replace(u'\n', QStringLiteral("\\linebreak "));
    // For example, "&#228;" becomes "ä". The two codes left out are the multiplication and
    // division signs, the only non-letters in this range.
    for (char16_t code = 192; code <= 255; ++code) {
        if (code != 215 && code != 247)
            ergebnis.replace(QStringLiteral("&#%1;").arg(int(code)), QChar(code));
    }
    return ergebnis;
}

} // namespace komponenten::text
