// The common base of the four families of undoable table edits: delete, insert, change and move a row.
#pragma once

#include "gemarkor/Aktion.h"
#include "gemarkor/tabellen/Zeilenquelle.h"

#include <QString>
#include <memory>

namespace gemarkor::tabellen {

// Every edit of the view tables is one of four families (ZeileLoeschen,
// ZeileEinfuegen, FeldAendern, ZeilenTauschen); a model only names its list,
// its fields and the German names of its edits. The drawing reorders the
// points with a fifth (ZeileVersetzen). Every insertion, removal and
// reordering of rows in a list of the exercise is such an edit, so each edit
// finds at its positions the rows it was made on, whatever was done and undone
// in between.
//
// Ownership of rows: row objects are shared (std::shared_ptr). The list and
// every edit that holds a row keep that object alive: a delete edit the row it
// removed, from its first redo on; an insert edit its new row, from its
// creation. A row removed by one edit is therefore still the same object when
// an undo puts it back, even after the window or dialog of its table closed.
// The old value of a change edit is a copy. A load empties the history, so the
// edits and the rows they hold end with the exercise they were made in.
//
// Rows are addressed by position, looked up anew on every redo and undo. A
// position outside the list leaves the list unchanged. Every redo and undo
// ends with the change notice to the model showing the list now.
template <typename T>
class Zeilenaktion : public Aktion
{
public:
    std::optional<QString> getPresentationName() const override { return QString::fromUtf8(m_name); }

protected:
    // `name` is a literal in UTF-8, such as "Punkt löschen".
    Zeilenaktion(const char *name, std::shared_ptr<const Zeilenquelle<T>> quelle)
        : m_name(name), m_quelle(std::move(quelle))
    {
    }

    const Zeilenquelle<T> &quelle() const { return *m_quelle; }

private:
    const char *m_name;
    std::shared_ptr<const Zeilenquelle<T>> m_quelle;
};

} // namespace gemarkor::tabellen
