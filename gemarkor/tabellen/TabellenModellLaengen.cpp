// The table model of the tab "Längen": the length measurements of the active map.
#include "gemarkor/tabellen/TabellenModellLaengen.h"

#include "eingabehilfen/EingabePrueferFloat.h"
#include "gemarkor/Gemarkordaten.h"

namespace gemarkor::tabellen {

using daten::Laengenmessung;
using daten::Text;

namespace {

// The start point of a length is the station point it inherits; hence the
// edit name "Standpunkt ändern" under the column "Startpunkt".
constexpr Spalte<Laengenmessung> SPALTEN[] = {
    {"Startpunkt",
     Feld<Laengenmessung, Text>{"Standpunkt ändern",
                                [](const Laengenmessung &l) { return l.getStandpunkt(); },
                                [](Laengenmessung &l, Text t) { l.setStandpunkt(std::move(t)); }}},
    {"Endpunkt",
     Feld<Laengenmessung, Text>{"Endpunkt ändern",
                                [](const Laengenmessung &l) { return l.getEndpunkt(); },
                                [](Laengenmessung &l, Text t) { l.setEndpunkt(std::move(t)); }}},
    // Not negative.
    {"Länge",
     Feld<Laengenmessung, double>{"Länge ändern",
                                  [](const Laengenmessung &l) { return l.getLaenge(); },
                                  [](Laengenmessung &l, double d) { l.setLaenge(d); }},
     &neuerPruefer<eingabehilfen::EingabePrueferFloat, true>},
};

} // namespace

TabellenModellLaengen::TabellenModellLaengen()
    : Listenmodell(Zeilenquelle<Laengenmessung>::ausDerKarte(&Gemarkordaten::getLaengen,
                                                     Listenschluessel::Art::Laengen),
                   {"Länge löschen", "Länge hinzufügen", "Länge verschieben"}, SPALTEN)
{
}

QString TabellenModellLaengen::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Längenmessung");
}

std::shared_ptr<Laengenmessung> TabellenModellLaengen::neueZeile() const
{
    return std::make_shared<Laengenmessung>();
}

} // namespace gemarkor::tabellen
