// How the kit shows an input help: its popup menu under a field or a cell, or its panel in a dialog of its own.
#pragma once

#include "lokalisationsschicht/Rahmen.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QDialog;
class QMenu;
class QTextEdit;
class QWidget;

namespace eingabehilfen {

class EingabeHilfe;

// Only static members. Whatever shows a help keeps the help alive for as long
// as it exists. Dialogs have no owner, are not modal, delete themselves when
// they close and close as soon as they stop being the active window.
class EingabeHilfeFenster
{
public:
    EingabeHilfeFenster() = delete;

    // The frame of a help's popup and panel: a 2-pixel line in Style::BLAU
    // around 2 pixels of room.
    static const lokalisationsschicht::Rahmen &RAHMEN();

    // Frames `popup`, makes `besitzer` its parent and shows it with its top-left
    // corner at `ort` (global). It deletes itself when it closes. No popup: nothing.
    static QMenu *zeigePopup(std::unique_ptr<QMenu> popup, std::shared_ptr<EingabeHilfe> hilfe,
                             QWidget &besitzer, QPoint ort);

    // The help of a table cell: a dialog without decorations, titled
    // "Pultaris-Eingabehilfe" with the pen picture as its window icon, holding
    // the framed panel that the help makes for `feld` (none: no panel), at its
    // preferred size, centred on the pointer `zeiger` as far as the screen's
    // right and lower edges allow. Shown.
    static QDialog *zeigeZellendialog(std::shared_ptr<EingabeHilfe> hilfe, QTextEdit *feld, QPoint zeiger,
                                      const QRect &bildschirm);

    // The help of a text pane: a decorated dialog titled "Eingabehilfe" whose
    // framed content holds the panel that the help makes for `feld` with 5
    // pixels of room around it, at its preferred size, with its top-left corner
    // 10 pixels above and left of the pointer as far as the screen's right and
    // lower edges allow. Shown and given the focus.
    static QDialog *zeigeFelddialog(std::shared_ptr<EingabeHilfe> hilfe, QTextEdit *feld, QPoint zeiger,
                                    const QRect &bildschirm);

    // Where a dialog of size `groesse` goes for the pointer `zeiger` (all in
    // global coordinates): (min(x, right edge - width) - abzug.width(),
    // min(y, lower edge - height) - abzug.height()).
    static QPoint position(QPoint zeiger, QSize groesse, const QRect &bildschirm, QSize abzug);
};

} // namespace eingabehilfen
