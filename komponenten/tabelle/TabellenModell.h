// Base of every table model that the kit's editable table shows: the hooks the table calls, and the Qt item model it is.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QMouseEvent;
class QValidator;

namespace eingabehilfen {
class EingabeHilfe;
class EingabePruefer;
} // namespace eingabehilfen

namespace komponenten::tabelle {

class VeraenderbareTabelle;

// The whole contract between the kit and the views: the kit knows no model class
// of the views and reaches their data only through the hooks below. A view model
// overrides what it needs; every hook has a harmless default, except getColWidth.
//
// The model is at the same time the Qt item model of its table. The Qt overrides
// (rowCount, columnCount, data, headerData, flags, setData) are final and only
// translate the hooks, so that a Qt view and the kit see the same model:
//
//   rowCount / columnCount   getRowCount() / getColumnCount() (0 below a valid parent)
//   headerData(horizontal,   getColumnName(column); vertical headers and other roles
//     DisplayRole)             keep Qt's defaults
//   data(DisplayRole)        the text form of getValueAt ("" for none); a yes/no
//                            column (getColumnClass is bool) shows no text
//   data(EditRole)           the same text; in a yes/no column the bool itself
//   data(CheckStateRole)     only in a yes/no column: Checked when getValueAt is true
//   data(BackgroundRole)     a brush of getColor(row, column)
//   flags                    enabled and selectable; editable when isCellEditable,
//                            except in a yes/no column, which is user-checkable then,
//                            and in a button-styled cell, which is pressed, not typed
//                            into
//   setData(EditRole)        setValueAt(value, row, column); always answers true
//   setData(CheckStateRole)  in a yes/no column: setValueAt(bool, row, column)
//
// What the kit's table widget needs beyond that:
// - The change notice is fireTableDataChanged(): a model reset (modelAboutToBeReset,
//   modelReset), because the rows may have been added or removed. Qt's views drop
//   a running editor on a reset without committing it, which is the cancelled edit
//   a change notice means; they also clear the selection. setData emits no
//   dataChanged: the views' undoable edits send fireTableDataChanged themselves,
//   from inside setValueAt. A table that commits an edit through setData therefore
//   sees its model reset during the commit: read the editor's text, close the
//   editor, then call setValueAt (or setData) by hand.
// - Every other hook (icons, percent pie, cursor, button style, spell checking,
//   multi-line columns, tool-bar and menu hooks, row hooks) is called directly:
//   qobject_cast<TabellenModell *>(view->model()).
// - Row and column indices are the model's own, also in a table that shows its
//   rows sorted (isAutoSortable): such a table changes only where a row is shown.
class TabellenModell : public QAbstractTableModel
{
    Q_OBJECT

public:
    TabellenModell();
    ~TabellenModell() override;

    // --- data operations (the platform table calls them) ---
    virtual int getRowCount() const;                          // 0
    virtual int getColumnCount() const;                       // 0
    virtual QString getColumnName(int column) const;          // Qt's default header text
    // The class of the column's values: QString picks the text editor and renderer,
    // bool a check box. Default QString for every column.
    virtual QMetaType getColumnClass(int column) const;
    // The cell's value; an invalid QVariant is none and shows as an empty cell.
    virtual QVariant getValueAt(int row, int column) const;   // none
    virtual bool isCellEditable(int row, int column) const;   // false
    virtual void setValueAt(const QVariant &value, int row, int column); // nothing
    // The change notice after every change of the rows: rows 0 to the end, all
    // columns. The table cancels a running edit, redraws and measures all rows.
    virtual void fireTableDataChanged();

    // --- row hooks (tool bar, context menu, clicks, selection) ---
    virtual void insertAt(int row);
    virtual void deleteRow(int row);
    virtual void swap(int row1, int row2);
    virtual void up();                          // just before swap(r, r - 1)
    virtual void down();                        // just before swap(r, r + 1)
    virtual void show(int row);                 // a cell clicked or pressed; selection settled on one row
    // Every left click on a cell, and every press of a button-styled cell from the
    // keyboard (Enter or Space), for which the event is none.
    virtual void onKlick(int row, int column, QMouseEvent *ereignis);
    virtual void onSelectionChanged(bool rowSelected);

