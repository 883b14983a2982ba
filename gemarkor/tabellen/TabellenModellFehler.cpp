// The table model of the tab "Fehler": the closure errors of the main polygon, read-only.
#include "gemarkor/tabellen/TabellenModellFehler.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Mathematik.h"
#include "gemarkor/PunktVerzeichnis.h"
#include "lokalisationsschicht/Format.h"

#include <cmath>

namespace gemarkor::tabellen {

using lokalisationsschicht::Format;

namespace {

QString nichtBerechenbar()
{
    return QStringLiteral("nicht berechenbar");
}

} // namespace

QString TabellenModellFehler::getColumnName(int spalte) const
{
    switch (spalte) {
    case 0: return QStringLiteral("Fehlerart");
    case 1: return QStringLiteral("Absoluter Fehler");
    case 2: return QStringLiteral("Relativer Fehler");
    default: return QString();
    }
}

QVariant TabellenModellFehler::getValueAt(int zeile, int spalte) const
{
    if (spalte < 0 || spalte > 2 || zeile < 0 || zeile > 1)
        return {};
    if (spalte == 0)
        return zeile == 0 ? QStringLiteral("Innenwinkel") : QStringLiteral("Längen");

    if (zeile == 0) {
        // Without a main-polygon angle there is no polygon to judge: the
        // absolute error would be the bare 21600 of an empty sum.
        const auto winkel = Gemarkordaten::getHauptpolygonWinkel();
        const auto n = qint64(winkel.size());
        if (n == 0)
            return nichtBerechenbar();
        double summe = 0;
        for (const auto &w : winkel)
            summe += w->getDezimaleWinkelweite();
        const double abweichung = (summe - getTheoretischeWinkelsumme(n)) * 60;
        return Format::kurzerFloat(spalte == 1 ? abweichung : abweichung / double(n));
    }

    const auto d = getLaengenfehler();
    if (!d)
        return nichtBerechenbar();
    if (spalte == 1)
        return Format::kurzerFloat(*d);
    const double l = getHauptpolygonLaenge();
    if (l == 0)
        return nichtBerechenbar();
    return *d / l;
}

double TabellenModellFehler::getTheoretischeWinkelsumme(qint64 n)
{
    return double(n * 180 - 360);
}

std::optional<double> TabellenModellFehler::getLaengenfehler()
{
    const auto endpunkt = Mathematik::endKoordinate();
    if (!endpunkt)
        return std::nullopt;
    return std::sqrt(endpunkt->getX() * endpunkt->getX() + endpunkt->getY() * endpunkt->getY());
}

// Every length counts whose two points (first of their name) exist and lie
// in the main polygon, also a pair measured twice or two points that are not
// neighbours in the list.
double TabellenModellFehler::getHauptpolygonLaenge()
{
    NamensNummern nummern;
    const PunktVerzeichnis verzeichnis(Gemarkordaten::getPunkte(), nummern);
    double summe = 0;
    for (const auto &laenge : Gemarkordaten::getLaengen()) {
        const auto start = verzeichnis.punktNachName(laenge->getStandpunkt());
        const auto ende = verzeichnis.punktNachName(laenge->getEndpunkt());
        if (start && ende && start->isHauptpolygon() && ende->isHauptpolygon())
            summe += laenge->getLaenge();
    }
    return summe;
}

} // namespace gemarkor::tabellen
