// One editable field of a row type: how to read and write it and the name of its change edit.
#pragma once

namespace gemarkor::tabellen {

// The field behind an editable column of a view model (Spalte), e.g. the
// length of a Laengenmessung with the edit name "Länge ändern".
template <typename T, typename W>
struct Feld
{
    const char *aenderungsname; // UTF-8
    W (*lesen)(const T &);
    void (*schreiben)(T &, W);
};

} // namespace gemarkor::tabellen
