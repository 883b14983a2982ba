// Enters a table model in the register of showing models for exactly as long as it exists.
#pragma once

#include "gemarkor/tabellen/Anzeigeregister.h"

namespace gemarkor::tabellen {

// A member of each view model: the model is built with its table and lives as
// long as that table's window or dialog, so the register follows the windows.
class Anzeigeanmeldung
{
public:
    Anzeigeanmeldung(const Listenschluessel &liste, komponenten::tabelle::TabellenModell *modell)
        : m_liste(liste), m_modell(modell)
    {
        Anzeigeregister::anmelden(m_liste, m_modell);
    }
    ~Anzeigeanmeldung() { Anzeigeregister::abmelden(m_liste, m_modell); }

    Anzeigeanmeldung(const Anzeigeanmeldung &) = delete;
    Anzeigeanmeldung &operator=(const Anzeigeanmeldung &) = delete;

private:
    Listenschluessel m_liste;
    komponenten::tabelle::TabellenModell *m_modell;
};

} // namespace gemarkor::tabellen
