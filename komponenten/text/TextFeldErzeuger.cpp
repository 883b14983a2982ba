// Equips a text pane with a context menu on a triple press and a formula highlighter, and converts a pane's simple HTML into typesetting markup.
#include "komponenten/text/TextFeldErzeuger.h"

#include "komponenten/Klickfilter.h"
#include "komponenten/text/Formatmenue.h"

#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace komponenten::text {

namespace {

// What the converter turns into markup of its own (steps 3 and 4).
struct Ersetzung
{
    QStringView von;
    QStringView nach;
};
constexpr Ersetzung MARKUP[] = {
    {u"<i>", u"\\textit{"}, {u"<b>", u"\\textbf{"}, {u"<u>", u"\\underline{"}, {u"</u>", u"}"},
    {u"</b>", u"}"},        {u"</i>", u"}"},        {u"\n", u"\\linebreak "},
};

// Step 5: the character of a numeric reference "&#192;" to "&#255;" at the start
// of `rest`, except the multiplication and the division sign.
std::optional<QChar> zeichenreferenz(QStringView rest)
{
    if (rest.size() < 6 || !rest.startsWith(u"&#") || rest.at(5) != u';')
        return std::nullopt;
    int code = 0;
    for (const QChar ziffer : rest.mid(2, 3)) {
        if (ziffer < u'0' || ziffer > u'9')
            return std::nullopt;
        code = 10 * code + (ziffer.unicode() - u'0');
    }
    if (code < 192 || code > 255 || code == 215 || code == 247)
        return std::nullopt;
    return QChar(code);
}

// A character of the user's text as the markup must write it.
void haengeEscapedAn(QString &ergebnis, QChar zeichen)
{
    switch (zeichen.unicode()) {
    case u'\\':
        ergebnis += u"\\textbackslash{}";
        break;
    case u'~':
        ergebnis += u"\\textasciitilde{}";
        break;
    case u'^':
        ergebnis += u"\\textasciicircum{}";
        break;
    case u'{':
    case u'}':
    case u'%':
    case u'#':
    case u'$':
    case u'&':
    case u'_':
        ergebnis += u'\\';
        ergebnis += zeichen;
        break;
    default:
        ergebnis += zeichen;
    }
}

} // namespace

void TextFeldErzeuger::createContextMenu(QTextEdit &pane)
{
    auto *menu = new QMenu(&pane);
    fuelleFormatmenue(*menu, pane);
    QWidget *flaeche = pane.viewport();
    QObject::connect(new Klickfilter(*flaeche), &Klickfilter::gedrueckt, menu,
                     [menu, flaeche](const QMouseEvent &ereignis, int anzahl) {
                         if (anzahl == 3)
                             menu->popup(flaeche->mapToGlobal(ereignis.position().toPoint()));
                     });
}

void TextFeldErzeuger::addFormelActionListener(QTextEdit &pane)
{
    new FormelHighlighter(*pane.document(), FormelHighlighter::Art::WieAnfangszeichen);
}

// Steps 3 to 5 and the escaping happen in one pass from the left, so that the
// markup they produce is never escaped and a reference that becomes a
// character is never read as the user's "&" and "#". Since no step's output
// can form or break up another step's pattern, this is the same as running
// the steps one after the other.
QString TextFeldErzeuger::getLatexStringFromHTML(const QString &text)
{
    QString html = text;
    for (const QStringView tag : {u"<html>", u"</html>", u"<head>", u"</head>", u"<body>", u"</body>"})
        html.remove(tag.toString());
    qsizetype anfang = 0;
    qsizetype ende = html.size();
    while (anfang < ende && html.at(anfang).unicode() <= 32)
        ++anfang;
    while (ende > anfang && html.at(ende - 1).unicode() <= 32)
        --ende;

    QString ergebnis;
    ergebnis.reserve(ende - anfang);
    for (qsizetype i = anfang; i < ende;) {
        const QStringView rest = QStringView(html).mid(i, ende - i);
        const auto markup = std::find_if(std::begin(MARKUP), std::end(MARKUP),
                                         [rest](const Ersetzung &e) { return rest.startsWith(e.von); });
        if (markup != std::end(MARKUP)) {
            ergebnis += markup->nach;
            i += markup->von.size();
        } else if (const std::optional<QChar> zeichen = zeichenreferenz(rest)) {
            ergebnis += *zeichen;
            i += 6;
        } else {
            haengeEscapedAn(ergebnis, html.at(i));
            ++i;
        }
    }
    return ergebnis;
}

} // namespace komponenten::text
