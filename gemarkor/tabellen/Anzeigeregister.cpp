// Which table model currently shows each list.
#include "gemarkor/tabellen/Anzeigeregister.h"

#include "komponenten/tabelle/TabellenModell.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gemarkor::tabellen {

namespace {

using Eintrag = std::pair<Listenschluessel, komponenten::tabelle::TabellenModell *>;

// A handful of entries: the four lists of the main window and an open dialog.
std::vector<Eintrag> &eintraege()
{
    // Created on the first call and shared by all the functions below.
    static std::vector<Eintrag> liste;
    return liste;
}

// Finds at most one entry, since anmelden replaces instead of adding a second for the same list.
// The iterator holds only until the next insertion or removal.
std::vector<Eintrag>::iterator finde(const Listenschluessel &liste)
{
    return std::find_if(eintraege().begin(), eintraege().end(),
                        [&](const Eintrag &e) { return e.first == liste; });
}

} // namespace

void Anzeigeregister::anmelden(const Listenschluessel &liste,
                               komponenten::tabelle::TabellenModell *modell)
{
    auto it = finde(liste);
    // The newest model takes over the list; the one it displaces is forgotten and does not return
    // when the newer one leaves.
    if (it != eintraege().end())
        it->second = modell;
    else
        eintraege().emplace_back(liste, modell);
}

void Anzeigeregister::abmelden(const Listenschluessel &liste,
                               const komponenten::tabelle::TabellenModell *modell)
{
    auto it = finde(liste);
    // The model must match too: if B has replaced A for this list, A's later sign-off leaves B's
    // entry in place.
    if (it != eintraege().end() && it->second == modell)
        eintraege().erase(it);
}

komponenten::tabelle::TabellenModell *
Anzeigeregister::anzeigendesModell(const Listenschluessel &liste)
{
    auto it = finde(liste);
    return it != eintraege().end() ? it->second : nullptr;
}

void Anzeigeregister::benachrichtigen(const Listenschluessel &liste)
{
    // A list that no model shows needs no refresh, so nothing happens.
    if (auto *modell = anzeigendesModell(liste))
        modell->fireTableDataChanged();
}

void Anzeigeregister::zuruecksetzenFuerTests()
{
    // Models still alive may sign off afterwards; abmelden then finds no entry and does nothing.
    eintraege().clear();
}

} // namespace gemarkor::tabellen
