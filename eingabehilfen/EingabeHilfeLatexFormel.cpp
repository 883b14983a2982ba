// The formula palette: buttons that insert snippets of typesetting markup into a text pane.
#include "eingabehilfen/EingabeHilfeLatexFormel.h"

#include "gemarkor/Befehl.h"
#include "komponenten/VButton.h"
#include "komponenten/text/HTMLTextFeld.h"

#include <QGridLayout>

#include <cmath>

namespace eingabehilfen {

const QStringList &EingabeHilfeLatexFormel::latexFormatButtons()
{
    // A snippet's index decides its cell in the grid, so reordering the list rearranges the
    // palette. Backslashes are doubled for C++: the four in the matrix entry yield two, the row
    // break of the markup.
    static const QStringList snippets = {
        QStringLiteral("\\textcolor{red}{A}"),
        QStringLiteral("\\textcolor{yellow}{A}"),
        QStringLiteral("\\textcolor{blue}{A}"),
        QStringLiteral("\\cdot"),
        QStringLiteral("\\div"),
        QStringLiteral("\\frac{a}{b}"),
        QStringLiteral("\\sqrt{a}"),
        QStringLiteral("\\sqrt[a]{b}"),
        QStringLiteral("a^b"),
        QStringLiteral("\\log_a(b)"),
        QStringLiteral("a_n"),
        QStringLiteral("\\int_a^b"),
        QStringLiteral("\\vec{a}"),
        QStringLiteral("\\begin{pmatrix}a\\\\ b\\end{pmatrix}"),
        QStringLiteral("\\overline{a}"),
        QStringLiteral("\\mathbb{N}"),
        QStringLiteral("\\mathbb{Z}"),
        QStringLiteral("\\mathbb{Q}"),
        QStringLiteral("\\mathbb{R}"),
        QStringLiteral("\\{a\\}"),
        QStringLiteral("\\in"),
        QStringLiteral("\\not\\in"),
        QStringLiteral("\\emptyset"),
        QStringLiteral("\\cap"),
        QStringLiteral("\\cup"),
        QStringLiteral("\\subset"),
        QStringLiteral("\\pi"),
        QStringLiteral("\\alpha"),
        QStringLiteral("\\beta"),
        QStringLiteral("\\gamma"),
        QStringLiteral("\\delta"),
    };
    return snippets;
}

int EingabeHilfeLatexFormel::zeilen()
{
    const auto n = static_cast<int>(latexFormatButtons().size());
    // The proportion of the golden section, as the palette has always computed it.
    const int c = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n) / 0.61804694f)));
    // For 31 snippets: 31 / 0.618 is about 50.2, its root about 7.1, so c is 8 and 31 / 8 gives 3
    // rows. The list needs at least two entries: with one, c would be 2, the rows 0, and spalten
    // would divide by zero.
    return n / c;
}

int EingabeHilfeLatexFormel::spalten()
{
    const auto n = static_cast<int>(latexFormatButtons().size());
    // Division rounded up, so that no snippet is left without a cell: (31 + 3 - 1) / 3 = 11
    // columns, which leaves the last 2 of 33 cells empty.
    return (n + zeilen() - 1) / zeilen();
}

std::shared_ptr<EingabeHilfeLatexFormel> EingabeHilfeLatexFormel::getLatexFormelPicker()
{
    // The constructor is private, which rules out std::make_shared; the static pointer keeps the
    // instance until the program ends.
    static const std::shared_ptr<EingabeHilfeLatexFormel> picker(new EingabeHilfeLatexFormel);
    return picker;
}

QWidget *EingabeHilfeLatexFormel::getPanel(QTextEdit *textKomponente, QDialog *dialog)
{
    // The targets live in the shared instance, not in the panel. A second call redirects the
    // buttons of a palette that is still open.
    t = textKomponente;
    parentDialog = dialog;
    auto *panel = new QWidget;
    auto *raster = new QGridLayout(panel);
    const int breite = spalten();
    for (int i = 0; i < latexFormatButtons().size(); ++i) {
        const QString &snippet = latexFormatButtons().at(i);
        auto *knopf = new komponenten::VButton(snippet);
        knopf->setToolTip(snippet);
        // With the panel as context the connection ends when the panel is deleted, even if the
        // button were to survive it.
        QObject::connect(knopf, &QPushButton::clicked, panel, gemarkor::Befehl::slot([this, knopf] {
                             // The snippet is read back from the tool tip at the click, so
                             // changing a button's tool tip changes what it inserts.
                             latexFormatButtonGedrueckt(knopf->toolTip());
                         }));
        // Filled row by row: with 11 columns, index 12 goes to row 1, column 1.
        raster->addWidget(knopf, i / breite, i % breite);
    }
    return panel;
}

void EingabeHilfeLatexFormel::latexFormatButtonGedrueckt(const QString &snippet)
{
    // The pointer clears itself when the pane is deleted. The press then has no effect, and the
    // dialog stays open too.
    if (!t)
        return;
    QString text = komponenten::text::HTMLTextFeld::textVon(*t->document());
    // The caret's document position serves as index into the string from textVon, so both must
    // count characters alike. It is read before setPlainText, which puts the caret back at the
    // start.
    text.insert(t->textCursor().position(), snippet + u' ');
    // The whole document is replaced, so character formats and the undo history are lost with each
    // insertion.
    t->setPlainText(text);
    // The dialogs that show helps delete themselves when they close.
    if (parentDialog)
        parentDialog->close();
}

} // namespace eingabehilfen
