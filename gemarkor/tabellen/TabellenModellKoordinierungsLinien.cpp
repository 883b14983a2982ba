// The table model of the tab "Koordinierungen": the measuring lines of the active map.
#include "gemarkor/tabellen/TabellenModellKoordinierungsLinien.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/tabellen/Zellwert.h"

namespace gemarkor::tabellen {

using daten::KoordinierungsLinie;
using daten::Text;

namespace {

constexpr int SPALTE_BEARBEITEN = 3;

constexpr Feld<KoordinierungsLinie, Text> BEZEICHNUNG{
    "Bezeichnung ändern", [](const KoordinierungsLinie &l) { return l.getBezeichnung(); },
    [](KoordinierungsLinie &l, Text t) { l.setBezeichnung(std::move(t)); }};
constexpr Feld<KoordinierungsLinie, Text> STARTPUNKT{
    "Startpunkt ändern", [](const KoordinierungsLinie &l) { return l.getStartpunkt(); },
    [](KoordinierungsLinie &l, Text t) { l.setStartpunkt(std::move(t)); }};
constexpr Feld<KoordinierungsLinie, Text> ENDPUNKT{
    "Endpunkt ändern", [](const KoordinierungsLinie &l) { return l.getEndpunkt(); },
    [](KoordinierungsLinie &l, Text t) { l.setEndpunkt(std::move(t)); }};

QString bearbeitenText()
{
    return QStringLiteral("bearbeiten");
}

} // namespace

TabellenModellKoordinierungsLinien::TabellenModellKoordinierungsLinien(LinieBearbeiten bearbeiten)
    : Listenmodell(Zeilenquelle<KoordinierungsLinie>::ausDerKarte(&Gemarkordaten::getKoordinierungsLinien,
                                                     Listenschluessel::Art::KoordinierungsLinien),
                   {"Koordinierungslinie löschen", "Koordinierungslinie hinzufügen",
                    "Koordinierungslinie verschieben"}),
      m_bearbeiten(std::move(bearbeiten))
{
}

// Every column but the first three is the button column.
QString TabellenModellKoordinierungsLinien::getColumnName(int spalte) const
{
    switch (spalte) {
    case 0: return QStringLiteral("Bezeichnung");
    case 1: return QStringLiteral("Startpunkt");
    case 2: return QStringLiteral("Endpunkt");
    default: return bearbeitenText();
    }
}

QVariant TabellenModellKoordinierungsLinien::getValueAt(int zeile, int spalte) const
{
    const auto linie = this->zeile(zeile);
    if (!linie)
        return {};
    switch (spalte) {
    case 0: return Zellwert::zelle(linie->getBezeichnung());
    case 1: return Zellwert::zelle(linie->getStartpunkt());
    case 2: return Zellwert::zelle(linie->getEndpunkt());
    default: return bearbeitenText();
    }
}

bool TabellenModellKoordinierungsLinien::isButtonStyled(int, int spalte) const
{
    return spalte == SPALTE_BEARBEITEN;
}

QString TabellenModellKoordinierungsLinien::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Koordinierungslinie");
}

// The readings are edited in a modal dialog: this returns once it is closed.
// Nothing follows, since no column of this table shows the readings.
void TabellenModellKoordinierungsLinien::onKlick(int zeile, int spalte, QMouseEvent *)
{
    if (spalte != SPALTE_BEARBEITEN || !m_bearbeiten)
        return;
    if (const auto linie = this->zeile(zeile))
        m_bearbeiten(linie);
}

// A new line: type BEZIER, no designation, no point names, no readings.
std::shared_ptr<KoordinierungsLinie> TabellenModellKoordinierungsLinien::neueZeile() const
{
    return std::make_shared<KoordinierungsLinie>();
}

std::unique_ptr<Aktion> TabellenModellKoordinierungsLinien::aenderung(int zeile, int spalte,
                                                                      const QVariant &wert) const
{
    switch (spalte) {
    case 0: return aendern(BEZEICHNUNG, zeile, Zellwert::text(wert));
    case 1: return aendern(STARTPUNKT, zeile, Zellwert::text(wert));
    case 2: return aendern(ENDPUNKT, zeile, Zellwert::text(wert));
    default: return nullptr;
    }
}

} // namespace gemarkor::tabellen
