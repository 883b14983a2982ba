// The table model of the tab "Winkel": the angle measurements of the active map.
#include "gemarkor/tabellen/TabellenModellWinkel.h"

#include "eingabehilfen/EingabePrueferInt.h"
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/tabellen/Zellwert.h"

namespace gemarkor::tabellen {

using daten::Text;
using daten::Winkelmessung;

namespace {

constexpr Feld<Winkelmessung, Text> STANDPUNKT{
    "Standpunkt ändern", [](const Winkelmessung &w) { return w.getStandpunkt(); },
    [](Winkelmessung &w, Text t) { w.setStandpunkt(std::move(t)); }};
// Both sighted points share one edit name.
constexpr Feld<Winkelmessung, Text> VON{
    "Winkelmesspunkt ändern", [](const Winkelmessung &w) { return w.getVon(); },
    [](Winkelmessung &w, Text t) { w.setVon(std::move(t)); }};
constexpr Feld<Winkelmessung, Text> BIS{
    "Winkelmesspunkt ändern", [](const Winkelmessung &w) { return w.getBis(); },
    [](Winkelmessung &w, Text t) { w.setBis(std::move(t)); }};
constexpr Feld<Winkelmessung, int> GRAD{
    "Gradzahl ändern", [](const Winkelmessung &w) { return w.getGrad(); },
    [](Winkelmessung &w, int g) { w.setGrad(g); }};
constexpr Feld<Winkelmessung, int> MINUTEN{
    "Minutenzahl ändern", [](const Winkelmessung &w) { return w.getMinuten(); },
    [](Winkelmessung &w, int m) { w.setMinuten(m); }};

} // namespace

TabellenModellWinkel::TabellenModellWinkel()
    : Listenmodell(Zeilenquelle<Winkelmessung>::ausDerKarte(&Gemarkordaten::getWinkel,
                                                     Listenschluessel::Art::Winkel),
                   {"Winkel löschen", "Winkel hinzufügen", "Winkel verschieben"})
{
}

QString TabellenModellWinkel::getColumnName(int spalte) const
{
    switch (spalte) {
    case 0: return QStringLiteral("Standpunkt");
    case 1: return QStringLiteral("Erster Punkt");
    case 2: return QStringLiteral("Zweiter Punkt");
    case 3: return QStringLiteral("Grad");
    case 4: return QStringLiteral("Minuten");
    default: return QString();
    }
}

QVariant TabellenModellWinkel::getValueAt(int zeile, int spalte) const
{
    const auto winkel = this->zeile(zeile);
    if (!winkel)
        return {};
    switch (spalte) {
    case 0: return Zellwert::zelle(winkel->getStandpunkt());
    case 1: return Zellwert::zelle(winkel->getVon());
    case 2: return Zellwert::zelle(winkel->getBis());
    case 3: return winkel->getGrad();
    case 4: return winkel->getMinuten();
    default: return {};
    }
}

QString TabellenModellWinkel::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Winkelmessung");
}

std::unique_ptr<eingabehilfen::EingabePruefer> TabellenModellWinkel::getEingabePruefer(int,
                                                                                   int spalte) const
{
    if (spalte > 2)
        return std::make_unique<eingabehilfen::EingabePrueferInt>();
    return nullptr;
}

std::shared_ptr<Winkelmessung> TabellenModellWinkel::neueZeile() const
{
    return std::make_shared<Winkelmessung>();
}

std::unique_ptr<Aktion> TabellenModellWinkel::aenderung(int zeile, int spalte,
                                                        const QVariant &wert) const
{
    switch (spalte) {
    case 0: return aendern(STANDPUNKT, zeile, Zellwert::text(wert));
    case 1: return aendern(VON, zeile, Zellwert::text(wert));
    case 2: return aendern(BIS, zeile, Zellwert::text(wert));
    case 3: return aendern(GRAD, zeile, Zellwert::ganzzahl(wert));
    case 4: return aendern(MINUTEN, zeile, Zellwert::ganzzahl(wert));
    default: return nullptr;
    }
}

} // namespace gemarkor::tabellen
