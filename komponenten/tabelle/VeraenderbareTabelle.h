// The editable table of the kit: a multi-line table with its tool bar, context menu, row moving, font zoom and empty-table hint.
#pragma once

#include "komponenten/tabelle/MehrzeiligeTabelle.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QAbstractScrollArea;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;

namespace eingabehilfen {
class EingabeHilfe;
}

namespace komponenten {
class BorderLayoutPanel;
class VButton;
class VToolbar;
} // namespace komponenten

namespace komponenten::tabelle {

// What the table offers is decided by its model's hooks (TabellenModell):
// - the tool bar above the table, by the bit mask showButtons(): add and delete,
//   move up and down, PDF, print (in this order), then getToolbarActions(), with
//   the overflow button at its right; no tool bar when there is nothing to show;
// - a right click on a cell selects its row and opens "davor einfügen",
//   "danach einfügen", "löschen" (unless contextAddingEnabled() says no);
// - under the table the zoom bar (larger, normal, smaller text in steps of a
//   tenth, six each way) or, exactly while the model has no rows, the hint
//   "Keine Tabellendaten vorhanden." (unless hinweisLeertabelleAnzeigen() says no);
//   the choice is made on every change notice of the model;
// - while a cell is being edited, Tab stores it and edits the next cell (after
//   the last cell of the last row in a new row), Shift+Tab the cell before;
//   Enter stores it and selects the cell below, except in a multi-line column,
//   where Ctrl+Enter does that and Enter breaks the line;
// - without an open cell, Tab and Shift+Tab select the next or the previous
//   cell in the same way (Tab from the last cell of the last row in a new row),
//   counted from the selected cell the user sees (gesehenerAnfang), the first
//   cell when none is selected; in a table without rows they move the keyboard
//   on to the next or the previous control;
// - Ctrl+Tab and Ctrl+Shift+Tab switch the tabs of a tab widget that holds the
//   table (the main window's); elsewhere (a dialog) they store an open cell
//   and move the keyboard on to the next or the previous control;
// - a click on a push button beside the table (rows, zoom, PDF, print, the
//   tool bar's overflow button) leaves the keyboard with the table, an open
//   cell stored first, so that the next keys go to the selected cell; such a
//   button reached by Tab keeps the keyboard when Space presses it, so that
//   the next Space presses it again; none of them takes Return;
// - Enter or Space on a button-styled cell that the user sees selected presses
//   it, as a left click does.
//
// What the user sets off here and what the model then does runs as a command
// of the user (gemarkor::Befehl): the tool-bar buttons, the menus, the clicks,
// Tab and the selection's notice to the model.
//
// Views show getPanel(), never the bare table. The panel holds the table as a Qt
// child: deleting the panel deletes the table. The model belongs to the caller
// and must outlive the table; the table registers itself with the model's
// setTable and unregisters when it is deleted.
class VeraenderbareTabelle : public MehrzeiligeTabelle
{
    Q_OBJECT

public:
    static constexpr int BUTTONS_ADD_AND_DELETE = 1;
    static constexpr int BUTTON_EDIT = 2; // no button answers to it
    static constexpr int BUTTONS_SORT = 4;
    static constexpr int BUTTON_PDF = 8;
    static constexpr int BUTTON_PRINT = 16;

    // The zoom steps reach from -MAX_SCHRITTE to +MAX_SCHRITTE, a tenth of the base size each.
    static constexpr int MAX_SCHRITTE = 6;

    // The text of the empty-table hint, as the label shows it.
    static const QString LEERTABELLE_HINWEIS;

    explicit VeraenderbareTabelle(TabellenModell *model);
    ~VeraenderbareTabelle() override;

    QWidget *getPanel() const;
    VToolbar *getToolbar() const;
    // The table is its own scroll area.
    QAbstractScrollArea *getScrollleiste();
    VButton *getButtonAdd() const;
    VButton *getButtonDelete() const;

    // Append a component to the tool bar (a VButton becomes 35 x 35 pixels; the
    // second keeps the component's size) or to the zoom bar. A table built
    // without a tool bar gets it above the table then.
    void addComponentToToolbar(QWidget *component);
    void addComponentInOriginalSizeToToolbar(QWidget *component);
    void addComponentToToolbarSouth(QWidget *component);

    // Ends a running edit; its text goes to the model.
    void stopEditing();
    // The model's change notice.
    void onDeleted();
    // The change notice, which also chooses between zoom bar and hint. (QWidget's
    // own update() requests a repaint, so the refresh has a name of its own.)
    virtual void aktualisiere();

    // Deletes the selected rows from the last to the first, then sends one change
    // notice and clears the selection. A deleteRow that throws is logged (not
    // shown); the rows after it stay and no change notice follows.
    void deleteActiveRow();

    // Opens the context menu of the row at the event's position (right button only).
    void onRightKlick(int row, int column, QMouseEvent *ereignis);

    // Font zoom: one step larger, smaller, or back to the base size.
    void schriftGroesser();
    void schriftKleiner();
    void defaultSchriftgroesse();