    // --- look of the table ---
    virtual int getColWidth(int column) const = 0;            // preferred width in pixels
    // Cell background: the button colour for button-styled cells, white otherwise.
    virtual QColor getColor(int row, int column) const;
    // A cell that looks and acts like a button: a click, Enter or Space presses it
    // (onKlick) and it is never edited as text. Default false.
    virtual bool isButtonStyled(int row, int column) const;
    // The hand cursor over button-styled cells; none elsewhere (the table's default).
    virtual std::optional<QCursor> getCursor(int row, int column) const;
    // Small pictures drawn at the right of the cell, the first rightmost; a null
    // image leaves its place empty. None (not an empty list) when the cell offers no
    // input help, otherwise the small pen image alone.
    virtual std::optional<QList<QImage>> getIcons(int row, int column) const;
    virtual int getProzentDiagramm(int row, int column) const; // -1: no pie
    virtual bool istMehrzeilig(int column) const;             // false
    // True: a click on a column header sorts the rows in the table. Default false.
    virtual bool isAutoSortable() const;
    virtual bool isHorizontalResizable() const;               // false
    virtual bool hinweisLeertabelleAnzeigen() const;          // true

    // --- tool bar and menus ---
    virtual int showButtons() const;                          // 0 (bit mask of the table)
    virtual QString getBezeichnungAkkusativ() const;          // "Objekt"
    virtual QIcon getImageAdd() const;
    virtual QIcon getImageDelete() const;
    virtual QIcon getImageEdit() const;
    // When not none the add button opens this menu instead of adding a row. The
    // menu belongs to the model.
    virtual QMenu *getAddPopupMenu() const;                   // none
    // Actions appended to the table's tool bar, and extra entries of its overflow
    // menu; they belong to the model. Default: empty.
    virtual QList<QAction *> getToolbarActions() const;
    virtual QList<QAction *> getMenuActions() const;
    virtual bool contextAddingEnabled() const;                // true
    virtual void showPDF();                                   // nothing
    virtual void print();                                     // prints the table
    virtual QString getPrintHeading() const;                  // "Tabelle"

    // --- editing help ---
    // The cell's input checker, a new one on every call, owned by the caller. The
    // kit does not ask for it; the views' setValueAt does. Default: none.
    virtual std::unique_ptr<eingabehilfen::EingabePruefer> getEingabePruefer(int row,
                                                                             int column) const;
    // The cell's input help (middle click); none by default. Also decides getIcons.
    virtual std::shared_ptr<eingabehilfen::EingabeHilfe> getEingabeHilfe(int row,
                                                                         int column) const;
    virtual bool spellCheckingEnabled(int row, int column) const; // false
    // The following belong to the contract, but nothing in the program asks them.
    virtual bool isSpellChecking(int row, int column) const;      // false
    virtual QValidator *getInputVerifier(int row, int column) const; // none
    virtual QString getLatexColDefinition(int column) const;      // ""
    virtual bool insertLatexFormeln(int row, int column) const;   // false
    virtual bool canCopyObject() const;                           // false
    // Tells the user that the rows of this table cannot be copied; the row is ignored.
    virtual void copy(int row);

    // --- link to the table ---
    // The editable table that shows this model (not owned); its constructor calls
    // setTable(itself). None until then.
    virtual void setTable(VeraenderbareTabelle *table);
    virtual VeraenderbareTabelle *getTable() const;
    // Discards a running edit and redraws: the change notice cancels the edit itself.
    virtual void redrawTable();

    // --- the Qt item model (translations of the hooks above) ---
    int rowCount(const QModelIndex &parent = QModelIndex()) const final;
    int columnCount(const QModelIndex &parent = QModelIndex()) const final;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const final;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const final;
    Qt::ItemFlags flags(const QModelIndex &index) const final;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) final;

private:
    bool istZelle(const QModelIndex &index) const;
    bool istJaNeinSpalte(int column) const;

    VeraenderbareTabelle *table = nullptr;
};

} // namespace komponenten::tabelle
