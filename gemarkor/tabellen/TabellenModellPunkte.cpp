// The table model of the tab "Punkte": the survey points of the active map.
#include "gemarkor/tabellen/TabellenModellPunkte.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/tabellen/Zellwert.h"

namespace gemarkor::tabellen {

using daten::Text;
using daten::Vermessungspunkt;

namespace {

constexpr int SPALTE_POLYGON = 2;
constexpr int SPALTE_KOORDINATEN = 3;

constexpr Feld<Vermessungspunkt, Text> NAME{
    "Punktbezeichnung ändern", [](const Vermessungspunkt &p) { return p.getName(); },
    [](Vermessungspunkt &p, Text t) { p.setName(std::move(t)); }};
constexpr Feld<Vermessungspunkt, Text> BESCHREIBUNG{
    "Punktbeschreibung ändern", [](const Vermessungspunkt &p) { return p.getBeschreibung(); },
    [](Vermessungspunkt &p, Text t) { p.setBeschreibung(std::move(t)); }};

} // namespace

TabellenModellPunkte::TabellenModellPunkte()
    : Listenmodell(Zeilenquelle<Vermessungspunkt>::ausDerKarte(&Gemarkordaten::getPunkte,
                                                     Listenschluessel::Art::Punkte),
                   {"Punkt löschen", "Punkt hinzufügen", "Punkt verschieben"})
{
}

QString TabellenModellPunkte::getColumnName(int spalte) const
{
    switch (spalte) {
    case 0: return QStringLiteral("Name");
    case 1: return QStringLiteral("Beschreibung");
    case SPALTE_POLYGON: return QStringLiteral("Polygon");
    case SPALTE_KOORDINATEN: return QStringLiteral("Berechnete Koordinaten");
    default: return QString();
    }
}

QMetaType TabellenModellPunkte::getColumnClass(int spalte) const
{
    return spalte == SPALTE_POLYGON ? QMetaType::fromType<bool>() : QMetaType::fromType<QString>();
}

QVariant TabellenModellPunkte::getValueAt(int zeile, int spalte) const
{
    const auto punkt = this->zeile(zeile);
    if (!punkt)
        return {};
    switch (spalte) {
    case 0: return Zellwert::zelle(punkt->getName());
    case 1: return Zellwert::zelle(punkt->getBeschreibung());
    case SPALTE_POLYGON: return punkt->isHauptpolygon();
    case SPALTE_KOORDINATEN:
        switch (punkt->getBerechenbar()) {
        case Vermessungspunkt::NICHT_BERECHENBAR_LAENGE_FEHLT:
            return QStringLiteral("Längenmessung fehlt");
        case Vermessungspunkt::NICHT_BERECHENBAR_WINKEL_FEHLT:
            return QStringLiteral("Winkelmessung fehlt");
        default:
            return punkt->getKoordinaten() ? QVariant(punkt->getKoordinaten()->toString()) : QVariant();
        }
    default: return {};
    }
}

bool TabellenModellPunkte::isCellEditable(int, int spalte) const
{
    return spalte < SPALTE_KOORDINATEN;
}

QString TabellenModellPunkte::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Punkt");
}

// The check box changes the point at once, outside the undo history and
// without a change notice (the box already shows the new state). It does
// change the exercise, so it sets the unsaved-changes flag: closing then asks
// before the change is lost.
void TabellenModellPunkte::setValueAt(const QVariant &wert, int zeile, int spalte)
{
    if (spalte != SPALTE_POLYGON) {
        Listenmodell::setValueAt(wert, zeile, spalte);
        return;
    }
    if (const auto punkt = this->zeile(zeile)) {
        punkt->setHauptpolygon(wert.toBool());
        Rueckgaengig::setVeraenderungen(true);
    }
}

std::shared_ptr<Vermessungspunkt> TabellenModellPunkte::neueZeile() const
{
    return std::make_shared<Vermessungspunkt>();
}

std::unique_ptr<Aktion> TabellenModellPunkte::aenderung(int zeile, int spalte,
                                                        const QVariant &wert) const
{
    switch (spalte) {
    case 0: return aendern(NAME, zeile, Zellwert::text(wert));
    case 1: return aendern(BESCHREIBUNG, zeile, Zellwert::text(wert));
    default: return nullptr;
    }
}

} // namespace gemarkor::tabellen
