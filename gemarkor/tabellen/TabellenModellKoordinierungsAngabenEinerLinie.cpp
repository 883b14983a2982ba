// The table model of the measuring-line dialog: the offset readings of one line.
#include "gemarkor/tabellen/TabellenModellKoordinierungsAngabenEinerLinie.h"

#include "eingabehilfen/EingabePrueferFloat.h"
#include "gemarkor/tabellen/Zellwert.h"

namespace gemarkor::tabellen {

using daten::KoordinierungsAngabe;
using daten::KoordinierungsLinie;
using daten::Text;

namespace {

constexpr Feld<KoordinierungsAngabe, Text> STARTPUNKT{
    "Startpunkt ändern", [](const KoordinierungsAngabe &a) { return a.getStartpunkt(); },
    [](KoordinierungsAngabe &a, Text t) { a.setStartpunkt(std::move(t)); }};
constexpr Feld<KoordinierungsAngabe, Text> ENDPUNKT{
    "Endpunkt ändern", [](const KoordinierungsAngabe &a) { return a.getEndpunkt(); },
    [](KoordinierungsAngabe &a, Text t) { a.setEndpunkt(std::move(t)); }};
constexpr Feld<KoordinierungsAngabe, double> X{
    "X-Wert ändern", [](const KoordinierungsAngabe &a) { return a.getX(); },
    [](KoordinierungsAngabe &a, double x) { a.setX(x); }};
constexpr Feld<KoordinierungsAngabe, double> Y{
    "Y-Wert ändern", [](const KoordinierungsAngabe &a) { return a.getY(); },
    [](KoordinierungsAngabe &a, double y) { a.setY(y); }};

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
                    "Koordinierungsangabe verschieben"}),
      m_linie(std::move(linie))
{
}

// Every column but the first three is the column "y".
QString TabellenModellKoordinierungsAngabenEinerLinie::getColumnName(int spalte) const
{
    switch (spalte) {
    case 0: return QStringLiteral("Startpunkt");
    case 1: return QStringLiteral("Endpunkt");
    case 2: return QStringLiteral("x");
    default: return QStringLiteral("y");
    }
}

QVariant TabellenModellKoordinierungsAngabenEinerLinie::getValueAt(int zeile, int spalte) const
{
    const auto angabe = this->zeile(zeile);
    if (!angabe)
        return {};
    switch (spalte) {
    case 0: return Zellwert::zelle(angabe->getStartpunkt());
    case 1: return Zellwert::zelle(angabe->getEndpunkt());
    case 2: return angabe->getX();
    default: return angabe->getY();
    }
}

QString TabellenModellKoordinierungsAngabenEinerLinie::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Koordinierungsangabe");
}

std::unique_ptr<eingabehilfen::EingabePruefer>
TabellenModellKoordinierungsAngabenEinerLinie::getEingabePruefer(int, int spalte) const
{
    if (spalte > 1)
        return std::make_unique<eingabehilfen::EingabePrueferFloat>(false);
    return nullptr;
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

std::unique_ptr<Aktion> TabellenModellKoordinierungsAngabenEinerLinie::aenderung(
    int zeile, int spalte, const QVariant &wert) const
{
    switch (spalte) {
    case 0: return aendern(STARTPUNKT, zeile, Zellwert::text(wert));
    case 1: return aendern(ENDPUNKT, zeile, Zellwert::text(wert));
    case 2: return aendern(X, zeile, Zellwert::kommazahl(wert));
    default: return aendern(Y, zeile, Zellwert::kommazahl(wert));
    }
}

} // namespace gemarkor::tabellen
