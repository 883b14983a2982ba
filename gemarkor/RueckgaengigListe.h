// The undo list: the edits in order and a cursor between the done and the undone ones.
#pragma once

#include "gemarkor/Aktion.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

namespace gemarkor {

// Every edit before the cursor is done, every edit at or after it undone. One
// undo or redo step covers exactly one edit. There is no limit on the length.
//
// Re-entrant on one thread: an edit's undo or redo may open a modal dialog whose
// event loop runs another undo, redo or registration. A step therefore moves the
// cursor before it runs the edit, so a nested step acts on the neighbouring
// edit, never on the same one twice; and the running edit is held by the step,
// so a nested registration may discard it from the list meanwhile.
class RueckgaengigListe
{
public:
    // Discards (die) every undone edit, appends `aktion` and moves the cursor to
    // the end. Does not perform the edit.
    void hinzufuegen(std::shared_ptr<Aktion> aktion);
    // Takes `aktion` out of the list again, wherever it stands now.
    void entferne(const Aktion &aktion);

    bool kannRueckgaengig() const;
    bool kannWiederherstellen() const;
    // The undo and redo texts of the edits a step would act on, or the default
    // texts "Rückgängig" and "Wiederholen" when no step is possible.
    QString rueckgaengigText() const;
    QString wiederherstellenText() const;

    // One step back (forward); false when no edit stands before (at) the cursor,
    // nothing changed then. A failure of the edit itself passes on and leaves
    // the cursor where it was.
    bool rueckgaengig();
    bool wiederherstellen();

    // Discards (die) every edit.
    void leeren();

private:
    void verwerfeAb(std::size_t position);

    std::vector<std::shared_ptr<Aktion>> m_aktionen;
    std::size_t m_cursor = 0;
};

} // namespace gemarkor
