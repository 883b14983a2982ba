// The text input help: a fixed list of texts offered in a popup menu.
#pragma once

#include "eingabehilfen/EingabeHilfe.h"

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
    // This help works through popups only.
    QWidget *getPanel(QTextEdit *, QDialog *) override { return nullptr; }

    // A new popup with one entry per text; choosing an entry replaces the whole
    // text of `textKomponente` (nothing when it is none).
    virtual std::unique_ptr<QMenu> getPopup(QTextEdit *textKomponente) = 0;
    // The same popup for a table cell: choosing an entry hands its text to the
    // table's setValueAt for the cell of the help's latest getPopup call.
    virtual std::unique_ptr<QMenu> getPopup(komponenten::tabelle::VeraenderbareTabelle *tabelle,
                                            int row, int column) = 0;
};

} // namespace eingabehilfen
