// Cell editor and cell painter of a multi-line table's text cells, both through an HTMLTextFeld.
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <memory>

class QKeyEvent;

namespace komponenten::text {
class HTMLTextFeld;
class KorrekturReaktion;
} // namespace komponenten::text

namespace komponenten::tabelle {

// The delegate of a table whose text cells wrap over several lines. Cells whose
// column class (TabellenModell::getColumnClass) is text are painted through one
// hidden field and edited in a new field per edit; cells of other classes, such as
// a yes/no column, keep Qt's standard painting and editing.
//
// Every field is configured for its cell the same way: the table's text size
// (when a MehrzeiligeTabelle has one), the cell whose background its hook paints,
// and the cell's text. A cell shows at most HOECHSTE_ZEICHENZAHL characters of
// its text (gezeigterText); the editor holds the whole text. Each field paints itself in three layers (its white fill,
// zeichneHintergrund, the text), so selection is shown only by the background the
// hook paints.
//
// Editing starts only from a double click or a key, never from a single click:
// that is the table's edit triggers. The delegate does not commit: a table model
// answers the commit with a change notice that resets the view, so its table
// reads getEditorText(), closes the editor and then calls the model itself.
class MehrzeiligerZellenEditor : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Laying out a word that is longer than its line costs Qt time that grows with
    // the square of the word's length (tens of seconds for a name of 65,535
    // letters), and a row of that many characters is taller than any table that
    // could show it. A cell therefore shows and is measured with the first this
    // many characters of a longer text, followed by "…".
    static constexpr qsizetype HOECHSTE_ZEICHENZAHL = 1000;

    // The text as its cell shows it: the whole text, or its first
    // HOECHSTE_ZEICHENZAHL characters and "…" (never half a surrogate pair).
    static QString gezeigterText(const QString &text);

    explicit MehrzeiligerZellenEditor(QObject *parent = nullptr);
    ~MehrzeiligerZellenEditor() override;

    // The field of the open editor, or none.
    text::HTMLTextFeld *getFeld() const;
    // The current plain text of the open editor's field, "" without one.
    QString getEditorText() const;
    // The cell of the open editor (invalid without one or after a model reset).
    QModelIndex getZelle() const;
    // Whether an editor opened from now on shows its cell's text selected, so that
    // the key that opened it replaces the text; otherwise the cursor stands after it.
    void setTextErsetzen(bool ersetzen);

    // Hooks, empty here. passeZeilenhoeheAn: the text of the editor's field changed
    // (also when it is filled for its cell). tasteGedrueckt: a key was pressed in the
    // editor's field; answering true consumes it, the field never sees it.
    // zeichneHintergrund: paints the background of cell (row, column) under a field
    // of size bounds.size().
    virtual void passeZeilenhoeheAn(int row);
    virtual bool tasteGedrueckt(QKeyEvent *ereignis);
    virtual void zeichneHintergrund(QPainter &g, int row, int column, const QRect &bounds);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    // Hands every key pressed in the editor's field to tasteGedrueckt before Qt's
    // own handling (which would take Tab and Enter) and before the field.
    bool eventFilter(QObject *beobachtet, QEvent *ereignis) override;

private:
    static bool istTextZelle(const QModelIndex &index);
    void konfiguriere(text::HTMLTextFeld &feld, const QWidget *tabelle, const QModelIndex &index) const;

    // Asked for when the delegate is built; the first request of the process reads
    // the spell checker's word lists.
    std::unique_ptr<text::KorrekturReaktion> spellCheckListener;
    // Paints every text cell; never shown.
    std::unique_ptr<text::HTMLTextFeld> malFeld;
    // Qt's createEditor and paint are const, but the editor they make and the
    // painting field they configure are this delegate's state.
    mutable QPointer<text::HTMLTextFeld> htmlTextFeld;
    mutable QPersistentModelIndex zelle;
    // The row whose height follows the editor's text; -1 until the first edit.
    mutable int anzupassendeZeile = -1;
    bool textErsetzen = false;
};

} // namespace komponenten::tabelle
