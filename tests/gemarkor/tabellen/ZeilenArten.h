// The five editable view models described alike, so that one table of cases runs the four edit families over each of them.
#pragma once

#include "gemarkor/daten/Liste.h"
#include "komponenten/tabelle/TabellenModell.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kardolin_test {

// A change of one column: the text typed, the cell value it leads to, the edit name.
struct Aenderung
{
    int spalte;
    QString eingabe;
    QVariant erwartet;
    const char *name;
};

// A text the column's checker rejects.
struct Ablehnung
{
    int spalte;
    QString eingabe;
};

struct ZeilenArt
{
    std::string name;
    // A fresh, empty list before every test (the readings: a fresh line).
    std::function<void()> vorbereiten;
    std::function<std::unique_ptr<komponenten::tabelle::TabellenModell>()> modell;
    // Appends n rows whose first column reads "Z0", "Z1", ... (not through the history).
    std::function<void(int)> fuelle;
    // The row objects in list order, by identity.
    std::function<std::vector<const void *>()> zeilen;
    // A reordering outside the history, like a double click in the drawing.
    std::function<void(int, int)> tauscheAusserhalb;
    const char *loeschen;
    const char *hinzufuegen;
    const char *verschieben;
    std::vector<Aenderung> aenderungen;
    std::vector<Ablehnung> ablehnungen;
};

inline void PrintTo(const ZeilenArt &art, std::ostream *os)
{
    *os << art.name;
}

// Fills the list-dependent members of an art from the list access and a row factory.
template <typename T>
void bindeListe(ZeilenArt &art, std::function<gemarkor::daten::Liste<T> &()> liste,
                std::function<std::shared_ptr<T>(const QString &)> zeile)
{
    art.fuelle = [liste, zeile](int n) {
        for (int i = 0; i < n; ++i)
            liste().append(zeile(QStringLiteral("Z%1").arg(i)));
    };
    art.zeilen = [liste] {
        std::vector<const void *> ergebnis;
        for (const auto &z : liste())
            ergebnis.push_back(z.get());
        return ergebnis;
    };
    art.tauscheAusserhalb = [liste](int i, int j) { liste().swap(i, j); };
}

} // namespace kardolin_test
