// The kit's table widget whose text cells wrap over several lines and whose rows grow to fit them.
#pragma once

#include "komponenten/tabelle/TablePrintable.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QRawFont>
#include <QTableView>

#include <array>
#include <memory>
#include <optional>

class QKeyEvent;

namespace komponenten::text {
class HTMLTextFeld;
}

namespace komponenten::tabelle {

class MehrzeiligerZellenEditor;
class TabellenModell;

// Shows a TabellenModell. Every text cell is painted and edited through an
// HTMLTextFeld (MehrzeiligerZellenEditor), and every row is as tall as its tallest
// cell needs at the current column widths, as one hidden field measures it; no
// cell's height is kept between measurings. All rows are measured on every change
// notice of the model, on every resize of the table, while the user drags a column
// border, and when the text size changes; the edited row alone while its text is
// typed. A table that is not visible (not yet shown, or on a hidden tab) measures
// them once when it is next painted, or printed: until then its row heights are
// not up to date. Every time the table is shown it measures them at its first
// paint, since a model may change what it shows without a change notice (the
// computed coordinates, the closure errors). A cell shows at most the first
// MehrzeiligerZellenEditor::HOECHSTE_ZEICHENZAHL characters of its text.
//
// Behind each text cell lies its background: the model's colour, or the look's
// selection colour for a selected cell that is not being edited, the model's
// icons at the right and the model's percent pie. Cells of the column class
// VButton::KNOPF_KLASSE are painted by a button on the same colour; cells of
// other classes, such as a yes/no column, as Qt paints them. The grid is light
// grey.
//
// Editing starts on a double click or a typed key (F2 too). A typed key that
// starts it replaces the cell's text, as in a spreadsheet; a double click, F2 or
// the program opens the editor with the cursor after the text (the editable
// table's Tab and new rows select the text of the cell they open, so typing
// replaces it too). F2 and a typed key (Space too) open the cell the user sees
// selected, gesehenerAnfang(), which then becomes the current cell, never a
// cell that Qt made current on its own (as it does with the first cell when the
// table gets the focus); with nothing selected they open none, and Space
// selects none. The change notice of the model (its reset) cancels a running
// edit without storing the text, and keeps the current cell and the selection
// where they were, held to the rows and columns that are left, so that the
// next key goes on from there.
// A finished edit is committed by hand: read the field's text, close the
// editor, then hand the text to the model's setValueAt, whose change notice
// then resets a view that no longer holds an editor. DELETE empties the
// selected cells through setValueAt(""), row by row, except yes/no cells. The
// commit, DELETE and a check box's click or Space run as commands of the user
// (gemarkor::Befehl): a model that fails there is logged and told, and the
// table goes on.
//
// A model whose isAutoSortable() says yes has its rows sorted by the table: a
// click on a column header orders them by that column, ascending, the next one
// descending, and they stay in that order after every change notice. Only the
// rows' places on the screen follow the order: every index of the table (rows
// and columns, of cells, selections, edits, hooks and row heights) is the
// model's. Columns cannot be moved. The model belongs to the caller and must
// outlive the table.
class MehrzeiligeTabelle : public QTableView
{
    Q_OBJECT

public:
    // The text size that means "none set": the fields keep their own font.
    static constexpr float KEINE_SCHRIFTGROESSE = -1.0f;
    static constexpr int MINDESTHOEHE = 14;

    explicit MehrzeiligeTabelle(TabellenModell *model, QWidget *parent = nullptr);
    ~MehrzeiligeTabelle() override;

    // The model as a TabellenModell; none once it is gone.
    TabellenModell *getErweitertesTabellenModell() const;

    float getSchriftGroesse() const;
    // Sets the point size of every cell's text and measures all rows again.
    void setSchriftGroesse(float size);

    // Measures every row now, also in a table that is not visible.
    void berechneZeilenHoehe();
    void berechneZeilenHoehe(int row);

    // Called for every key pressed in the field of the cell being edited, before
    // the field and Qt's editing keys see it; true consumes the key. Nothing here.
    virtual bool tastaturVerarbeitungImEditor(QKeyEvent *ereignis);

    // A new printable over this table, whose rows are measured first.
    std::unique_ptr<TablePrintable> getPrintable(TablePrintable::PrintMode mode,
                                                 std::optional<Textmuster> header,
                                                 std::optional<Textmuster> footer);

    // Paints the background of cell (row, column) under a field of size bounds.size().
    void paintBack(QPainter &g, int row, int column, const QRect &bounds);
    // The colour behind a cell: the model's, or the look's selection colour for a
    // selected cell that is not being edited.
    QColor hintergrundfarbe(int row, int column) const;

    // --- editing ---
    bool isEditing() const;
    int getEditingRow() const;    // -1 while not editing
    int getEditingColumn() const; // -1 while not editing
    // The field of the cell being edited, or none.
    text::HTMLTextFeld *getEditorFeld() const;
    // Starts editing the cell when the model lets it be edited; false otherwise.
    bool editCellAt(int row, int column);
    // Qt's edit(index) beside the override of its protected overload.
    using QTableView::edit;
    // Ends a running edit and hands its text to the model.
    void stopCellEditing();

