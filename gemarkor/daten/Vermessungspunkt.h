// A survey point of a map.
#pragma once

#include "gemarkor/daten/Punkt.h"
#include "gemarkor/daten/Text.h"

#include <optional>

namespace gemarkor::daten {

class Vermessungspunkt
{
public:
    static constexpr qint64 KLASSENVERSION = 6393474880999689080LL;

    // States of `berechenbar`, set by the traverse.
    static constexpr int NICHT_BERECHNET = 0;
    static constexpr int BERECHENBAR = 1;
    static constexpr int NICHT_BERECHENBAR_LAENGE_FEHLT = 2;
    static constexpr int NICHT_BERECHENBAR_WINKEL_FEHLT = 3;

    Vermessungspunkt() = default;
    explicit Vermessungspunkt(Text name) : m_name(std::move(name)) {}

    // Not stored in map files: a point read from a file has no coordinates
    // and state NICHT_BERECHNET until the next computation.
    const std::optional<Punkt> &getKoordinaten() const { return m_koordinaten; }
    void setKoordinaten(std::optional<Punkt> koordinaten) { m_koordinaten = koordinaten; }
    int getBerechenbar() const { return m_berechenbar; }
    void setBerechenbar(int berechenbar) { m_berechenbar = berechenbar; }
    // Whether the last traverse placed the point. Only then are its
    // coordinates that run's; otherwise they are an earlier run's, a new
    // point's (0|0) or none, and place it nowhere.
    bool istPlatziert() const { return m_berechenbar == BERECHENBAR; }

    bool isHauptpolygon() const { return m_hauptpolygon; }
    void setHauptpolygon(bool hauptpolygon) { m_hauptpolygon = hauptpolygon; }
    const Text &getBeschreibung() const { return m_beschreibung; }
    void setBeschreibung(Text beschreibung) { m_beschreibung = std::move(beschreibung); }
    const Text &getName() const { return m_name; }
    void setName(Text name) { m_name = std::move(name); }

private:
    std::optional<Punkt> m_koordinaten = Punkt();
    int m_berechenbar = NICHT_BERECHNET;
    bool m_hauptpolygon = true;
    Text m_beschreibung = QString();
    Text m_name = QString();
};

} // namespace gemarkor::daten
