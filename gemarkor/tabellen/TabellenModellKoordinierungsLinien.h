// The table model of the tab "Koordinierungen": the measuring lines of the active map.
#pragma once

#include "gemarkor/daten/KoordinierungsLinie.h"
#include "gemarkor/tabellen/Listenmodell.h"

#include <functional>

namespace gemarkor::tabellen {

// Columns "Bezeichnung", "Startpunkt", "Endpunkt" and the button cell
// "bearbeiten", whose click opens the line's readings for editing. The texts
// take any input; a new line's texts are absent.
class TabellenModellKoordinierungsLinien final : public Listenmodell<daten::KoordinierungsLinie>
{
public:
    // Shows the readings of a line to the user and returns once that is over:
    // in the program the modal DialogKoordinierungslinie, which lies above
    // this layer and is therefore handed in by the main window.
    using LinieBearbeiten = std::function<void(const std::shared_ptr<daten::KoordinierungsLinie> &)>;

    explicit TabellenModellKoordinierungsLinien(LinieBearbeiten bearbeiten);

    // Add and delete only: no move buttons.
    int showButtons() const override { return 1; }
    QString getBezeichnungAkkusativ() const override;
    void onKlick(int zeile, int spalte, QMouseEvent *ereignis) override;

private:
    std::shared_ptr<daten::KoordinierungsLinie> neueZeile() const override;

    LinieBearbeiten m_bearbeiten;
};

} // namespace gemarkor::tabellen
