// The base of length and angle measurements.
#pragma once

#include "gemarkor/daten/Datum.h"
#include "gemarkor/daten/Liste.h"
#include "gemarkor/daten/Messgeraet.h"
#include "gemarkor/daten/Text.h"

#include <optional>

namespace gemarkor::daten {

class Messangabe
{
public:
    static constexpr qint64 KLASSENVERSION = -274142984926250988LL;

    // States of `kontrollstatus`; the program only ever sets NICHT_KONTROLLIERT.
    static constexpr int NICHT_KONTROLLIERT = 0;
    static constexpr int VON_GRUPPE_KONTROLLIERT = 1;
    static constexpr int UNGUELTIG = 2;
    static constexpr int GUELTIG = 3;

    const Text &getGruppe() const { return m_gruppe; }
    void setGruppe(Text gruppe) { m_gruppe = std::move(gruppe); }
    const Text &getBemerkung() const { return m_bemerkung; }
    void setBemerkung(Text bemerkung) { m_bemerkung = std::move(bemerkung); }
    // Absent only in a map file that stored no date.
    const std::optional<Datum> &getDatum() const { return m_datum; }
    void setDatum(std::optional<Datum> datum) { m_datum = std::move(datum); }
    int getKontrollstatus() const { return m_kontrollstatus; }
    void setKontrollstatus(int kontrollstatus) { m_kontrollstatus = kontrollstatus; }
    const Text &getStandpunkt() const { return m_standpunkt; }
    void setStandpunkt(Text standpunkt) { m_standpunkt = std::move(standpunkt); }
    Liste<Messgeraet> &getMessgeraete() { return m_messgeraete; }
    const Liste<Messgeraet> &getMessgeraete() const { return m_messgeraete; }
    float getGewichtung() const { return m_gewichtung; }
    void setGewichtung(float gewichtung) { m_gewichtung = gewichtung; }

protected:
    // Never created by itself; the date is the moment of creation.
    Messangabe() : m_datum(Datum::jetzt()) {}
    ~Messangabe() = default;

private:
    Text m_gruppe = QString();
    Text m_bemerkung = QString();
    std::optional<Datum> m_datum;
    int m_kontrollstatus = NICHT_KONTROLLIERT;
    Text m_standpunkt = QString();
    Liste<Messgeraet> m_messgeraete;
    float m_gewichtung = 1.0f;
};

} // namespace gemarkor::daten
