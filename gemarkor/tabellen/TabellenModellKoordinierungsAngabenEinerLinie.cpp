// The table model of the measuring-line dialog: the offset readings of one line.
#include "gemarkor/tabellen/TabellenModellKoordinierungsAngabenEinerLinie.h"

#include "eingabehilfen/EingabePrueferFloat.h"

namespace gemarkor::tabellen {

using daten::KoordinierungsAngabe;
using daten::KoordinierungsLinie;
using daten::Text;

namespace {

constexpr Prueferbau KOMMAZAHL = &neuerPruefer<eingabehilfen::EingabePrueferFloat, false>;

// x and y may be negative: an offset to either side of the line. Every column
// past the third is the column "y".
constexpr Spalte<KoordinierungsAngabe> SPALTEN[] = {
    {"Startpunkt",
     Feld<KoordinierungsAngabe, Text>{
         "Startpunkt ändern", [](const KoordinierungsAngabe &a) { return a.getStartpunkt(); },
         [](KoordinierungsAngabe &a, Text t) { a.setStartpunkt(std::move(t)); }}},
    {"Endpunkt",
     Feld<KoordinierungsAngabe, Text>{
         "Endpunkt ändern", [](const KoordinierungsAngabe &a) { return a.getEndpunkt(); },
         [](KoordinierungsAngabe &a, Text t) { a.setEndpunkt(std::move(t)); }}},
    {"x",
     Feld<KoordinierungsAngabe, double>{"X-Wert ändern",
                                        [](const KoordinierungsAngabe &a) { return a.getX(); },
                                        [](KoordinierungsAngabe &a, double x) { a.setX(x); }},
     KOMMAZAHL},
    {"y",
     Feld<KoordinierungsAngabe, double>{"Y-Wert ändern",
                                        [](const KoordinierungsAngabe &a) { return a.getY(); },
                                        [](KoordinierungsAngabe &a, double y) { a.setY(y); }},
     KOMMAZAHL},
};

std::shared_ptr<const Zeilenquelle<KoordinierungsAngabe>>
angabenVon(const std::shared_ptr<KoordinierungsLinie> &linie)
{
    return std::make_shared<const Zeilenquelle<KoordinierungsAngabe>>(
        [linie]() -> daten::Liste<KoordinierungsAngabe> & { return linie->getPunkte(); },
        Listenschluessel::angabenVon(linie.get()));
}

} // namespace

TabellenModellKoordinierungsAngabenEinerLinie::TabellenModellKoordinierungsAngabenEinerLinie(
    std::shared_ptr<KoordinierungsLinie> linie)
    : Listenmodell(angabenVon(linie),
                   {"Koordinierungsangabe löschen", "Koordinierungsangabe hinzufügen",
                    "Koordinierungsangabe verschieben"},
                   SPALTEN, Folgespalten::WieDieLetzte),
      m_linie(std::move(linie))
{
}

QString TabellenModellKoordinierungsAngabenEinerLinie::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Koordinierungsangabe");
}

// A reading copies the line's point names as they are now and keeps its own
// copy from then on.
std::shared_ptr<KoordinierungsAngabe> TabellenModellKoordinierungsAngabenEinerLinie::neueZeile() const
{
    auto angabe = std::make_shared<KoordinierungsAngabe>(0, 0);
    angabe->setStartpunkt(m_linie->getStartpunkt());
    angabe->setEndpunkt(m_linie->getEndpunkt());
    return angabe;
}

} // namespace gemarkor::tabellen
