// The program's one menu: map files, undo and redo, and the information window.
#pragma once

#include "gemarkor/RueckgaengigAnzeige.h"

class QAction;
class QMenu;

namespace gemarkor {

// Only static members to its users. The drop-down "Menu" and its entries are
// created at the first use (while the first main window is built) and live
// until the program ends; every main window puts this same drop-down into its
// own menu bar, so the entries keep their state across loads. Creating the
// menu makes it the undo history's display (Rueckgaengig::setAnzeige).
//
// Entries, top to bottom: "Speichern unter" (U, Ctrl+U), "Speichern" (S,
// Ctrl+S), "Laden" (L, Ctrl+O), separator, "Rückgängig" (Z, Ctrl+Z),
// "Wiederholen" (Z, Ctrl+Y), separator, "Info" (I, Ctrl+I). The undo and the
// redo entry start disabled; their texts and states change only through
// aktualisieren. Every entry but "Info" first ends the open cell editing of
// the current main window. A failure of a command is logged and told
// (Befehl).
class HauptMenu final : public RueckgaengigAnzeige
{
public:
    HauptMenu(const HauptMenu &) = delete;
    HauptMenu &operator=(const HauptMenu &) = delete;

    static QMenu *gebeHauptmenu();
    static QAction *getmUndo();
    static QAction *getmRedo();

    // Each entry enabled exactly when its step is possible, with the text given.
    void aktualisieren(bool kannRueckgaengig, bool kannWiederherstellen, const QString &rueckgaengigText,
                       const QString &wiederherstellenText) override;

    // Releases the menu and unhooks it from the undo history; the next use
    // creates a new one in its start state.
    static void zuruecksetzenFuerTests();

private:
    HauptMenu();
    static HauptMenu &instanz();

    QMenu *m_hauptMenu;
    QAction *m_rueckgaengig;
    QAction *m_wiederholen;
};

} // namespace gemarkor
