// The order in which a table that sorts its rows itself shows its model's rows.
#include "komponenten/tabelle/Zeilensortierung.h"

#include "komponenten/tabelle/TabellenModell.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

namespace komponenten::tabelle {

std::vector<int> sortierteZeilen(const TabellenModell &modell, int spalte, Qt::SortOrder richtung)
{
    const int anzahl = modell.rowCount();
    std::vector<int> zeilen(static_cast<std::size_t>(anzahl));
    std::iota(zeilen.begin(), zeilen.end(), 0);
    if (spalte < 0 || spalte >= modell.columnCount())
        return zeilen;

    // A descending order compares the other way round; the stable sort keeps
    // equal rows in the model's order either way.
    const auto ordne = [&zeilen, richtung](const auto &vor) {
        std::stable_sort(zeilen.begin(), zeilen.end(), [&vor, richtung](int a, int b) {
            return richtung == Qt::AscendingOrder ? vor(a, b) : vor(b, a);
        });
    };
    if (modell.getColumnClass(spalte) == QMetaType::fromType<bool>()) {
        std::vector<bool> ja;
        for (int zeile = 0; zeile < anzahl; ++zeile)
            ja.push_back(modell.getValueAt(zeile, spalte).toBool());
        ordne([&ja](int a, int b) { return !ja[a] && ja[b]; });
        return zeilen;
    }
    const QCollator sprache;
    std::vector<QCollatorSortKey> schluessel;
    schluessel.reserve(zeilen.size());
    for (int zeile = 0; zeile < anzahl; ++zeile)
        schluessel.push_back(sprache.sortKey(modell.index(zeile, spalte).data(Qt::DisplayRole).toString()));
    ordne([&schluessel](int a, int b) { return schluessel[a].compare(schluessel[b]) < 0; });
    return zeilen;
}

} // namespace komponenten::tabelle
