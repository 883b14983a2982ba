// The process-wide holder of the live exercise and of the points the last traverse placed.
#pragma once

#include "gemarkor/daten/Vermessungspraktikum.h"

#include <memory>
#include <vector>

namespace gemarkor {

// A service with only static members, used from the user-interface thread
// only. The exercise exists from the first use on; it has no active map until
// init() (the start task) adds one. The list getters require an active map,
// which the start task guarantees and a load keeps.
class Gemarkordaten
{
public:
    using PunktZeiger = std::shared_ptr<daten::Vermessungspunkt>;

    Gemarkordaten() = delete;

    static daten::Vermessungspraktikum &getPraktikum();
    // Makes `praktikum` (not empty) the live exercise and empties the list of
    // placed points, whose points belonged to the previous one.
    static void setPraktikum(std::shared_ptr<daten::Vermessungspraktikum> praktikum);

    // The lists of the active map themselves, not copies.
    static daten::Liste<daten::Vermessungspunkt> &getPunkte();
    static daten::Liste<daten::Winkelmessung> &getWinkel();
    static daten::Liste<daten::Laengenmessung> &getLaengen();
    static daten::Liste<daten::KoordinierungsLinie> &getKoordinierungsLinien();

    // The points whose coordinates the last traverse found, in the order it
    // found them; the traverse clears and refills it.
    static std::vector<PunktZeiger> &getBerechenbarePunkte();

    // The first point of the active map with exactly this name (the rule of
    // PunktVerzeichnis); none for an absent name or when no point matches.
    // Walks the list: a pass of many look-ups builds one PunktVerzeichnis instead.
    static PunktZeiger punktNachName(const daten::Text &name);

    // The active map's angle measurements, in list order, whose station, first
    // and second point all name existing points of the main polygon.
    static std::vector<std::shared_ptr<daten::Winkelmessung>> getHauptpolygonWinkel();

    // Appends a new, empty map to the live exercise and makes it the active map.
    static void init();

    // A new empty exercise without a map and no placed points.
    static void zuruecksetzenFuerTests();
};

} // namespace gemarkor
