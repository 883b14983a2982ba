// The order in which a table that sorts its rows itself shows its model's rows.
#pragma once

#include <Qt>

#include <vector>

namespace komponenten::tabelle {

class TabellenModell;

// The model's rows ordered by one column, top to bottom as the table shows them.
// A yes/no column puts no before yes; every other column compares the cells'
// texts in the order of the user's language. Rows that compare equal keep the
// model's order, in both directions.
std::vector<int> sortierteZeilen(const TabellenModell &modell, int spalte, Qt::SortOrder richtung);

} // namespace komponenten::tabelle
