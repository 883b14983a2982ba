// The table model of the tab "Punkte": the survey points of the active map.
#include "gemarkor/tabellen/TabellenModellPunkte.h"

#include "gemarkor/Gemarkordaten.h"

namespace gemarkor::tabellen {

using daten::Text;
using daten::Vermessungspunkt;

namespace {

// The reason a point could not be computed, else the coordinate pair the last
// computation or the point's creation left (none: a point read from a file
// before the next computation).
QVariant koordinaten(const Vermessungspunkt &p)
{
    switch (p.getBerechenbar()) {
    case Vermessungspunkt::NICHT_BERECHENBAR_LAENGE_FEHLT:
        return QStringLiteral("Längenmessung fehlt");
    case Vermessungspunkt::NICHT_BERECHENBAR_WINKEL_FEHLT:
        return QStringLiteral("Winkelmessung fehlt");
    default:
        return p.getKoordinaten() ? QVariant(p.getKoordinaten()->toString()) : QVariant();
    }
}

constexpr Spalte<Vermessungspunkt> SPALTEN[] = {
    {"Name", Feld<Vermessungspunkt, Text>{
                 "Punktbezeichnung ändern", [](const Vermessungspunkt &p) { return p.getName(); },
                 [](Vermessungspunkt &p, Text t) { p.setName(std::move(t)); }}},
    {"Beschreibung",
     Feld<Vermessungspunkt, Text>{
         "Punktbeschreibung ändern", [](const Vermessungspunkt &p) { return p.getBeschreibung(); },
         [](Vermessungspunkt &p, Text t) { p.setBeschreibung(std::move(t)); }}},
    {"Polygon", Ankreuzfeld<Vermessungspunkt>{
                    [](const Vermessungspunkt &p) { return p.isHauptpolygon(); },
                    [](Vermessungspunkt &p, bool b) { p.setHauptpolygon(b); }}},
    {"Berechnete Koordinaten", Anzeige<Vermessungspunkt>{&koordinaten}},
};

} // namespace

TabellenModellPunkte::TabellenModellPunkte()
    : Listenmodell(Zeilenquelle<Vermessungspunkt>::ausDerKarte(&Gemarkordaten::getPunkte,
                                                     Listenschluessel::Art::Punkte),
                   {"Punkt löschen", "Punkt hinzufügen", "Punkt verschieben"}, SPALTEN)
{
}

QString TabellenModellPunkte::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Punkt");
}

std::shared_ptr<Vermessungspunkt> TabellenModellPunkte::neueZeile() const
{
    return std::make_shared<Vermessungspunkt>();
}

} // namespace gemarkor::tabellen
