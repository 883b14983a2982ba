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

    int getColumnCount() const override { return 4; }
    QString getColumnName(int spalte) const override;
    QMetaType getColumnClass(int spalte) const override;
    QVariant getValueAt(int zeile, int spalte) const override;
    bool isCellEditable(int zeile, int spalte) const override;
    QString getBezeichnungAkkusativ() const override;
    void setValueAt(const QVariant &wert, int zeile, int spalte) override;

private:
    std::shared_ptr<daten::Vermessungspunkt> neueZeile() const override;
    std::unique_ptr<Aktion> aenderung(int zeile, int spalte, const QVariant &wert) const override;
};

} // namespace gemarkor::tabellen
