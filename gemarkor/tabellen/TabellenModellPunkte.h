// The table model of the tab "Punkte": the survey points of the active map.
#pragma once

#include "gemarkor/daten/Vermessungspunkt.h"
#include "gemarkor/tabellen/Listenmodell.h"

namespace gemarkor::tabellen {

// Columns "Name", "Beschreibung", "Polygon" (a check box) and "Berechnete
// Koordinaten" (read-only: what the last traverse left). The check box is the
// one change of the tables that is no undoable edit.
class TabellenModellPunkte final : public Listenmodell<daten::Vermessungspunkt>
{
public:
    TabellenModellPunkte();

    QString getBezeichnungAkkusativ() const override;

private:
    std::shared_ptr<daten::Vermessungspunkt> neueZeile() const override;
};

} // namespace gemarkor::tabellen
