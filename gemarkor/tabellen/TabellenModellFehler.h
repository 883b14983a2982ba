// The table model of the tab "Fehler": the closure errors of the main polygon, read-only.
#pragma once

#include "komponenten/tabelle/TabellenModell.h"

#include <optional>

namespace gemarkor::tabellen {

// Rows "Innenwinkel" (angle-sum error in minutes of arc, absolute and per
// angle) and "Längen" (closing distance, absolute and relative to the summed
// main-polygon lengths). Every cell is computed afresh when the table asks
// for it: the angle row from the current lists, the length row from the
// closing point of the last traverse. A cell that cannot be computed shows
// "nicht berechenbar". No buttons, no edits, no state.
class TabellenModellFehler final : public komponenten::tabelle::TabellenModell
{
public:
    TabellenModellFehler() = default;

    int getColumnCount() const override { return 3; }
    int getRowCount() const override { return 2; }
    QString getColumnName(int spalte) const override;
    int getColWidth(int) const override { return 100; }
    // Texts, except the relative length error, which is the double itself.
    QVariant getValueAt(int zeile, int spalte) const override;

private:
    // (n - 2) * 180 in whole numbers, for n main-polygon angles.
    static double getTheoretischeWinkelsumme(qint64 n);
    // The closing distance of the last traverse from the origin; none when
    // that run did not close the polygon.
    static std::optional<double> getLaengenfehler();
    // The summed lengths between two main-polygon points.
    static double getHauptpolygonLaenge();
};

} // namespace gemarkor::tabellen
