// The process-wide holder of the live exercise and of the points the last traverse placed.
#include "gemarkor/Gemarkordaten.h"

#include "gemarkor/PunktVerzeichnis.h"

namespace gemarkor {

namespace {

// Keeps the single live exercise and the list of placed points in one function-local static,
// created on the first call. The list getters go through the active map anew on each call, so
// after the exercise or its active map changes they yield the new map's lists; references taken
// earlier still mean the old ones. Name look-ups and the main-polygon filter work on those same
// lists.
struct Zustand
{
    std::shared_ptr<daten::Vermessungspraktikum> praktikum = std::make_shared<daten::Vermessungspraktikum>();
    std::vector<Gemarkordaten::PunktZeiger> berechenbarePunkte;
};

Zustand &zustand()
{
    static Zustand z;
    return z;
}

daten::Karte &aktiveKarte()
{
    // The map pointer is dereferenced unchecked, so an active map must exist before a list getter
    // or a look-up runs.
    return *zustand().praktikum->getAktiveKarte();
}

} // namespace

daten::Vermessungspraktikum &Gemarkordaten::getPraktikum()
{
    return *zustand().praktikum;
}

void Gemarkordaten::setPraktikum(std::shared_ptr<daten::Vermessungspraktikum> praktikum)
{
    zustand().praktikum = std::move(praktikum);
    // The list shares ownership of its points: left filled, it would keep points of the replaced
    // exercise alive and listed.
    zustand().berechenbarePunkte.clear();
}

daten::Liste<daten::Vermessungspunkt> &Gemarkordaten::getPunkte()
{
    return aktiveKarte().getPunkte();
}

daten::Liste<daten::Winkelmessung> &Gemarkordaten::getWinkel()
{
    return aktiveKarte().getWinkel();
}

daten::Liste<daten::Laengenmessung> &Gemarkordaten::getLaengen()
{
    return aktiveKarte().getLaengen();
}

daten::Liste<daten::KoordinierungsLinie> &Gemarkordaten::getKoordinierungsLinien()
{
    return aktiveKarte().getKoordinierungen();
}

std::vector<Gemarkordaten::PunktZeiger> &Gemarkordaten::getBerechenbarePunkte()
{
    return zustand().berechenbarePunkte;
}

Gemarkordaten::PunktZeiger Gemarkordaten::punktNachName(const daten::Text &name)
{
    // An absent name finds nothing, even when some point has no name either.
    if (!name)
        return nullptr;
    for (const auto &punkt : getPunkte())
        if (punkt->getName() == name)
            return punkt;
    return nullptr;
}

std::vector<std::shared_ptr<daten::Winkelmessung>> Gemarkordaten::getHauptpolygonWinkel()
{
    NamensNummern nummern;
    // Built once per call, because each angle needs up to three look-ups.
    const PunktVerzeichnis verzeichnis(getPunkte(), nummern);
    const auto imHauptpolygon = [&verzeichnis](const daten::Text &name) {
        const PunktZeiger punkt = verzeichnis.punktNachName(name);
        return punkt && punkt->isHauptpolygon();
    };
    std::vector<std::shared_ptr<daten::Winkelmessung>> ergebnis;
    for (const auto &winkel : getWinkel()) {
        if (imHauptpolygon(winkel->getVon()) && imHauptpolygon(winkel->getBis())
            && imHauptpolygon(winkel->getStandpunkt()))
            ergebnis.push_back(winkel);
    }
    return ergebnis;
}

void Gemarkordaten::init()
{
    auto karte = std::make_shared<daten::Karte>();
    getPraktikum().getKarten().append(karte);
    // The list took its own share of the map above; the move comes last because `karte` may be
    // empty afterwards.
    getPraktikum().setAktiveKarte(std::move(karte));
}

void Gemarkordaten::zuruecksetzenFuerTests()
{
    setPraktikum(std::make_shared<daten::Vermessungspraktikum>());
}

} // namespace gemarkor
