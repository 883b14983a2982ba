// The text input help: a fixed list of texts offered in a popup menu.
#pragma once

#include "eingabehilfen/EingabeHilfe.h"

#include <QStringList>

#include <functional>
#include <memory>

class QMenu;

namespace komponenten::tabelle {
class VeraenderbareTabelle;
}

namespace eingabehilfen {

// The editable table recognises this kind of help and shows its popup under the
// cell; every other help is shown as a panel in a dialog.
class EingabeHilfeText : public EingabeHilfe
{
public:
    // Sorts the caller's `texte` in place into the natural order of texts (code
    // value by code value, so upper case before lower case) and offers them in
    // that order.
    explicit EingabeHilfeText(QStringList &texte);
    explicit EingabeHilfeText(QStringList &&texte);

    // None: this help works through popups only.
    QWidget *getPanel(QTextEdit *textKomponente, QDialog *dialog) override;

    // A new popup with one entry per text, labelled with it; choosing an entry
    // replaces the whole text of `textKomponente` (nothing when it is none or gone).
    virtual std::unique_ptr<QMenu> getPopup(QTextEdit *textKomponente);
    // The same popup for the cell (row, column) of `tabelle` (display indices):
    // choosing an entry hands its text to the cell as the table's setData does
    // (nothing when the table is none or gone). Each popup keeps its own cell.
    virtual std::unique_ptr<QMenu> getPopup(komponenten::tabelle::VeraenderbareTabelle *tabelle, int row,
                                            int column);

private:
    std::unique_ptr<QMenu> popup(const std::function<void(const QString &)> &waehle) const;

    QStringList texte;
};

} // namespace eingabehilfen
