// The modal dialog in which the offset readings of one measuring line are edited.
#pragma once

#include "komponenten/BorderLayoutedDialog.h"

#include <memory>

namespace gemarkor::daten {
class KoordinierungsLinie;
}

namespace gemarkor::tabellen {
class TabellenModellKoordinierungsAngabenEinerLinie;
}

namespace komponenten::tabelle {
class VeraenderbareTabelle;
}

namespace gemarkor {

// Titled "Koordinierungslinie <designation> bearbeiten", 400 x 500 pixels,
// centred on the screen, modal, without an owner window. Its centre shows an
// editable table over a readings model of its own for the line; the dialog
// owns table and model, the line belongs to the exercise. The edits made here
// stay in the undo history after the dialog is closed.
class DialogKoordinierungslinie : public komponenten::BorderLayoutedDialog
{
    Q_OBJECT

public:
    static constexpr int BREITE = 400;
    static constexpr int HOEHE = 500;

    // Create it with komponenten::erzeuge<DialogKoordinierungslinie>(linie).
    explicit DialogKoordinierungslinie(std::shared_ptr<daten::KoordinierungsLinie> linie);
    ~DialogKoordinierungslinie() override;

    // What the button cell of the measuring-lines table does: builds the
    // dialog for the line, shows it and returns once the user has closed it.
    static void bearbeiten(const std::shared_ptr<daten::KoordinierungsLinie> &linie);

    komponenten::tabelle::VeraenderbareTabelle &getTabelle() const { return *m_tabelle; }

    // However the dialog is closed, a reading still being typed is stored first,
    // as Enter stores it.
    void done(int ergebnis) override;

private:
    // The table must go before its model: the dialog deletes it first.
    std::unique_ptr<tabellen::TabellenModellKoordinierungsAngabenEinerLinie> m_modell;
    komponenten::tabelle::VeraenderbareTabelle *m_tabelle;
};

} // namespace gemarkor
