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

    // A point of the path that the walk round the polygon is trying, with
    // how far the angles at it have been looked at.
    struct Station
    {
        const PunktZeiger *punkt;
        Punkt lage;
        int stand; // the number of its name
        int winkel; // the angle that placed it; -1 for P0 and P1
        int gesehen = 0; // how many of the angles at it have been looked at
        int schluss = -1; // the first angle seen that leads from it back to P0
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
        merke(punkt);
        punkt->setKoordinaten(koordinaten);
    }

    // Places the point without coordinates yet: the walk gives them only to
    // the points of the path it keeps.
    void merke(const PunktZeiger &punkt)
    {
        m_platziert.push_back(punkt);
        punkt->setBerechenbar(Vermessungspunkt::BERECHENBAR);
    }

    void vergiss(const Station &station)
    {
        m_platziert.pop_back();
        (*station.punkt)->setBerechenbar(Vermessungspunkt::NICHT_BERECHNET);
    }

    // Walks the polygon from its first side, P0 to P1, searching for a path
    // of angles back to P0, whose position at the end of the path is the
    // closing point. So the closing point measures the whole chain, whatever
    // the order of the angle list, whichever way round each angle was
    // measured, and whatever side points, diagonals and check angles the
    // stations also carry.
    //
    // At each station the walk tries, in list order, the angles that sight
    // the previous point and place a point not placed yet, and walks on from
    // that point; only when none of them comes back to P0 does the station's
    // first angle back to P0 close the polygon. A path that ends elsewhere is
    // taken back, its points unplaced, and the next angle is tried where it
    // branched. An angle is tried once per run, so the search stays linear in
    // the number of angles; it keeps its path on the heap, so a long polygon
    // cannot overflow the stack. When no path comes back, the first path
    // tried (the first angle to a new point at every station) stays placed,
    // and there is no closing point. Only the points of the path kept get
    // coordinates: the others keep theirs.
    void geheRund()
    {
        const int stand = m_namen.nummerAnStelle(1);
        const PunktZeiger *p1 = m_namen.punktNachNummer(stand);
        // A second point that carries an earlier point's name is no station:
        // every angle's station is found by name.
        if (!p1 || p1->get() != m_punkte[1].get())
            return;
        std::vector<Station> &pfad = pfadSpeicher();
        pfad.clear();
        pfad.push_back({&m_punkte[0], *m_punkte[0]->getKoordinaten(), m_namen.nummerAnStelle(0), -1});
        pfad.push_back({p1, *(*p1)->getKoordinaten(), stand, -1});
        std::optional<std::vector<Station>> ersterPfad;
        std::vector<bool> versucht(m_winkel.size()); // per angle
        for (;;) {
            if (const auto naechste = naechsterSchritt(pfad, versucht)) {
                versucht[std::size_t(naechste->winkel)] = true;
                merke(*naechste->punkt);
                pfad.push_back(*naechste);
                continue;
            }
            if (pfad.back().schluss >= 0) {
                const WinkelNamen &w = m_winkel[std::size_t(pfad.back().schluss)];
                const bool vorherIstVon = m_namen.punktNachNummer(w.von)->get() != m_punkte[0].get();
                endpunkt() = *andererPunkt(w, pfad, vorherIstVon);
                behalte(pfad);
                return;
            }
            if (!ersterPfad)
                ersterPfad = pfad;
            if (pfad.size() == 2)
                break;
            vergiss(pfad.back());
            pfad.pop_back();
        }
        for (std::size_t i = 2; i < ersterPfad->size(); ++i)
            merke(*(*ersterPfad)[i].punkt);
        behalte(*ersterPfad);
    }

    // The memory of the walk's path, kept from run to run: fresh memory for a
    // long polygon's path would cost more than the walk itself, every run.
    static std::vector<Station> &pfadSpeicher()
    {
        static std::vector<Station> pfad;
        return pfad;
    }

    // Gives the points of the path from P1 on their coordinates; the angles
    // that placed them are done with.
    void behalte(const std::vector<Station> &pfad)
    {
        for (std::size_t i = 2; i < pfad.size(); ++i) {
            (*pfad[i].punkt)->setKoordinaten(pfad[i].lage);
            m_vomGangGenommen[std::size_t(pfad[i].winkel)] = true;
        }
    }

    // The next point the walk can try from the last station of the path: by
    // the station's next angle, in list order, that sights the previous point
    // and another point, not placed yet, with both its lengths measured, and
    // was not tried before. Notes on the way the first such angle that leads
    // back to P0.
    std::optional<Station> naechsterSchritt(std::vector<Station> &pfad, const std::vector<bool> &versucht) const
    {
        Station &station = pfad.back();
        const Vermessungspunkt *vorher = pfad[pfad.size() - 2].punkt->get();
        const Vermessungspunkt *p0 = m_punkte[0].get();
        const std::span<const int> winkel = m_winkelJeStation.an(station.stand);
        while (std::size_t(station.gesehen) < winkel.size()) {
            const int i = winkel[std::size_t(station.gesehen++)];
            const WinkelNamen &w = m_winkel[std::size_t(i)];
            const auto *v = m_namen.punktNachNummer(w.von);
            const auto *b = m_namen.punktNachNummer(w.bis);
            if (!v || !b || v->get() == b->get() || (v->get() != vorher && b->get() != vorher))
                continue;
            const bool vonIstVorher = v->get() == vorher;
            const PunktZeiger *naechster = vonIstVorher ? b : v;
            const bool zurueck = naechster->get() == p0;
            if (zurueck ? station.schluss >= 0 : (*naechster)->istPlatziert() || versucht[std::size_t(i)])
                continue;
            const auto lage = andererPunkt(w, pfad, vonIstVorher);
            if (!lage)
                continue;
            if (!zurueck)
                return Station{naechster, *lage, vonIstVorher ? w.bis : w.von, i};
            station.schluss = i; // where it lands is worked out again if it closes
        }
        return std::nullopt;
    }

    // Where the angle at the last station of the path puts its other point,
    // seen from the point before.
    std::optional<Punkt> andererPunkt(const WinkelNamen &w, const std::vector<Station> &pfad,
                                      bool vorherIstVon) const
    {
        return andererPunkt(w, pfad.back().lage, pfad[pfad.size() - 2].lage, vorherIstVon);
    }

    // Where the angle puts its other point, seen from the station at s and
    // the point `bekannt` at r: "bis" forwards when `bekannt` is its "von",
    // "von" backwards when it is its "bis". None when either of the angle's
    // two lengths is missing, even the one not used.
    std::optional<Punkt> andererPunkt(const WinkelNamen &w, const Punkt &s, const Punkt &r,
                                      bool bekanntIstVon) const
    {
        const double a = m_strecken.streckeNachNummern(w.von, w.stand);
        const double b = m_strecken.streckeNachNummern(w.bis, w.stand);
        if (a == StreckenVerzeichnis::KEINE_STRECKE || b == StreckenVerzeichnis::KEINE_STRECKE)
            return std::nullopt;
        const double alpha = w.winkel->getRadian();
        return bekanntIstVon ? drehe(s, r, b, alpha + PI) : drehe(s, r, a, PI - alpha);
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
        const Punkt &bekannt = *(vonPlatziert ? *v : *b)->getKoordinaten();
        if (const auto lage = andererPunkt(w, *(*s)->getKoordinaten(), bekannt, vonPlatziert))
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