    bool tastaturVerarbeitungImEditor(QKeyEvent *ereignis) override;

    // Shows a cell's input help that is not a text help in its dialog at the
    // pointer (global), for `feld`, the field of the running edit or none. The
    // editing goes on while the dialog is open; when the dialog ends, what the
    // help entered is stored, and an editor left empty ends without storing, so
    // that the cell keeps its text. The middle click and the input-help listener
    // on the editor's field both come here.
    QDialog *zeigeHilfedialog(std::shared_ptr<eingabehilfen::EingabeHilfe> hilfe, text::HTMLTextFeld *feld,
                              QPoint zeiger);

public slots:
    // The observer notification: refreshes the table through aktualisiere().
    virtual void aktualisiere(QObject *observable, const QVariant &argument);

protected:
    void tableChanged() override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    bool eventFilter(QObject *beobachtet, QEvent *ereignis) override;

private:
    // The tool-bar buttons' work, each silent when the selection does not allow it.
    void zeileHinzufuegen();
    void zeileHoch();
    void zeileRunter();

    void createGUI();
    // Puts the tool bar, with its overflow button, into the panel above the table.
    void platziereToolbar();
    void gestalte();
    void createToolbar();
    void createAddAndDeleteButtons();
    void createSortButtons();
    void createPDFButton();
    void createPrintButton();
    void createModellButton(const QIcon &icon, const QString &tooltip, void (TabellenModell::*auftrag)());
    void createPanelSouth();
    void addSelectionListeners();
    void checkLeertabelle();
    void updateSchriftgroesse();
    void zeilenauswahlGeaendert();
    void waehleZeile(int row);
    void setzeAuswahlInZeile(int row, const QList<int> &columns);
    // The input help of the cell (middle click): a text help's popup under the
    // cell, any other help's panel in a dialog at the pointer, on the screen
    // that shows the table (zeigeHilfedialog). Such a help fills the cell's own
    // editor, prepared for the cell with an empty text (none when the cell
    // cannot be edited).
    void zeigeEingabeHilfe(int row, int column, const QMouseEvent &ereignis);
    // A left click on the cell, or a press of a button cell from the keyboard
    // (no event then): the model shows the row and hears of the click.
    void klicke(int row, int column, QMouseEvent *ereignis);
    text::HTMLTextFeld *bereiteEditorFuerHilfeVor(int row, int column);
    // The cell that Tab (vorwaerts) or Shift+Tab leads to from (row, column),
    // in the order the cells are shown: after the last cell of the last row the
    // first cell of a row that the model adds; before the first cell, the cell
    // itself.
    QModelIndex tabZiel(int row, int column, bool vorwaerts);
    // Whether a tab widget holds the table: Ctrl+Tab is then its key.
    bool liegtInReitern() const;
    // Tab (vorwaerts) or Shift+Tab: from the open cell, which is stored and
    // whose next cell opens with its text selected, or from gesehenerAnfang(),
    // whose next cell is selected; the first cell when there is neither.
    void tab(bool vorwaerts);
    // Starts editing the cell that a new row or Tab leads to, its text selected:
    // what is typed replaces it, as a key typed into a selected cell does (a
    // reading's "0" and then "-3" is -3, not the refused "0-3").
    void bearbeiteZumUeberschreiben(int row, int column);
    // A push button beside the table (rows, zoom, PDF, print): it runs
    // `arbeit` as a command and leaves the keyboard as gibTastaturZurueck says.
    VButton *knopf(const QIcon &icon, const QString &tipp, std::function<void()> arbeit);
    // A mouse click on the button gives the keyboard to the table, also when
    // the button held it, storing an open cell before the button acts; pressed
    // from the keyboard (reached by Tab) the button keeps it. It answers no
    // Return, also in a dialog.
    void gibTastaturZurueck(QPushButton &knopf);
    VButton *zoomKnopf(const QIcon &icon, const QString &tipp, void (VeraenderbareTabelle::*arbeit)());

    BorderLayoutPanel *panel;
    // Above the table: the tool bar with its overflow button, once it has content.
    BorderLayoutPanel *panelNorth;
    VToolbar *toolbar;
    bool toolbarPlatziert = false;
    VButton *buttonAdd = nullptr;
    VButton *buttonDelete = nullptr;
    VButton *buttonUp;
    VButton *buttonDown;
    BorderLayoutPanel *panelGesamt;
    // Only when the model asks for it: the table at its left, empty room at its right.
    QSplitter *teiler = nullptr;
    BorderLayoutPanel *panelSouth;
    VToolbar *toolbarSouth;
    QLabel *labelTabelleLeer;
    // What the strip under the table shows: the zoom bar or the hint.
    QWidget *suedInhalt = nullptr;
    int schriftgroesse = 0; // the zoom step
    // The cell under the last mouse press: a release on the same cell is a click.
    int gedrueckteZeile = -1;
    int gedrueckteSpalte = -1;
    // The rows selected at the last selection notice.
    QList<int> ausgewaehlteZeilen;
};

} // namespace komponenten::tabelle
