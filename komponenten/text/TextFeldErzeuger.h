// Equips a text pane with a context menu on a triple press and a formula highlighter, and converts a pane's simple HTML into typesetting markup.
#pragma once

#include "komponenten/text/FormelHighlighter.h"

#include <QColor>
#include <QString>

class QTextEdit;

namespace komponenten::text {

// Only static members; keeps nothing.
class TextFeldErzeuger
{
public:
    TextFeldErzeuger() = delete;

    static constexpr QColor FORMEL_COLOR = FormelHighlighter::FORMEL_COLOR;

    // The format menu (bold, italic, underline, cut, copy, paste), shown at the
    // pointer on the third press of a series in the pane; other presses do nothing.
    static void createContextMenu(QTextEdit &pane);

    // Colours the formulas of the pane's current document blue; each formula
    // takes the attributes of its opening dollar sign, so bold, italic or
    // underline inside it are lost on the next change of the text.
    static void addFormelActionListener(QTextEdit &pane);

    // The typesetting markup for the simple HTML of a pane, step by step:
    // 1. "<html>", "</html>", "<head>", "</head>", "<body>", "</body>" are removed;
    // 2. leading and trailing characters up to U+0020 are cut off;
    // 3. "<i>", "<b>", "<u>" become "\textit{", "\textbf{", "\underline{", and
    //    "</i>", "</b>", "</u>" become "}";
    // 4. each line feed becomes "\linebreak " (with its blank);
    // 5. "&#192;" to "&#255;", except "&#215;" and "&#247;", become their characters.
    // Matching is exact and case-sensitive. Everything else is left as the user
    // wrote it, unescaped: a formula such as "$\frac{a}{b}$" is markup of its own.
    static QString getLatexStringFromHTML(const QString &text);
};

} // namespace komponenten::text
