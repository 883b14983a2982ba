// How a value handed in by the table becomes the value of a model field, and a text field a cell value.
#include "gemarkor/tabellen/Zellwert.h"

#include "eingabehilfen/FloatAlsDouble.h"

namespace gemarkor::tabellen {

daten::Text Zellwert::text(const QVariant &wert)
{
    return wert.toString();
}

int Zellwert::ganzzahl(const QVariant &wert)
{
    return wert.toInt();
}

double Zellwert::kommazahl(const QVariant &wert)
{
    return eingabehilfen::floatAlsDouble(wert.toFloat());
}

QVariant Zellwert::zelle(const daten::Text &text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace gemarkor::tabellen
