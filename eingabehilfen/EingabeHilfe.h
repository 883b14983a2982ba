// An input help: ready values that a text field or a table cell offers to the user.
#pragma once

class QDialog;
class QTextEdit;
class QWidget;

namespace eingabehilfen {

class EingabeHilfe
{
public:
    EingabeHilfe() = default;
    EingabeHilfe(const EingabeHilfe &) = delete;
    EingabeHilfe &operator=(const EingabeHilfe &) = delete;
    virtual ~EingabeHilfe() = default;

    // The panel that this help shows inside `dialog` to fill `textKomponente`, or
    // none when the help works without a panel. The caller puts the panel into the
    // dialog, which then owns it.
    virtual QWidget *getPanel(QTextEdit *textKomponente, QDialog *dialog) = 0;
};

} // namespace eingabehilfen
