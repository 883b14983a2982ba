// One column of a view model, described once: its header, what its cells are, the checker of typed text and its width.
#pragma once

#include "eingabehilfen/EingabePruefer.h"
#include "gemarkor/daten/Text.h"
#include "gemarkor/tabellen/Feld.h"

#include <QVariant>

#include <memory>
#include <variant>

namespace gemarkor::tabellen {

// A yes/no field shown as a check box. A click changes the row at once,
// outside the undo history (the main-polygon tick of the points).
template <typename T>
struct Ankreuzfeld
{
    bool (*lesen)(const T &);
    void (*schreiben)(T &, bool);
};

// A cell that shows what the row gives (an invalid QVariant: an empty cell)
// and takes no input.
template <typename T>
struct Anzeige
{
    QVariant (*lesen)(const T &);
};

// A cell that looks and acts like a button with a fixed caption: pressing it
// is the model's onKlick, and it is never typed into.
struct Knopf
{
    const char *aufschrift; // UTF-8
};

// What the cells of a column are. A text, whole-number or decimal field is
// changed by the change edit of that field (FeldAendern), whose name the field
// carries; the cell shows the field's value.
template <typename T>
using Zelleninhalt = std::variant<Feld<T, daten::Text>, Feld<T, int>, Feld<T, double>,
                                  Ankreuzfeld<T>, Anzeige<T>, Knopf>;

// Makes a new checker for every typed text, which the caller owns.
using Prueferbau = std::unique_ptr<eingabehilfen::EingabePruefer> (*)();

// The Prueferbau of checker P with constructor arguments `argumente`, such as
// neuerPruefer<EingabePrueferFloat, true> for decimal numbers that are not negative.
template <typename P, auto... argumente>
std::unique_ptr<eingabehilfen::EingabePruefer> neuerPruefer()
{
    return std::make_unique<P>(argumente...);
}

constexpr int SPALTENBREITE = 100;

// A view model lists its columns as a constant array of these and answers the
// kit's column hooks (name, class, value, editability, button style, checker,
// width, the change of a cell) from it alone.
template <typename T>
struct Spalte
{
    const char *kopf; // header text, UTF-8
    Zelleninhalt<T> inhalt;
    // None: the value is taken as the table hands it in. A text the checker
    // rejects changes nothing.
    Prueferbau pruefer = nullptr;
    int breite = SPALTENBREITE; // preferred width in pixels
};

// How a model answers for a column index past its last column: as no column
// (empty header, no value, nothing to change) or as its last column.
enum class Folgespalten { Keine, WieDieLetzte };

} // namespace gemarkor::tabellen
