// The scale drawing of a map as a list of primitives, computed from the data and the view.
#pragma once

#include "gemarkor/Zeichenelement.h"
#include "gemarkor/daten/Punkt.h"
#include "gemarkor/daten/Vermessungspunkt.h"

#include <QColor>
#include <optional>
#include <vector>

namespace gemarkor {

class ZeichnungsAnsicht;

// Pure: reads the active map of the live exercise (Gemarkordaten), with the
// coordinates of the last traverse, and writes nothing. Points are found by
// name; names compare exactly. Requires an active map.
//
// Only what the last traverse placed is drawn: a point it did not place keeps
// the coordinates of an earlier run (or a new point's (0|0)), so neither the
// point nor a length or reading that needs it is drawn.
class PolygonGeometrie
{
public:
    // Colour of the measuring lines.
    static const QColor KOORDINIERUNGS_FARBE;
    // Colour of the point marks and names.
    static const QColor PUNKTE_FARBE;
    // Colour of the length lines.
    static const QColor POLYGON_FARBE;
    // Side of a point mark, in pixels; its name starts NAMENS_ABSTAND pixels
    // right of and below the point.
    static constexpr int QUADRAT_SEITE = 4;
    static constexpr int NAMENS_ABSTAND = 10;

    // The whole drawing: the length lines and points, then the measuring lines
    // on top. `endpunkt` is the traverse's closing point, none when the last
    // run did not close the polygon.
    static std::vector<Zeichenelement> zeichne(const std::optional<daten::Punkt> &endpunkt,
                                               const ZeichnungsAnsicht &ansicht);

    // Every length as a line between the first points of its two names, then
    // a mark and the name of every point. The side whose end point is the
    // first point of the list ends at the closing point when there is one,
    // so the closing error shows as a gap.
    static void zeichnePolygon(const std::optional<daten::Punkt> &endpunkt, const ZeichnungsAnsicht &ansicht,
                               std::vector<Zeichenelement> &elemente);

    // Every measuring line as the open chain of its readings' offset points.
    static void zeichneKoordinierungsLinien(const ZeichnungsAnsicht &ansicht,
                                            std::vector<Zeichenelement> &elemente);

    // The screen position of a point's computed coordinates; none when the
    // point or its coordinates are none or not finite, or when the last
    // traverse did not place it.
    static std::optional<daten::Punkt> trafoko(const daten::Vermessungspunkt *punkt,
                                               const ZeichnungsAnsicht &ansicht);

    PolygonGeometrie() = delete;
};

} // namespace gemarkor
