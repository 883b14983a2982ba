// The program's one undo history and its unsaved-changes flag.
#pragma once

#include "gemarkor/Aktion.h"
#include "gemarkor/EreignisSchritte.h"
#include "gemarkor/RueckgaengigAnzeige.h"
#include "gemarkor/VeraenderungsAnzeige.h"

#include <memory>

namespace gemarkor {

// Every change made through a table is an Aktion registered here. After every
// change of its state the history reports to its RueckgaengigAnzeige (the main
// menu), which shows whether an undo and a redo are possible, and every change
// of the exercise and of the unsaved-changes flag to its VeraenderungsAnzeige
// (the main window). A change made outside the history marks itself with
// setVeraenderungen(true).
//
// The history's lock is recursive: an edit's undo or redo, or the menu report,
// may show a modal dialog whose event loop lets the user choose undo or redo
// again on the same thread. A plain mutex would deadlock there; the recursive
// one lets the nested call through, and the list itself is safe against such
// nesting (RueckgaengigListe).
class Rueckgaengig
{
public:
    Rueckgaengig() = delete;

    // Adds the edit (discarding the undone ones), then performs it through its
    // redo, sets the unsaved-changes flag and reports to the menu and the main
    // window. When the redo
    // fails, the edit is taken out again, the menu is told the new state and the
    // failure passes on; the flag stays as it was.
    static void fuegeAktionHinzu(std::unique_ptr<Aktion> aktion);
    // Records a kit event that has just performed itself (the event calls this
    // only after its work succeeded): adds an edit whose undo and redo call the
    // event's hooks, without performing anything; then, since the event changed
    // data, sets the flag and reports to the menu and the main window as for
    // every other edit.
    static void ereignisHinzufuegen(EreignisSchritte &ereignis);
    // Tells the menu whether an undo and a redo are possible, and their texts.
    static void hauptMenuAktualisieren();
    // Undoes the last done edit, sets the flag and reports to the menu and the
    // main window. With
    // nothing to undo shows "Rückgängig nicht möglich" and changes nothing. A
    // failure of the edit passes on without a report.
    static void rueckgaengig();
    // Redoes the first undone edit, likewise ("Wiederherstellen nicht möglich").
    static void wiederherstellen();
    // Discards every edit; the menu and the flag stay as they are.
    static void setzeListeZurueck();

    static bool isVeraenderungen();
    // Tells the VeraenderungsAnzeige when the flag takes another value.
    static void setVeraenderungen(bool veraenderungen);
    static int getNr();
    static void setNr(int nr);
    // The menu link, not owned; it must outlive the history's use of it.
    static void setAnzeige(RueckgaengigAnzeige *anzeige);
    // The link to the main window, not owned; none removes it.
    static void setVeraenderungsAnzeige(VeraenderungsAnzeige *anzeige);
    static VeraenderungsAnzeige *getVeraenderungsAnzeige();

    // An empty history, the flag false, nr -1 and no links.
    static void zuruecksetzenFuerTests();
};

} // namespace gemarkor
