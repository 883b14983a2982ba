// The surveying exercise: the root of the live data and of a map file.
#pragma once

#include "gemarkor/daten/Gruppe.h"
#include "gemarkor/daten/Karte.h"
#include "gemarkor/daten/Liste.h"

#include <memory>

namespace gemarkor::daten {

class Vermessungspraktikum
{
public:
    static constexpr qint64 KLASSENVERSION = 6522729040129398788LL;

    // The map that the tables, the traverse and the drawing work on; it is
    // also an element of `karten`. Absent only before the start adds a map.
    const std::shared_ptr<Karte> &getAktiveKarte() const { return m_aktiveKarte; }
    void setAktiveKarte(std::shared_ptr<Karte> karte) { m_aktiveKarte = std::move(karte); }
    Liste<Karte> &getKarten() { return m_karten; }
    const Liste<Karte> &getKarten() const { return m_karten; }
    void setKarten(Liste<Karte> karten) { m_karten = std::move(karten); }
    Liste<Gruppe> &getGruppen() { return m_gruppen; }
    const Liste<Gruppe> &getGruppen() const { return m_gruppen; }
    void setGruppen(Liste<Gruppe> gruppen) { m_gruppen = std::move(gruppen); }

private:
    std::shared_ptr<Karte> m_aktiveKarte;
    Liste<Karte> m_karten;
    Liste<Gruppe> m_gruppen;
};

} // namespace gemarkor::daten
