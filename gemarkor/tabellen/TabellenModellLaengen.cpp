// The table model of the tab "Längen": the length measurements of the active map.
#include "gemarkor/tabellen/TabellenModellLaengen.h"

#include "eingabehilfen/EingabePrueferFloat.h"
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/tabellen/Zellwert.h"

namespace gemarkor::tabellen {

using daten::Laengenmessung;
using daten::Text;

namespace {

// The start point of a length is the station point it inherits; hence the
// edit name "Standpunkt ändern" under the column "Startpunkt".
constexpr Feld<Laengenmessung, Text> STARTPUNKT{
    "Standpunkt ändern", [](const Laengenmessung &l) { return l.getStandpunkt(); },
    [](Laengenmessung &l, Text t) { l.setStandpunkt(std::move(t)); }};
constexpr Feld<Laengenmessung, Text> ENDPUNKT{
    "Endpunkt ändern", [](const Laengenmessung &l) { return l.getEndpunkt(); },
    [](Laengenmessung &l, Text t) { l.setEndpunkt(std::move(t)); }};
constexpr Feld<Laengenmessung, double> LAENGE{
    "Länge ändern", [](const Laengenmessung &l) { return l.getLaenge(); },
    [](Laengenmessung &l, double d) { l.setLaenge(d); }};

} // namespace

TabellenModellLaengen::TabellenModellLaengen()
    : Listenmodell(Zeilenquelle<Laengenmessung>::ausDerKarte(&Gemarkordaten::getLaengen,
                                                     Listenschluessel::Art::Laengen),
                   {"Länge löschen", "Länge hinzufügen", "Länge verschieben"})
{
}

QString TabellenModellLaengen::getColumnName(int spalte) const
{
    switch (spalte) {
    case 0: return QStringLiteral("Startpunkt");
    case 1: return QStringLiteral("Endpunkt");
    case 2: return QStringLiteral("Länge");
    default: return QString();
    }
}

QVariant TabellenModellLaengen::getValueAt(int zeile, int spalte) const
{
    const auto laenge = this->zeile(zeile);
    if (!laenge)
        return {};
    switch (spalte) {
    case 0: return Zellwert::zelle(laenge->getStandpunkt());
    case 1: return Zellwert::zelle(laenge->getEndpunkt());
    case 2: return laenge->getLaenge();
    default: return {};
    }
}

QString TabellenModellLaengen::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Längenmessung");
}

std::unique_ptr<eingabehilfen::EingabePruefer> TabellenModellLaengen::getEingabePruefer(int,
                                                                                    int spalte) const
{
    if (spalte > 1)
        return std::make_unique<eingabehilfen::EingabePrueferFloat>(true);
    return nullptr;
}

std::shared_ptr<Laengenmessung> TabellenModellLaengen::neueZeile() const
{
    return std::make_shared<Laengenmessung>();
}

std::unique_ptr<Aktion> TabellenModellLaengen::aenderung(int zeile, int spalte,
                                                         const QVariant &wert) const
{
    switch (spalte) {
    case 0: return aendern(STARTPUNKT, zeile, Zellwert::text(wert));
    case 1: return aendern(ENDPUNKT, zeile, Zellwert::text(wert));
    case 2: return aendern(LAENGE, zeile, Zellwert::kommazahl(wert));
    default: return nullptr;
    }
}

} // namespace gemarkor::tabellen
