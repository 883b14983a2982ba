// The traverse: derives the coordinates of the active map's points from its lengths and angles.
#include "gemarkor/Mathematik.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/NamensNummern.h"
#include "gemarkor/PunktVerzeichnis.h"
#include "gemarkor/StreckenVerzeichnis.h"

#include <cmath>
#include <span>
#include <vector>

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

// The numbers of the three names of an angle measurement, taken once per run.
struct WinkelNamen
{
    const daten::Winkelmessung *winkel;
    int stand;
    int von;
    int bis;
};

// The angle measurements of a run by the number of their station's name, each
// station's in list order: the walk round the polygon looks at a station's
// angles only, not at the whole list once per station.
class WinkelJeStation
{
public:
    WinkelJeStation(const std::vector<WinkelNamen> &winkel, int anzahlNamen)
        : m_anfang(std::size_t(anzahlNamen) + 1, 0)
    {
        for (const WinkelNamen &w : winkel)
            if (w.stand != NamensNummern::KEINE)
                ++m_anfang[std::size_t(w.stand) + 1];
        for (std::size_t i = 1; i < m_anfang.size(); ++i)
            m_anfang[i] += m_anfang[i - 1];
        m_folge.resize(std::size_t(m_anfang.back()));
        std::vector<int> frei(m_anfang.begin(), m_anfang.end() - 1);
        for (std::size_t i = 0; i < winkel.size(); ++i)
            if (winkel[i].stand != NamensNummern::KEINE)
                m_folge[std::size_t(frei[std::size_t(winkel[i].stand)]++)] = int(i);
    }

    // The indices, in the list of angles, of the angles at the station of this name.
    std::span<const int> an(int stand) const
    {
        const auto anfang = std::size_t(m_anfang[std::size_t(stand)]);
        const auto ende = std::size_t(m_anfang[std::size_t(stand) + 1]);
        return std::span<const int>(m_folge).subspan(anfang, ende - anfang);
    }

private:
    std::vector<int> m_anfang; // per name number, and one past the last
    std::vector<int> m_folge;
};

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
          m_strecken(Gemarkordaten::getLaengen(), m_nummern),
          m_winkel(winkelNamen(m_nummern)),
          m_winkelJeStation(m_winkel, m_nummern.anzahl())
    {
    }

    void rechne()
    {
        const auto &p0 = m_punkte[0];
        const auto &p1 = m_punkte[1];
        platziere(p0, Punkt(0, 0));
        const double d = m_strecken.streckeNachNummern(m_namen.nummerAnStelle(0), m_namen.nummerAnStelle(1));
        if (d != StreckenVerzeichnis::KEINE_STRECKE) {
            platziere(p1, Punkt(d, 0));
            geheRund();
        }

        // An angle that placed a point on the walk has both its points placed:
        // the list pass would place nothing with it.
        for (std::size_t i = 0; i < m_winkel.size(); ++i)
            if (!m_vomGangGenommen[i])
                nimmWinkel(m_winkel[i]);

        for (qsizetype i = 0; i < m_punkte.size(); ++i) {
            Vermessungspunkt &punkt = *m_punkte[i];
            if (punkt.getBerechenbar() == Vermessungspunkt::NICHT_BERECHNET)
                punkt.setBerechenbar(m_strecken.nenntNummer(m_namen.nummerAnStelle(i))
                                         ? Vermessungspunkt::NICHT_BERECHENBAR_WINKEL_FEHLT
                                         : Vermessungspunkt::NICHT_BERECHENBAR_LAENGE_FEHLT);
        }
    }