    // --- selection, in model indices ---
    // The rows, and the columns, that hold at least one selected cell, ascending.
    QList<int> getSelectedRows() const;
    QList<int> getSelectedColumns() const;
    // The lowest selected row, -1 when none.
    int getSelectedRow() const;
    // The row shown `schritt` places below the row (above it when negative), -1
    // beyond the first or last one shown.
    int zeileDaneben(int row, int schritt) const;
    // The cell becomes the current cell and the only selected one, in view.
    void waehleZelle(int row, int column);
    // The cell that the user sees as where the keys go: the current cell while
    // it is selected, else the first selected cell in the shown order; none
    // when nothing is selected. Qt often makes a cell current that the user
    // does not see (the first cell as the table gets the focus, Ctrl with an
    // arrow key, a Ctrl+click that deselects, a click below the rows).
    QModelIndex gesehenerAnfang() const;

    // Empties the selected cells: setValueAt("", row, column) for each, row by row,
    // each row from left to right; yes/no cells keep their value. The cells are
    // taken before the first call, so the change notices that the calls send do
    // not cut the run short.
    void leereAusgewaehlteZellen();

    // --- printing: the table prints itself, in table pixels ---
    // Height of the column headers; 0 when they are hidden.
    int getKopfHoehe() const;
    // The column headers within `bereich` (y from 0 at the headers' top).
    void druckeKopfzeile(QPainter &g, const QRect &bereich) const;
    // The cells and grid lines within `bereich` (y from 0 at the first row's top).
    void druckeZeilen(QPainter &g, const QRect &bereich) const;

protected:
    // The answer to the model's change notice: the view has already dropped a
    // running edit and its selection; the current cell and the selection are
    // set again, and all rows are measured again.
    virtual void tableChanged();

    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *ereignis) override;
    // Qt would make the next cell whose text begins with the key current, and
    // the next key would then be typed into it.
    void keyboardSearch(const QString &) override {}
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;
    bool viewportEvent(QEvent *ereignis) override;
    bool eventFilter(QObject *beobachtet, QEvent *ereignis) override;

private:
    // The left edge of a column in table pixels, right to left counted from the right.
    int spaltenX(int column) const;
    QList<int> spaltenbreiten() const;
    void addRowHightChangedListeners();
    // Shows the rows in the order of the header's sort column, when there is one.
    void sortiereZeilen();
    // Before the model's reset: the current cell and the selection, which the
    // reset clears, to be set again after it.
    void merkeAuswahl();
    void stelleAuswahlWiederHer();
    // All rows need measuring: at once while the table is visible, otherwise
    // when it is first painted or printed.
    void alleZeilenVeraltet();
    // Measures every row and tells the view once; the caller repaints.
    void messeAlleZeilen();
    // The measuring field's font with what a line in it needs: the characters the
    // font has itself, their widths and the height of one line in the field.
    struct Zeilenmass
    {
        QFont schrift;
        QRawFont eigeneZeichen;
        QFontMetricsF masse;
        int hoehe;
        // zeichenbreite() of the characters up to U+00FF, which nearly every
        // cell is made of, asked of the font once rather than per character.
        std::array<qreal, 256> latin1Breiten{};
    };
    // A character's width in the font, or infinity when a text holding it must be
    // laid out in the field (a control or separator character, or one the font
    // itself lacks).
    static qreal zeichenbreite(QChar zeichen, const Zeilenmass &mass);
    // The measuring field takes the table's text size first; measured again
    // whenever the field's font has changed.
    const Zeilenmass &zeilenmass();
    void messeZeile(int row, const Zeilenmass &mass);
    // The height the measuring field needs for the text at the column width.
    int zellenhoehe(const QString &text, int breite, const Zeilenmass &mass);

    float schriftGroesse = KEINE_SCHRIFTGROESSE;
    std::unique_ptr<text::HTMLTextFeld> hoehenSimulationsTextfeld;
    std::optional<Zeilenmass> einzeiler;
    MehrzeiligerZellenEditor *cellEditor;
    // Set while the user holds a mouse button on the column headers: a column
    // resize then comes from dragging a border.
    bool spalteWirdGezogen = false;
    // The column widths of the last measurement of every row: a resize that
    // leaves them as they were cannot change a row's height.
    QList<int> gemesseneBreiten;
    // Set while the rows wait for the table's next paint (or print) to be measured.
    bool messungOffen = false;
    // Set by commitData of the text editor; closeEditor then commits by hand.
    bool uebernahmeOffen = false;
    // The current cell (x column, y row) and the selected blocks of cells at
    // the model's last reset.
    std::optional<QPoint> gemerkteZelle;
    QList<QRect> gemerkteAuswahl;
};

} // namespace komponenten::tabelle
