// The table model of the tab "Winkel": the angle measurements of the active map.
#include "gemarkor/tabellen/TabellenModellWinkel.h"

#include "eingabehilfen/EingabePrueferInt.h"
#include "gemarkor/Gemarkordaten.h"

namespace gemarkor::tabellen {

using daten::Text;
using daten::Winkelmessung;

namespace {

// Describes the angle measurements of the active map to Listenmodell, the base that gets
// everything it needs through the constructor. Each column pairs a heading with a field, which
// holds the name of its edit, a getter and a setter. The row source passed along looks the list up
// anew on every use, so this class keeps no list of its own.
constexpr Prueferbau GANZZAHL = &neuerPruefer<eingabehilfen::EingabePrueferInt>;

// Zeilenaktion keeps an edit's name as a bare pointer, so these names have to be literals, which
// last as long as the program.
constexpr Spalte<Winkelmessung> SPALTEN[] = {
    {"Standpunkt",
     Feld<Winkelmessung, Text>{"Standpunkt ändern",
                               [](const Winkelmessung &w) { return w.getStandpunkt(); },
                               [](Winkelmessung &w, Text t) { w.setStandpunkt(std::move(t)); }}},
    // Both sighted points share one edit name.
    {"Erster Punkt",
     Feld<Winkelmessung, Text>{"Winkelmesspunkt ändern",
                               [](const Winkelmessung &w) { return w.getVon(); },
                               [](Winkelmessung &w, Text t) { w.setVon(std::move(t)); }}},
    {"Zweiter Punkt",
     Feld<Winkelmessung, Text>{"Winkelmesspunkt ändern",
                               [](const Winkelmessung &w) { return w.getBis(); },
                               [](Winkelmessung &w, Text t) { w.setBis(std::move(t)); }}},
    {"Grad",
     Feld<Winkelmessung, int>{"Gradzahl ändern", [](const Winkelmessung &w) { return w.getGrad(); },
                              [](Winkelmessung &w, int g) { w.setGrad(g); }},
     GANZZAHL},
    {"Minuten",
     Feld<Winkelmessung, int>{"Minutenzahl ändern",
                              [](const Winkelmessung &w) { return w.getMinuten(); },
                              [](Winkelmessung &w, int m) { w.setMinuten(m); }},
     GANZZAHL},
};

} // namespace

// The look-up and the key must mean the same list: edits change rows through the first and send
// their notice by the second.
TabellenModellWinkel::TabellenModellWinkel()
    : Listenmodell(Zeilenquelle<Winkelmessung>::ausDerKarte(&Gemarkordaten::getWinkel,
                                                     Listenschluessel::Art::Winkel),
                   {"Winkel löschen", "Winkel hinzufügen", "Winkel verschieben"}, SPALTEN)
{
}

QString TabellenModellWinkel::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Winkelmessung");
}

// Each call must build a new object, because undoing an insertion finds its row by the object's
// address.
std::shared_ptr<Winkelmessung> TabellenModellWinkel::neueZeile() const
{
    return std::make_shared<Winkelmessung>();
}

} // namespace gemarkor::tabellen
