// The traverse: derives the coordinates of the active map's points from its lengths and angles.
#pragma once

#include "gemarkor/daten/Punkt.h"
#include "gemarkor/daten/Vermessungspunkt.h"

#include <optional>

namespace gemarkor {

// A service with only static members, run on the user-interface thread only.
// It reads the live exercise (Gemarkordaten) and writes the coordinates and
// states of its points, the list of placed points and the closing point.
class Mathematik
{
public:
    Mathematik() = delete;

    // Recomputes, for the active map, every point's state and the coordinates
    // of the points it can place, refills Gemarkordaten::getBerechenbarePunkte()
    // and sets the closing point when the walk round the polygon comes back to
    // the first point.
    //
    // The first point P0 lies at (0, 0), the second P1 at (d, 0) with d the
    // length between them. An angle measurement sights from its station two
    // points, "von" and "bis": "bis" lies at its measured length from the
    // station in the direction to "von" turned counter-clockwise by the angle,
    // "von" in the direction to "bis" turned clockwise, so a measurement
    // serves in both directions. It is used only when its three points exist
    // and both its lengths are measured (even one that would not be used).
    //
    // First the walk: a search from P0 to P1 and on, station by station, for
    // the ring of angles back to P0 through the most points (where it lands
    // is the closing point). It goes on only to points whose "Polygon" box is
    // ticked, and of rings through equally many points takes the first
    // found, each station's angles tried in list order. It looks at no more
    // than max(1,000,000; 10 x the number of angles) angles: past that, the
    // best ring found so far counts. Without a ring, the first path tried
    // stays placed. Then each angle measurement, once and in list order,
    // places from a placed station what the walk did not reach. Points left
    // over get state 3 when some length names them, else 2; they keep the
    // coordinates they had.
    //
    // Points, lengths and a station's angles are found by name through maps
    // built once per run, with the results of a walk over the lists: the
    // first point of a name, the first length of a pair of names.
    static void berechneKoordinatenNeu();

    // The measured length between the names of p and q, in either order, or
    // -1.0 when there is none (or p or q is none or has no name).
    static double StreckeZwischen(const daten::Vermessungspunkt *p, const daten::Vermessungspunkt *q);

    // The coordinates of p; none when p is none or has no coordinates.
    static std::optional<daten::Punkt> absoluteKoordinate(const daten::Vermessungspunkt *p);

    // The closing point of the last run: where the walk round the polygon puts
    // the first point again. None when the last run's walk did not come back
    // to it (or no run has happened), so that no closing error is shown for an
    // open polygon.
    static std::optional<daten::Punkt> endKoordinate();

    // How many angles the walk round the polygon looked at in the last run.
    static long long angeseheneWinkel();

    // The decimal angle of the first angle measurement at p's name as station;
    // none when there is none.
    static std::optional<double> WinkelAmPunkt(const daten::Vermessungspunkt *p);

    // Clears the closing point.
    static void zuruecksetzenFuerTests();
};

} // namespace gemarkor
