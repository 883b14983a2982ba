// The traverse: derives the coordinates of the active map's points from its lengths and angles.
#include "gemarkor/Mathematik.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/NamensNummern.h"
#include "gemarkor/PunktVerzeichnis.h"
#include "gemarkor/StreckenVerzeichnis.h"

#include <cmath>

namespace gemarkor {

using daten::Punkt;
using daten::Vermessungspunkt;

namespace {

constexpr double PI = 3.141592653589793;

std::optional<Punkt> &endpunkt()
{
    static std::optional<Punkt> punkt;
    return punkt;
}

// The point at distance `laenge` from s in the direction from s to r, turned
// counter-clockwise through t. Coinciding s and r give not-a-number.
Punkt drehe(const Punkt &s, const Punkt &r, double laenge, double t)
{
    const double dx = s.getX() - r.getX();
    const double dy = s.getY() - r.getY();
    const double n = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / n * laenge;
    const double uy = dy / n * laenge;
    return Punkt(ux * std::cos(t) - uy * std::sin(t) + s.getX(), ux * std::sin(t) + uy * std::cos(t) + s.getY());
}

// One run over the active map. A point counts as placed exactly when it is in
// the list of placed points. Since the run first set every point of the map to
// NICHT_BERECHNET and look-ups find only points of the map, that is exactly
// when its state is BERECHENBAR; membership is by object, not by name.
class Lauf
{
public:
    Lauf()
        : m_punkte(Gemarkordaten::getPunkte()),
          m_platziert(Gemarkordaten::getBerechenbarePunkte()),
          m_namen(m_punkte, m_nummern),
          m_strecken(Gemarkordaten::getLaengen(), m_nummern)
    {
    }

    void rechne()
    {
        const auto &p0 = m_punkte[0];
        const auto &p1 = m_punkte[1];
        platziere(p0, Punkt(0, 0));
        const double d = m_strecken.streckeNachNummern(m_namen.nummerAnStelle(0), m_namen.nummerAnStelle(1));
        if (d != StreckenVerzeichnis::KEINE_STRECKE)
            platziere(p1, Punkt(d, 0));

        for (const auto &winkel : Gemarkordaten::getWinkel())
            nimmWinkel(*winkel, p0.get());

        for (qsizetype i = 0; i < m_punkte.size(); ++i) {
            Vermessungspunkt &punkt = *m_punkte[i];
            if (punkt.getBerechenbar() == Vermessungspunkt::NICHT_BERECHNET)
                punkt.setBerechenbar(m_strecken.nenntNummer(m_namen.nummerAnStelle(i))
                                         ? Vermessungspunkt::NICHT_BERECHENBAR_WINKEL_FEHLT
                                         : Vermessungspunkt::NICHT_BERECHENBAR_LAENGE_FEHLT);
        }
    }

private:
    void platziere(const Gemarkordaten::PunktZeiger &punkt, const Punkt &koordinaten)
    {
        m_platziert.push_back(punkt);
        punkt->setKoordinaten(koordinaten);
        punkt->setBerechenbar(Vermessungspunkt::BERECHENBAR);
    }

    void nimmWinkel(const daten::Winkelmessung &winkel, const Vermessungspunkt *p0)
    {
        // The points are found by these names, so they carry them: the
        // numbers serve for the lengths too.
        const int stand = m_nummern.nummerFallsBekannt(winkel.getStandpunkt());
        const int von = m_nummern.nummerFallsBekannt(winkel.getVon());
        const int bis = m_nummern.nummerFallsBekannt(winkel.getBis());
        const auto *s = m_namen.punktNachNummer(stand);
        const auto *v = m_namen.punktNachNummer(von);
        const auto *b = m_namen.punktNachNummer(bis);
        if (!s || !v || !b)
            return;
        const double a = m_strecken.streckeNachNummern(von, stand);
        const double laengeB = m_strecken.streckeNachNummern(bis, stand);
        if (a == StreckenVerzeichnis::KEINE_STRECKE || laengeB == StreckenVerzeichnis::KEINE_STRECKE)
            return;
        const Vermessungspunkt &station = **s;
        if (!station.istPlatziert())
            return;
        const double alpha = winkel.getRadian();

        if ((*v)->istPlatziert()) {
            if (!(*b)->istPlatziert())
                platziere(*b, drehe(*station.getKoordinaten(), *(*v)->getKoordinaten(), laengeB, alpha + PI));
        } else if ((*b)->istPlatziert()) {
            platziere(*v, drehe(*station.getKoordinaten(), *(*b)->getKoordinaten(), a, PI - alpha));
        } else {
            return;
        }

        // The chain comes back to the very first point: where it lands is the
        // closing point, whatever the first point's own coordinates.
        if (b->get() == p0)
            endpunkt() = drehe(*station.getKoordinaten(), *(*v)->getKoordinaten(), laengeB, alpha + PI);
    }

    const daten::Liste<Vermessungspunkt> &m_punkte;
    std::vector<Gemarkordaten::PunktZeiger> &m_platziert;
    NamensNummern m_nummern;
    const PunktVerzeichnis m_namen;
    const StreckenVerzeichnis m_strecken;
};

} // namespace

void Mathematik::berechneKoordinatenNeu()
{
    // A run that does not close the polygon leaves no closing point behind,
    // not even that of an earlier run or of another file.
    endpunkt().reset();
    const auto &punkte = Gemarkordaten::getPunkte();
    for (const auto &punkt : punkte)
        punkt->setBerechenbar(Vermessungspunkt::NICHT_BERECHNET);
    Gemarkordaten::getBerechenbarePunkte().clear();
    if (punkte.size() < 2)
        return;
    Lauf().rechne();
}

double Mathematik::StreckeZwischen(const Vermessungspunkt *p, const Vermessungspunkt *q)
{
    if (!p || !q)
        return StreckenVerzeichnis::KEINE_STRECKE;
    NamensNummern nummern;
    return StreckenVerzeichnis(Gemarkordaten::getLaengen(), nummern).strecke(p->getName(), q->getName());
}

std::optional<Punkt> Mathematik::absoluteKoordinate(const Vermessungspunkt *p)
{
    if (!p)
        return std::nullopt;
    return p->getKoordinaten();
}

std::optional<Punkt> Mathematik::endKoordinate()
{
    return endpunkt();
}

std::optional<double> Mathematik::WinkelAmPunkt(const Vermessungspunkt *p)
{
    if (!p || !p->getName())
        return std::nullopt;
    for (const auto &winkel : Gemarkordaten::getWinkel()) {
        if (winkel->getStandpunkt() == p->getName())
            return winkel->getDezimaleWinkelweite();
    }
    return std::nullopt;
}

void Mathematik::zuruecksetzenFuerTests()
{
    endpunkt().reset();
}

} // namespace gemarkor
