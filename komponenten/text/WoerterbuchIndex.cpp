// One run of the full word list whose lines share their first two letters (folded).
#include "komponenten/text/WoerterbuchIndex.h"

#include "komponenten/text/Woerterbuch.h"

namespace komponenten::text {

WoerterbuchIndex::WoerterbuchIndex(QChar ersterBuchstabe, QChar zweiterBuchstabe, int startIndex)
    : startIndex(startIndex), endIndex(startIndex), ersterBuchstabe(ersterBuchstabe),
      zweiterBuchstabe(zweiterBuchstabe)
{
}

bool WoerterbuchIndex::contains(const QString &wort) const
{
    return wort.size() >= 2 && Woerterbuch::ersetzeUmlaute(wort.at(0)) == ersterBuchstabe
           && Woerterbuch::ersetzeUmlaute(wort.at(1)) == zweiterBuchstabe;
}

} // namespace komponenten::text
