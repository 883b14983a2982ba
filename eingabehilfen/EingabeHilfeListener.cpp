// Opens the input help of one table cell on a triple click in an editor pane.
#include "eingabehilfen/EingabeHilfeListener.h"

#include "eingabehilfen/EingabeHilfeFenster.h"
#include "eingabehilfen/EingabeHilfeText.h"
#include "komponenten/Klickfilter.h"
#include "komponenten/tabelle/TabellenModell.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "komponenten/text/HTMLTextFeld.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTextEdit>

namespace eingabehilfen {

EingabeHilfeListener::EingabeHilfeListener(komponenten::tabelle::VeraenderbareTabelle *uTable, int row, int col,
                                           QObject *parent)
    : QObject(parent), uTable(uTable), col(col), row(row)
{
}

void EingabeHilfeListener::beobachte(QWidget &quelle)
{
    auto *flaeche = qobject_cast<QAbstractScrollArea *>(&quelle);
    auto *filter = new komponenten::Klickfilter(flaeche != nullptr ? *flaeche->viewport() : quelle);
    // With the listener as context the connection ends when either the filter or the listener is
    // destroyed. The pane is captured weakly, as it may go before them.
    connect(filter, &komponenten::Klickfilter::geklickt, this,
            [this, quelle = QPointer<QWidget>(&quelle)](const QMouseEvent &ereignis, int anzahl) {
                if (quelle)
                    mouseClicked(quelle, ereignis, anzahl);
            });
}

void EingabeHilfeListener::mouseClicked(QWidget *quelle, const QMouseEvent &ereignis, int anzahl)
{
    auto *feld = qobject_cast<QTextEdit *>(quelle);
    // Exactly three: a fourth click in the same series does not open the help again. uTable turns
    // null by itself once the table is deleted.
    if (feld == nullptr || anzahl != 3 || uTable == nullptr)
        return;
    komponenten::tabelle::TabellenModell *modell = uTable->getErweitertesTabellenModell();
    if (modell == nullptr)
        return;
    std::shared_ptr<EingabeHilfe> hilfe = modell->getEingabeHilfe(row, col);
    if (!hilfe)
        return;
    // Text helps must be caught before the dialogs below, because their getPanel returns null and
    // a dialog would show an empty frame.
    if (auto *textHilfe = dynamic_cast<EingabeHilfeText *>(hilfe.get())) {
        // The order in which arguments are evaluated does not matter: moving hilfe only passes the
        // share to the parameter, so textHilfe still points to a living object. The point (0,
        // height) is the pane's lower left corner, where the menu's top-left corner goes.
        EingabeHilfeFenster::zeigePopup(textHilfe->getPopup(modell->getTable(), row, col), std::move(hilfe), *feld,
                                        feld->mapToGlobal(QPoint(0, feld->height())));
        return;
    }
    const QPoint zeiger = ereignis.globalPosition().toPoint();
    // The dialog takes the focus from the table's own cell editor, which would
    // end the edit before the help enters anything: the table keeps it going.
    if (feld == uTable->getEditorFeld()) {
        uTable->zeigeHilfedialog(std::move(hilfe), uTable->getEditorFeld(), zeiger);
        return;
    }
    // Any other pane gets the dialog directly. The limits are those of the screen the pane is on,
    // including areas the desktop reserves for itself.
    EingabeHilfeFenster::zeigeZellendialog(std::move(hilfe), feld, zeiger, feld->screen()->geometry());
}

} // namespace eingabehilfen
