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
    // and sets the closing point when the chain of angles comes back to the
    // first point.
    //
    // The first point lies at (0, 0), the second at (d, 0) with d the length
    // between them. Each angle measurement, once and in list order, places the
    // point that it sights from an already placed station: from the placed
    // first point ("von") the second point ("bis") lies at its measured length
    // from the station, in the direction to "von" turned counter-clockwise by
    // the angle; from a placed "bis" backwards, turned clockwise. A measurement
    // is skipped when one of its three points is missing, when either of its
    // two lengths is missing (even one that would not be used), or when its
    // station is not placed. Points left over get state 3 when some length
    // names them, else 2; they keep the coordinates they had.
    //
    // Points and lengths are found by name through maps built once per run,
    // with the results of a walk over the lists: the first point of a name, the
    // first length of a pair of names.
    static void berechneKoordinatenNeu();

    // The measured length between the names of p and q, in either order, or
    // -1.0 when there is none (or p or q is none or has no name).
    static double StreckeZwischen(const daten::Vermessungspunkt *p, const daten::Vermessungspunkt *q);

    // The coordinates of p; none when p is none or has no coordinates.
    static std::optional<daten::Punkt> absoluteKoordinate(const daten::Vermessungspunkt *p);

    // The closing point of the last run: where the traverse puts the first
    // point again. None when the last run did not close the polygon (or no run
    // has happened), so that no closing error is shown for an open polygon.
    static std::optional<daten::Punkt> endKoordinate();

    // The decimal angle of the first angle measurement at p's name as station;
    // none when there is none.
    static std::optional<double> WinkelAmPunkt(const daten::Vermessungspunkt *p);

    // Clears the closing point.
    static void zuruecksetzenFuerTests();
};

} // namespace gemarkor
