// Writes an exercise as the object stream of a map file.
#include "gemarkor/Kartenschreiber.h"

#include "gemarkor/Kartenklassen.h"
#include "gemarkor/Objektstrom.h"
#include "gemarkor/daten/Vermessungspraktikum.h"

namespace gemarkor {

using namespace daten;
using namespace objektstrom;

namespace {

// How many elements of a list ahead each one is fetched.
constexpr qsizetype VORAUS = 4;

// The objects of a large exercise lie scattered over more memory than the
// processor's cache holds: each element of a list is fetched a few elements
// before it is written, so that its memory arrives while those before it are
// written. A hint only; fetching never fails.
template <typename T>
void vorabLaden(const Liste<T> &liste, qsizetype i)
{
    constexpr std::size_t ZEILE = 64;
    if (i >= liste.size())
        return;
    const auto *objekt = reinterpret_cast<const char *>(liste[i].get());
    for (std::size_t versatz = 0; versatz < sizeof(T); versatz += ZEILE)
        __builtin_prefetch(objekt + versatz);
}

} // namespace

QByteArray Kartenschreiber::schreibe(const Vermessungspraktikum &praktikum)
{
    neuesObjekt(Kartenklassen::PRAKTIKUM);
    felder(praktikum);
    return m_strom.ergebnis();
}

// Tag 73, the class descriptor, and the handle of the new object.
qint32 Kartenschreiber::neuesObjekt(const Klassenbeschreibung &klasse)
{
    m_strom.byte(OBJEKT);
    m_strom.klasse(klasse);
    return m_strom.neuerHandle();
}

template <typename T>
void Kartenschreiber::objekt(const std::shared_ptr<T> &objekt)
{
    if (!objekt) {
        m_strom.nichts();
        return;
    }
    const bool geteilt = objekt.use_count() > 1;
    if (geteilt) {
        if (const auto geschrieben = m_objekte.constFind(objekt.get()); geschrieben != m_objekte.cend()) {
            m_strom.rueckverweis(*geschrieben);
            return;
        }
    }
    const qint32 handle = neuesObjekt(Kartenklassen::von(objekt.get()));
    if (geteilt)
        m_objekte.insert(objekt.get(), handle);
    felder(*objekt);
}

// The list object (capacity increment 0, count, element array), then 78. The
// array is as long as the list's capacity; its empty places are 70.
template <typename T>
void Kartenschreiber::liste(const Liste<T> &liste)
{
    neuesObjekt(Kartenklassen::LISTE);
    m_strom.ganz(0);
    m_strom.ganz(qint32(liste.size()));
    m_strom.byte(FELD);
    m_strom.klasse(Kartenklassen::ELEMENTFELD);
    m_strom.neuerHandle();
    m_strom.ganz(qint32(liste.kapazitaet()));
    for (qsizetype i = 0; i < liste.size(); ++i) {
        vorabLaden(liste, i + VORAUS);
        objekt(liste[i]);
    }
    m_strom.leerePlaetze(liste.kapazitaet() - liste.size());
    m_strom.byte(BLOCKENDE);
}

void Kartenschreiber::felder(const Vermessungspraktikum &praktikum)
{
    objekt(praktikum.getAktiveKarte());
    liste(praktikum.getGruppen());
    liste(praktikum.getKarten());
}

void Kartenschreiber::felder(const Karte &karte)
{
    liste(karte.getKoordinierungen());
    liste(karte.getLaengen());
    m_strom.text(karte.getName());
    liste(karte.getPunkte());
    liste(karte.getWinkel());
}

void Kartenschreiber::felder(const Vermessungspunkt &punkt)
{
    m_strom.wahrheitswert(punkt.isHauptpolygon());
    m_strom.text(punkt.getBeschreibung());
    m_strom.text(punkt.getName());
}

void Kartenschreiber::felder(const Messangabe &angabe)
{
    m_strom.gleitkomma(angabe.getGewichtung());
    m_strom.ganz(angabe.getKontrollstatus());
    m_strom.text(angabe.getBemerkung());
    datum(angabe.getDatum());
    m_strom.text(angabe.getGruppe());
    liste(angabe.getMessgeraete());
    m_strom.text(angabe.getStandpunkt());
}

void Kartenschreiber::felder(const Laengenmessung &messung)
{
    felder(static_cast<const Messangabe &>(messung));
    m_strom.doppelt(messung.getLaenge());
    m_strom.text(messung.getEndpunkt());
}

void Kartenschreiber::felder(const Winkelmessung &messung)
{
    felder(static_cast<const Messangabe &>(messung));
    m_strom.ganz(messung.getGrad());
    m_strom.ganz(messung.getMinuten());
    m_strom.ganz(messung.getSekunden());
    m_strom.text(messung.getBis());
    m_strom.text(messung.getVon());
}

void Kartenschreiber::felder(const KoordinierungsLinie &linie)
{
    m_strom.ganz(linie.getTyp());
    m_strom.text(linie.getBeschriftung());
    m_strom.text(linie.getBezeichnung());
    m_strom.text(linie.getEndpunkt());
    m_strom.text(linie.getGruppe());
    liste(linie.getPunkte());
    m_strom.text(linie.getStartpunkt());
}

void Kartenschreiber::felder(const KoordinierungsAngabe &angabe)
{
    m_strom.doppelt(angabe.getX());
    m_strom.doppelt(angabe.getY());
    m_strom.text(angabe.getEndpunkt());
    m_strom.text(angabe.getStartpunkt());
}

void Kartenschreiber::felder(const Gruppe &gruppe)
{
    liste(gruppe.schueler);
}

void Kartenschreiber::felder(const Schueler &schueler)
{
    m_strom.text(schueler.nachname);
    m_strom.text(schueler.vorname);
}

void Kartenschreiber::felder(const Messgeraet &geraet)
{
    m_strom.ganz(geraet.typ);
    m_strom.text(geraet.bezeichnung);
}

// A new date-time record whose base-class values are the instant and the
// chronology of its zone.
void Kartenschreiber::datum(const std::optional<Datum> &datum)
{
    if (!datum) {
        m_strom.nichts();
        return;
    }
    neuesObjekt(Kartenklassen::DATUM);
    m_strom.lang(datum->millis);
    chronologie(datum->zone);
}

// The chronology substitute, whose own write method writes the zone
// substitute, whose own write method writes the identifier as block data.
void Kartenschreiber::chronologie(const QByteArray &zone)
{
    if (!m_letzteZone.isNull() && zone == m_letzteZone) {
        m_strom.rueckverweis(m_letzteChronologie);
        return;
    }
    if (const auto geschrieben = m_chronologien.constFind(zone); geschrieben != m_chronologien.cend()) {
        m_letzteZone = zone;
        m_letzteChronologie = *geschrieben;
        m_strom.rueckverweis(*geschrieben);
        return;
    }
    const qint32 handle = neuesObjekt(Kartenklassen::CHRONOLOGIE);
    m_chronologien.insert(zone, handle);
    neuesObjekt(Kartenklassen::ZONE);
    m_strom.blockUtf(zone);
    m_strom.byte(BLOCKENDE);
    m_strom.byte(BLOCKENDE);
    m_letzteZone = zone;
    m_letzteChronologie = handle;
}

} // namespace gemarkor
