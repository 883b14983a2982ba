// A measuring line between two points with offset readings along it.
#pragma once

#include "gemarkor/daten/KoordinierungsAngabe.h"
#include "gemarkor/daten/Liste.h"
#include "gemarkor/daten/Text.h"

namespace gemarkor::daten {

// Unlike the other classes, a new measuring line's texts are absent.
class KoordinierungsLinie
{
public:
    static constexpr qint64 KLASSENVERSION = -3591492026689803994LL;

    // Values of `typ`; nothing reads the type, it is only carried.
    static constexpr int BEZIER = 0;
    static constexpr int POLYGON = 1;

    int getTyp() const { return m_typ; }
    void setTyp(int typ) { m_typ = typ; }
    const Text &getStartpunkt() const { return m_startpunkt; }
    void setStartpunkt(Text startpunkt) { m_startpunkt = std::move(startpunkt); }
    const Text &getEndpunkt() const { return m_endpunkt; }
    void setEndpunkt(Text endpunkt) { m_endpunkt = std::move(endpunkt); }
    Liste<KoordinierungsAngabe> &getPunkte() { return m_punkte; }
    const Liste<KoordinierungsAngabe> &getPunkte() const { return m_punkte; }
    const Text &getGruppe() const { return m_gruppe; }
    void setGruppe(Text gruppe) { m_gruppe = std::move(gruppe); }
    const Text &getBezeichnung() const { return m_bezeichnung; }
    void setBezeichnung(Text bezeichnung) { m_bezeichnung = std::move(bezeichnung); }
    const Text &getBeschriftung() const { return m_beschriftung; }
    void setBeschriftung(Text beschriftung) { m_beschriftung = std::move(beschriftung); }

    // Appends a reading at (x, y) that carries this line's point names.
    void addAngabe(double x, double y);

private:
    int m_typ = BEZIER;
    Text m_startpunkt;
    Text m_endpunkt;
    Liste<KoordinierungsAngabe> m_punkte;
    Text m_gruppe;
    Text m_bezeichnung;
    Text m_beschriftung;
};

} // namespace gemarkor::daten
