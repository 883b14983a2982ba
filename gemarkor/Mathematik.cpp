// The traverse: derives the coordinates of the active map's points from its lengths and angles.
#include "gemarkor/Mathematik.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/NamensNummern.h"
#include "gemarkor/PunktVerzeichnis.h"
#include "gemarkor/StreckenVerzeichnis.h"

#include <algorithm>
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

// How many angles the walk of the last run looked at.
long long &angesehen()
{
    static long long anzahl = 0;
    return anzahl;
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
    };

    // Every path starts with P0 and P1.
    static constexpr std::size_t RAHMEN = 2;

    // The walk looks at no more angles than max(MINDESTENS_ANGESEHEN,
    // ANGESEHEN_JE_WINKEL x the number of angles) in one run: the longest
    // ring is a hard search where many ways cross. Past the limit the best
    // ring found so far counts, and without one the first path. The count,
    // not the time, bounds the search, so that every run of the same map
    // gives the same result, on any machine.
    static constexpr long long MINDESTENS_ANGESEHEN = 1'000'000;
    static constexpr long long ANGESEHEN_JE_WINKEL = 10;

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

    // Walks the polygon from its first side, P0 to P1, searching for the
    // ring of angles back to P0 through the most points; where it lands on
    // P0 again is the closing point. So the closing point measures the whole
    // polygon, whatever the order of the angle list, whichever way round each
    // angle was measured, and whatever side points, diagonals, ties and check
    // angles the stations also carry.
    //
    // From each station the walk goes on, by the station's angles in list
    // order, to every point not on the path whose "Polygon" box is ticked,
    // and steps back from where it cannot go on. An angle back to P0 closes a
    // ring; of rings through equally many points the first found counts. A
    // ring through every point that can be on one ends the search at once.
    // Else it ends when every path has been tried, or when it has looked at
    // as many angles as its limit allows; the best ring found by then counts.
    // Without a ring the first path tried (the first angle to a new point at
    // every station) stays placed, and there is no closing point. Only the
    // points of the path kept get coordinates: the others keep theirs. The
    // path is kept on the heap, so a long polygon cannot overflow the stack.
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
        Bester bester(besterSpeicher());
        const std::size_t laengsterRing = punkteAufEinemRing();
        const long long grenze =
            std::max(MINDESTENS_ANGESEHEN, ANGESEHEN_JE_WINKEL * static_cast<long long>(m_winkel.size()));
        while (angesehen() < grenze) {
            Station &station = pfad.back();
            const std::span<const int> winkel = m_winkelJeStation.an(station.stand);
            if (std::size_t(station.gesehen) == winkel.size()) {
                if (!bester.erfasst())
                    bester.erfasse(pfad, std::nullopt); // the first path tried
                if (pfad.size() == RAHMEN)
                    break;
                vergiss(station);
                pfad.pop_back();
                bester.gekuerzt(pfad.size());
                continue;
            }
            ++angesehen();
            const int i = winkel[std::size_t(station.gesehen++)];
            const auto schritt = naechsterSchritt(i, pfad);
            if (!schritt)
                continue;
            if (schritt->punkt->get() != m_punkte[0].get()) {
                merke(*schritt->punkt);
                pfad.push_back(*schritt);
            } else if (pfad.size() > bester.ringpunkte()) {
                bester.erfasse(pfad, schritt->lage);
                if (pfad.size() == laengsterRing)
                    break;
            }
        }
        // The first path is met long before the limit: it looks at each
        // station's angles once at most.
        if (!bester.erfasst())
            bester.erfasse(pfad, std::nullopt);
        // Back to where the path still runs as the best one, then on along it.
        while (pfad.size() > bester.gleichBis()) {
            vergiss(pfad.back());
            pfad.pop_back();
        }
        for (std::size_t i = pfad.size(); i < bester.pfad().size(); ++i)
            merke(*bester.pfad()[i].punkt);
        behalte(bester.pfad());
        endpunkt() = bester.schluss();
    }

    // The best path of the walk so far: the ring through the most points, or
    // before the first ring the first path tried. It is copied from the path
    // only from where the path has changed since it was last copied, so that
    // a long polygon's path is not copied whole for every better ring.
    class Bester
    {
    public:
        explicit Bester(std::vector<Station> &speicher)
            : m_pfad(speicher)
        {
            m_pfad.clear();
        }

        bool erfasst() const { return m_erfasst; }
        // The number of points of the best ring; 0 before the first ring.
        std::size_t ringpunkte() const { return m_schluss ? m_pfad.size() : 0; }
        const std::vector<Station> &pfad() const { return m_pfad; }
        const std::optional<Punkt> &schluss() const { return m_schluss; }
        // How many points the path and the best path have in common from the start.
        std::size_t gleichBis() const { return m_gleichBis; }

        void erfasse(const std::vector<Station> &pfad, const std::optional<Punkt> &schluss)
        {
            m_pfad.resize(m_gleichBis);
            m_pfad.insert(m_pfad.end(), pfad.begin() + std::ptrdiff_t(m_gleichBis), pfad.end());
            m_gleichBis = pfad.size();
            m_schluss = schluss;
            m_erfasst = true;
        }

        // The path has stepped back to `laenge` points.
        void gekuerzt(std::size_t laenge) { m_gleichBis = std::min(m_gleichBis, laenge); }

    private:
        std::vector<Station> &m_pfad;
        std::size_t m_gleichBis = 0;
        std::optional<Punkt> m_schluss;
        bool m_erfasst = false;
    };

    // The memory of the walk's path and of the best path, kept from run to
    // run: fresh memory for a long polygon's path would cost more than the
    // walk itself, every run.
    static std::vector<Station> &pfadSpeicher()
    {
        static std::vector<Station> pfad;
        return pfad;
    }

    static std::vector<Station> &besterSpeicher()
    {
        static std::vector<Station> pfad;
        return pfad;
    }

    // No ring can pass through more points than P0, P1 and the stations
    // whose box is ticked: every point of a ring after P1 is one.
    std::size_t punkteAufEinemRing() const
    {
        std::size_t anzahl = RAHMEN;
        for (int stand = 0; stand < m_nummern.anzahl(); ++stand) {
            const PunktZeiger *punkt = m_namen.punktNachNummer(stand);
            if (punkt && !m_winkelJeStation.an(stand).empty() && (*punkt)->isHauptpolygon()
                && punkt->get() != m_punkte[0].get() && punkt->get() != m_punkte[1].get())
                ++anzahl;
        }
        return anzahl;
    }

    // Gives the points of the path from P1 on their coordinates; the angles
    // that placed them are done with.
    void behalte(const std::vector<Station> &pfad)
    {
        for (std::size_t i = RAHMEN; i < pfad.size(); ++i) {
            (*pfad[i].punkt)->setKoordinaten(pfad[i].lage);
            m_vomGangGenommen[std::size_t(pfad[i].winkel)] = true;
        }
    }

    // Where the angle `i` at the last station of the path leads: the angle
    // must sight the previous point and another point, with both its lengths
    // measured; the other point is P0, closing a ring, or one not on the path
    // whose "Polygon" box is ticked.
    std::optional<Station> naechsterSchritt(int i, const std::vector<Station> &pfad) const
    {
        const Vermessungspunkt *vorher = pfad[pfad.size() - 2].punkt->get();
        const WinkelNamen &w = m_winkel[std::size_t(i)];
        const auto *v = m_namen.punktNachNummer(w.von);
        const auto *b = m_namen.punktNachNummer(w.bis);
        if (!v || !b || v->get() == b->get() || (v->get() != vorher && b->get() != vorher))
            return std::nullopt;
        const bool vonIstVorher = v->get() == vorher;
        const PunktZeiger *naechster = vonIstVorher ? b : v;
        if (naechster->get() != m_punkte[0].get()
            && ((*naechster)->istPlatziert() || !(*naechster)->isHauptpolygon()))
            return std::nullopt;
        const auto lage = andererPunkt(w, pfad.back().lage, pfad[pfad.size() - 2].lage, vonIstVorher);
        if (!lage)
            return std::nullopt;
        return Station{naechster, *lage, vonIstVorher ? w.bis : w.von, i};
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
    angesehen() = 0;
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

long long Mathematik::angeseheneWinkel()
{
    return angesehen();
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
