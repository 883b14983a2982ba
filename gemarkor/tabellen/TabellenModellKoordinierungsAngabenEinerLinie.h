// The table model of the measuring-line dialog: the offset readings of one line.
#pragma once

#include "gemarkor/daten/KoordinierungsLinie.h"
#include "gemarkor/tabellen/Listenmodell.h"

namespace gemarkor::tabellen {

// Columns "Startpunkt", "Endpunkt", "x" and "y"; x and y are decimal numbers
// (comma or point), negative ones included. Unlike the other view models this
// one reaches its rows through its line, not through Gemarkordaten: its edits
// keep acting on that line (and keep it alive) after the dialog closed or the
// line was deleted, until a load empties the undo history.
class TabellenModellKoordinierungsAngabenEinerLinie final
    : public Listenmodell<daten::KoordinierungsAngabe>
{
public:
    explicit TabellenModellKoordinierungsAngabenEinerLinie(
        std::shared_ptr<daten::KoordinierungsLinie> linie);

    const std::shared_ptr<daten::KoordinierungsLinie> &getLinie() const { return m_linie; }

    QString getBezeichnungAkkusativ() const override;

private:
    std::shared_ptr<daten::KoordinierungsAngabe> neueZeile() const override;

    // The line belongs to the exercise; the model never changes which one it shows.
    const std::shared_ptr<daten::KoordinierungsLinie> m_linie;
};

} // namespace gemarkor::tabellen
