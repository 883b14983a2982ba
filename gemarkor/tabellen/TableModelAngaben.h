// The legacy table model over the readings of the legacy map; no view builds it.
#pragma once

#include "komponenten/tabelle/TabellenModell.h"

namespace gemarkor::tabellen {

// Columns "Grad", "Minuten", "Name" and "Länge" over Daten::getKarte().getAngaben(),
// which is a new, empty list on every call: the table never has a row, and a
// row it inserts is gone at the next call. Its changes are no undoable edits:
// they change the row directly and send the change notice, without the undo
// history and without the unsaved-changes flag.
class TableModelAngaben final : public komponenten::tabelle::TabellenModell
{
public:
    TableModelAngaben() = default;

    int getRowCount() const override;
    int getColumnCount() const override { return 4; }
    QString getColumnName(int spalte) const override;
    QVariant getValueAt(int zeile, int spalte) const override;
    bool isCellEditable(int, int) const override { return true; }
    void setValueAt(const QVariant &wert, int zeile, int spalte) override;
    int getColWidth(int) const override { return 50; }
    // Add and delete only.
    int showButtons() const override { return 1; }
    QString getBezeichnungAkkusativ() const override;
    void insertAt(int zeile) override;
    void deleteRow(int zeile) override;
};

} // namespace gemarkor::tabellen
