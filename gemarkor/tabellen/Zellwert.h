// How a value handed in by the table becomes the value of a model field, and a text field a cell value.
#pragma once

#include "gemarkor/daten/Text.h"

#include <QVariant>

namespace gemarkor::tabellen {

class Zellwert
{
public:
    Zellwert() = delete;

    // Name, description and designation columns: the value's text.
    static daten::Text text(const QVariant &wert);
    // Degree and minute columns: the checker's integer.
    static int ganzzahl(const QVariant &wert);
    // Length, x and y columns: the checker's single-precision number, carried
    // into the double through its shortest decimal text, so that the input
    // "1,1" stores the double nearest to 1.1, not the widened float.
    static double kommazahl(const QVariant &wert);

    // The cell value of a text field: an absent text is no value, which the
    // table shows as an empty cell just like the empty text.
    static QVariant zelle(const daten::Text &text);
};

} // namespace gemarkor::tabellen
