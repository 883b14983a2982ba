// The table model of the tab "Koordinierungen": the measuring lines of the active map.
#include "gemarkor/tabellen/TabellenModellKoordinierungsLinien.h"

#include "gemarkor/Gemarkordaten.h"

namespace gemarkor::tabellen {

using daten::KoordinierungsLinie;
using daten::Text;

namespace {

// Every column past the third is the button column.
constexpr Spalte<KoordinierungsLinie> SPALTEN[] = {
    {"Bezeichnung",
     Feld<KoordinierungsLinie, Text>{
         "Bezeichnung ändern", [](const KoordinierungsLinie &l) { return l.getBezeichnung(); },
         [](KoordinierungsLinie &l, Text t) { l.setBezeichnung(std::move(t)); }}},
    {"Startpunkt",
     Feld<KoordinierungsLinie, Text>{
         "Startpunkt ändern", [](const KoordinierungsLinie &l) { return l.getStartpunkt(); },
         [](KoordinierungsLinie &l, Text t) { l.setStartpunkt(std::move(t)); }}},
    {"Endpunkt",
     Feld<KoordinierungsLinie, Text>{
         "Endpunkt ändern", [](const KoordinierungsLinie &l) { return l.getEndpunkt(); },
         [](KoordinierungsLinie &l, Text t) { l.setEndpunkt(std::move(t)); }}},
    {"bearbeiten", Knopf{"bearbeiten"}},
};

} // namespace

TabellenModellKoordinierungsLinien::TabellenModellKoordinierungsLinien(LinieBearbeiten bearbeiten)
    : Listenmodell(Zeilenquelle<KoordinierungsLinie>::ausDerKarte(&Gemarkordaten::getKoordinierungsLinien,
                                                     Listenschluessel::Art::KoordinierungsLinien),
                   {"Koordinierungslinie löschen", "Koordinierungslinie hinzufügen",
                    "Koordinierungslinie verschieben"},
                   SPALTEN, Folgespalten::WieDieLetzte),
      m_bearbeiten(std::move(bearbeiten))
{
}

QString TabellenModellKoordinierungsLinien::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Koordinierungslinie");
}

// The readings are edited in a modal dialog: this returns once it is closed.
// Nothing follows, since no column of this table shows the readings.
void TabellenModellKoordinierungsLinien::onKlick(int zeile, int spalte, QMouseEvent *)
{
    if (!isButtonStyled(zeile, spalte) || !m_bearbeiten)
        return;
    if (const auto linie = this->zeile(zeile))
        m_bearbeiten(linie);
}

// A new line: type BEZIER, no designation, no point names, no readings.
std::shared_ptr<KoordinierungsLinie> TabellenModellKoordinierungsLinien::neueZeile() const
{
    return std::make_shared<KoordinierungsLinie>();
}

} // namespace gemarkor::tabellen
