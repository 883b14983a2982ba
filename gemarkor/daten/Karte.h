// One surveyed map: its points, measurements and measuring lines.
#pragma once

#include "gemarkor/daten/KoordinierungsLinie.h"
#include "gemarkor/daten/Laengenmessung.h"
#include "gemarkor/daten/Liste.h"
#include "gemarkor/daten/Text.h"
#include "gemarkor/daten/Vermessungspunkt.h"
#include "gemarkor/daten/Winkelmessung.h"

namespace gemarkor {
class Angabe;
}

namespace gemarkor::daten {

class Karte
{
public:
    static constexpr qint64 KLASSENVERSION = -8994334361390236369LL;

    const Text &getName() const { return m_name; }
    void setName(Text name) { m_name = std::move(name); }

    Liste<Laengenmessung> &getLaengen() { return m_laengen; }
    const Liste<Laengenmessung> &getLaengen() const { return m_laengen; }
    // In table order; the first two points fix the frame of the traverse.
    Liste<Vermessungspunkt> &getPunkte() { return m_punkte; }
    const Liste<Vermessungspunkt> &getPunkte() const { return m_punkte; }
    // In table order; the traverse takes the angles in this order.
    Liste<Winkelmessung> &getWinkel() { return m_winkel; }
    const Liste<Winkelmessung> &getWinkel() const { return m_winkel; }
    Liste<KoordinierungsLinie> &getKoordinierungen() { return m_koordinierungen; }
    const Liste<KoordinierungsLinie> &getKoordinierungen() const { return m_koordinierungen; }

    // Legacy rows: a new, empty list on every call; the map holds none.
    Liste<Angabe> getAngaben() const { return {}; }

private:
    Text m_name = QString();
    Liste<Laengenmessung> m_laengen;
    Liste<Vermessungspunkt> m_punkte;
    Liste<Winkelmessung> m_winkel;
    Liste<KoordinierungsLinie> m_koordinierungen;
};

} // namespace gemarkor::daten