private:
    using PunktZeiger = Gemarkordaten::PunktZeiger;

    // A step of the walk: the point that the station's angle sights besides
    // the previous point, and where it lies.
    struct Schritt
    {
        int winkel; // its index in the list
        const PunktZeiger *naechster;
        int naechsterStand; // the number of its name
        Punkt lage;
    };

    static std::vector<WinkelNamen> winkelNamen(const NamensNummern &nummern)
    {
        // The points are found by these names, so they carry them: the
        // numbers serve for the lengths too.
        std::vector<WinkelNamen> namen;
        namen.reserve(std::size_t(Gemarkordaten::getWinkel().size()));
        for (const auto &winkel : Gemarkordaten::getWinkel())
            namen.push_back({winkel.get(), nummern.nummerFallsBekannt(winkel->getStandpunkt()),
                             nummern.nummerFallsBekannt(winkel->getVon()),
                             nummern.nummerFallsBekannt(winkel->getBis())});
        return namen;
    }

    void platziere(const PunktZeiger &punkt, const Punkt &koordinaten)
    {
        m_platziert.push_back(punkt);
        punkt->setKoordinaten(koordinaten);
        punkt->setBerechenbar(Vermessungspunkt::BERECHENBAR);
    }

    // Walks the polygon from its first side, P0 to P1: at each station the
    // first angle that sights the previous point gives the next one, until
    // the walk comes back to P0, whose position then is the closing point.
    // So the closing point measures the whole chain, whatever the order of
    // the angle list and whichever way round each angle was measured.
    void geheRund()
    {
        const Vermessungspunkt *p0 = m_punkte[0].get();
        int stand = m_namen.nummerAnStelle(1);
        const PunktZeiger *station = m_namen.punktNachNummer(stand);
        // A second point that carries an earlier point's name is no station:
        // every angle's station is found by name.
        if (!station || station->get() != m_punkte[1].get())
            return;
        const Vermessungspunkt *vorher = p0;
        while (const auto schritt = naechsterSchritt(stand, **station, vorher)) {
            const Vermessungspunkt *naechster = schritt->naechster->get();
            if (naechster == p0) {
                endpunkt() = schritt->lage;
                return;
            }
            if (naechster->istPlatziert())
                return;
            platziere(*schritt->naechster, schritt->lage);
            m_vomGangGenommen[std::size_t(schritt->winkel)] = true;
            vorher = station->get();
            station = schritt->naechster;
            stand = schritt->naechsterStand;
        }
    }

    // The first angle at the station, in list order, that sights `vorher` and
    // another point with both its lengths measured.
    std::optional<Schritt> naechsterSchritt(int stand, const Vermessungspunkt &station,
                                            const Vermessungspunkt *vorher) const
    {
        for (const int i : m_winkelJeStation.an(stand)) {
            const WinkelNamen &w = m_winkel[std::size_t(i)];
            const auto *v = m_namen.punktNachNummer(w.von);
            const auto *b = m_namen.punktNachNummer(w.bis);
            if (!v || !b || v->get() == b->get() || (v->get() != vorher && b->get() != vorher))
                continue;
            const bool vonIstVorher = v->get() == vorher;
            if (const auto lage = andererPunkt(w, station, *vorher, vonIstVorher))
                return vonIstVorher ? Schritt{i, b, w.bis, *lage} : Schritt{i, v, w.von, *lage};
        }
        return std::nullopt;
    }

    // Where the angle puts its other point, seen from the placed station and
    // the placed `bekannt`: "bis" forwards when `bekannt` is its "von", "von"
    // backwards when it is its "bis". None when either of the angle's two
    // lengths is missing, even the one not used.
    std::optional<Punkt> andererPunkt(const WinkelNamen &w, const Vermessungspunkt &station,
                                      const Vermessungspunkt &bekannt, bool bekanntIstVon) const
    {
        const double a = m_strecken.streckeNachNummern(w.von, w.stand);
        const double laengeB = m_strecken.streckeNachNummern(w.bis, w.stand);
        if (a == StreckenVerzeichnis::KEINE_STRECKE || laengeB == StreckenVerzeichnis::KEINE_STRECKE)
            return std::nullopt;
        const Punkt &s = *station.getKoordinaten();
        const Punkt &r = *bekannt.getKoordinaten();
        const double alpha = w.winkel->getRadian();
        return bekanntIstVon ? drehe(s, r, laengeB, alpha + PI) : drehe(s, r, a, PI - alpha);
    }

    // Places what the walk did not reach: from a placed station, the angle's
    // "bis" forwards from a placed "von", or its "von" backwards from a
    // placed "bis". A measurement is skipped when one of its points or one of
    // its two lengths is missing (even one that would not be used).
    void nimmWinkel(const WinkelNamen &w)
    {
        const auto *s = m_namen.punktNachNummer(w.stand);
        const auto *v = m_namen.punktNachNummer(w.von);
        const auto *b = m_namen.punktNachNummer(w.bis);
        if (!s || !v || !b || !(*s)->istPlatziert())
            return;
        const bool vonPlatziert = (*v)->istPlatziert();
        if (vonPlatziert == (*b)->istPlatziert()) // nothing to place, or nothing to go from
            return;
        if (const auto lage = andererPunkt(w, **s, vonPlatziert ? **v : **b, vonPlatziert))
            platziere(vonPlatziert ? *b : *v, *lage);
    }

    const daten::Liste<Vermessungspunkt> &m_punkte;
    std::vector<PunktZeiger> &m_platziert;
    NamensNummern m_nummern;
    const PunktVerzeichnis m_namen;
    const StreckenVerzeichnis m_strecken;
    const std::vector<WinkelNamen> m_winkel;
    const WinkelJeStation m_winkelJeStation;
    std::vector<bool> m_vomGangGenommen = std::vector<bool>(m_winkel.size()); // per angle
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
