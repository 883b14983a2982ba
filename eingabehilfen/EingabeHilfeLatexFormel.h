// The formula palette: buttons that insert snippets of typesetting markup into a text pane.
#pragma once

#include "eingabehilfen/EingabeHilfe.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTextEdit>

#include <memory>

namespace eingabehilfen {

// One instance serves the whole program (getLatexFormelPicker). Pressing a
// button inserts its snippet and a blank at the caret of the text pane of the
// latest getPanel call and closes that call's dialog.
class EingabeHilfeLatexFormel : public EingabeHilfe
{
public:
    // The 31 snippets, in the palette's order.
    static const QStringList &latexFormatButtons();
    // The palette's grid: rows = n / c with c = ceil(sqrt(n / 0.61804694)) in
    // single precision, and as many columns as the rows need for all n buttons.
    static int zeilen();
    static int spalten();

    static std::shared_ptr<EingabeHilfeLatexFormel> getLatexFormelPicker();

    // A new palette panel, owned by the caller (the dialog that shows it).
    // From now on the buttons of every palette act on `textKomponente` and
    // close `dialog`.
    QWidget *getPanel(QTextEdit *textKomponente, QDialog *dialog) override;

private:
    EingabeHilfeLatexFormel() = default;

    // A button was pressed: its tool tip is the snippet.
    void latexFormatButtonGedrueckt(const QString &snippet);

    QPointer<QTextEdit> t;
    QPointer<QDialog> parentDialog;
};

} // namespace eingabehilfen
