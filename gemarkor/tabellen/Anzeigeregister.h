// Which table model currently shows each list: the one road of the change notices of the edits.
#pragma once

#include "gemarkor/tabellen/Listenschluessel.h"

namespace komponenten::tabelle {
class TabellenModell;
}

namespace gemarkor::tabellen {

// Edits live in the undo history far longer than the windows and dialogs whose
// tables made them. They therefore never keep a model: each notice is sent to
// the model that shows the edit's list at that moment, and dropped when none
// does. A model is entered while its table exists (Anzeigeanmeldung), so the
// register never names a model that is gone.
class Anzeigeregister
{
public:
    Anzeigeregister() = delete;

    // `modell` receives the notices of that list from now on, in place of the
    // model entered before (a main window built by a load replaces the old one).
    static void anmelden(const Listenschluessel &liste, komponenten::tabelle::TabellenModell *modell);
    // Removes `modell`, but only while it is still the one entered for that list.
    static void abmelden(const Listenschluessel &liste, const komponenten::tabelle::TabellenModell *modell);
    // The model that shows the list now, or nullptr.
    static komponenten::tabelle::TabellenModell *anzeigendesModell(const Listenschluessel &liste);
    // The change notice: the showing model's fireTableDataChanged(), or nothing.
    static void benachrichtigen(const Listenschluessel &liste);

    static void zuruecksetzenFuerTests();
};

} // namespace gemarkor::tabellen
