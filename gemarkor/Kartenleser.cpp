// Reads an exercise from the object stream of a map file.
#include "gemarkor/Kartenleser.h"

#include "gemarkor/Kartenklassen.h"
#include "gemarkor/Objektstrom.h"
#include "gemarkor/daten/LokaleZone.h"
#include "gemarkor/daten/Vermessungspraktikum.h"

namespace gemarkor {

using namespace daten;
using namespace objektstrom;
using Art = Objektstromleser::Art;

namespace {

// How a back-reference takes an object from its list or from the active map.
template <typename T>
std::shared_ptr<void> ausListe(const void *liste, qsizetype stelle)
{
    return static_cast<const Liste<T> *>(liste)->at(stelle);
}

std::shared_ptr<void> aktiveKarte(const void *praktikum, qsizetype)
{
    return static_cast<const Vermessungspraktikum *>(praktikum)->getAktiveKarte();
}

template <typename T>
T ohneDatum()
{
    T messung;
    messung.setDatum(std::nullopt);
    return messung;
}

} // namespace

Kartenleser::Kartenleser(QByteArrayView bytes) : m_strom(bytes)
{
    // A measurement, with its date-time, takes about a hundred bytes of a
    // class's file, a point a few dozen: room for that many saves growing the
    // tables step by step; a file of smaller records only makes them grow.
    const auto erwartet = std::size_t(bytes.size() / 64);
    m_objekte.reserve(erwartet);
    m_daten.reserve(erwartet);
}

std::shared_ptr<Vermessungspraktikum> Kartenleser::lese()
{
    // Nothing holds the exercise: no back-reference may name it.
    std::shared_ptr<Vermessungspraktikum> praktikum = objekt<Vermessungspraktikum>(Fundort{});
    if (!praktikum)
        m_strom.fehler(QStringLiteral("the file holds no exercise"));
    if (!praktikum->getAktiveKarte())
        m_strom.fehler(QStringLiteral("the exercise has no active map"));
    return praktikum;
}

// An object read from a file starts with the zero value in every field that
// is not stored.
template <typename T>
std::shared_ptr<T> Kartenleser::rohling()
{
    return std::make_shared<T>();
}

template <>
std::shared_ptr<Vermessungspunkt> Kartenleser::rohling<Vermessungspunkt>()
{
    auto punkt = std::make_shared<Vermessungspunkt>();
    punkt->setKoordinaten(std::nullopt);
    return punkt;
}

// New measurements are copies of a blank one: their default constructor asks
// the system for its time zone, which costs more than reading the whole
// measurement, and every stored field is overwritten anyway.
template <>
std::shared_ptr<Laengenmessung> Kartenleser::rohling<Laengenmessung>()
{
    static const Laengenmessung leer = ohneDatum<Laengenmessung>();
    return std::make_shared<Laengenmessung>(leer);
}

template <>
std::shared_ptr<Winkelmessung> Kartenleser::rohling<Winkelmessung>()
{
    static const Winkelmessung leer = ohneDatum<Winkelmessung>();
    return std::make_shared<Winkelmessung>(leer);
}

// After tag 73: the descriptor, which must be that of `klasse`, and the handle.
void Kartenleser::neuesObjekt(const Klassenbeschreibung &klasse, quint32 index)
{
    m_strom.neuerHandle(Art::Objekt, m_strom.klasse(klasse), index);
}

// A field or list place that holds a model object: 70, a new object of the
// class of T, or a back-reference to one. A new object will be kept at
// `fundort`.
template <typename T>
std::shared_ptr<T> Kartenleser::objekt(const Fundort &fundort)
{
    const Klassenbeschreibung &klasse = Kartenklassen::von(static_cast<const T *>(nullptr));
    const quint8 tag = m_strom.byte();
    switch (tag) {
    case NULLVERWEIS:
        return nullptr;
    case RUECKVERWEIS: {
        const Fundort &ort = m_objekte[m_strom.objektVerweis(klasse)];
        if (!ort.hole)
            unfertigesObjekt();
        return std::static_pointer_cast<T>(ort.hole(ort.halter, ort.stelle));
    }
    case OBJEKT: {
        std::shared_ptr<T> neu = rohling<T>();
        const std::size_t index = m_objekte.size();
        neuesObjekt(klasse, quint32(index));
        m_objekte.emplace_back();
        felder(*neu);
        m_objekte[index] = fundort;
        return neu;
    }
    default:
        m_strom.unerwartet(klasse.name, tag);
    }
}

// A list field: always a new list object. Its count must fit its element
// array, whose first places hold the elements and whose other places are
// empty; the array's length becomes the list's capacity.
template <typename T>
void Kartenleser::liste(Liste<T> &liste)
{
    m_strom.erwarte(OBJEKT, "a new list");
    neuesObjekt(Kartenklassen::LISTE, 0);
    m_strom.ganz(); // the capacity increment, which the model does not keep
    const qint32 anzahl = m_strom.ganz();
    m_strom.erwarte(FELD, "the element array of a list");
    const quint8 elementfeld = m_strom.klasse(Kartenklassen::ELEMENTFELD);
    const qint32 laenge = m_strom.ganz();
    // Every place takes at least one byte.
    if (laenge < 0 || anzahl < 0 || anzahl > laenge || laenge > m_strom.rest())
        falscheListe(anzahl, laenge);
    m_strom.neuerHandle(Art::Feld, elementfeld);

    for (qint32 i = 0; i < anzahl; ++i) {
        std::shared_ptr<T> element = objekt<T>(Fundort{&liste, liste.size(), &ausListe<T>});
        if (!element)
            fehlendesElement(i);
        liste.append(std::move(element));
    }
    m_strom.leerePlaetze(laenge - anzahl);
    m_strom.erwarte(BLOCKENDE, "the end of a list");
    liste.setKapazitaet(laenge);
}

void Kartenleser::falscheListe(qint32 anzahl, qint32 laenge) const
{
    if (laenge < 0 || anzahl < 0 || anzahl > laenge)
        m_strom.fehler(QStringLiteral("list of %1 elements in an array of %2 places").arg(anzahl).arg(laenge));
    m_strom.fehler(QStringLiteral("array of %1 places, but only %2 bytes left").arg(laenge).arg(m_strom.rest()));
}

void Kartenleser::fehlendesElement(qint32 index) const
{
    m_strom.fehler(QStringLiteral("element %1 of a list is absent").arg(index));
}

void Kartenleser::unfertigesObjekt() const
{
    m_strom.fehler(QStringLiteral("back-reference to an object that is not read to its end"));
}

void Kartenleser::felder(Vermessungspraktikum &praktikum)
{
    praktikum.setAktiveKarte(objekt<Karte>(Fundort{&praktikum, 0, &aktiveKarte}));
    liste(praktikum.getGruppen());
    liste(praktikum.getKarten());
}

void Kartenleser::felder(Karte &karte)
{
    liste(karte.getKoordinierungen());
    liste(karte.getLaengen());
    karte.setName(m_strom.text());
    liste(karte.getPunkte());
    liste(karte.getWinkel());
}

void Kartenleser::felder(Vermessungspunkt &punkt)
{
    punkt.setHauptpolygon(m_strom.wahrheitswert());
    punkt.setBeschreibung(m_strom.text());
    punkt.setName(m_strom.text());
}

void Kartenleser::felder(Messangabe &angabe)
{
    angabe.setGewichtung(m_strom.gleitkomma());
    angabe.setKontrollstatus(m_strom.ganz());
    angabe.setBemerkung(m_strom.text());
    angabe.setDatum(datum());
    angabe.setGruppe(m_strom.text());
    liste(angabe.getMessgeraete());
    angabe.setStandpunkt(m_strom.text());
}

void Kartenleser::felder(Laengenmessung &messung)
{
    felder(static_cast<Messangabe &>(messung));
    messung.setLaenge(m_strom.doppelt());
    messung.setEndpunkt(m_strom.text());
}

void Kartenleser::felder(Winkelmessung &messung)
{
    felder(static_cast<Messangabe &>(messung));
    messung.setGrad(m_strom.ganz());
    messung.setMinuten(m_strom.ganz());
    messung.setSekunden(m_strom.ganz());
    messung.setBis(m_strom.text());
    messung.setVon(m_strom.text());
}

void Kartenleser::felder(KoordinierungsLinie &linie)
{
    linie.setTyp(m_strom.ganz());
    linie.setBeschriftung(m_strom.text());
    linie.setBezeichnung(m_strom.text());
    linie.setEndpunkt(m_strom.text());
    linie.setGruppe(m_strom.text());
    liste(linie.getPunkte());
    linie.setStartpunkt(m_strom.text());
}

void Kartenleser::felder(KoordinierungsAngabe &angabe)
{
    angabe.setX(m_strom.doppelt());
    angabe.setY(m_strom.doppelt());
    angabe.setEndpunkt(m_strom.text());
    angabe.setStartpunkt(m_strom.text());
}

void Kartenleser::felder(Gruppe &gruppe)
{
    liste(gruppe.schueler);
}

void Kartenleser::felder(Schueler &schueler)
{
    schueler.nachname = m_strom.text();
    schueler.vorname = m_strom.text();
}

void Kartenleser::felder(Messgeraet &geraet)
{
    geraet.typ = m_strom.ganz();
    geraet.bezeichnung = m_strom.text();
}

// 70 (no date), a new date-time record or a back-reference to one.
std::optional<Datum> Kartenleser::datum()
{
    const quint8 tag = m_strom.byte();
    switch (tag) {
    case NULLVERWEIS:
        return std::nullopt;
    case RUECKVERWEIS: {
        const Zeitpunkt &zeitpunkt = m_daten[m_strom.objektVerweis(Kartenklassen::DATUM)];
        return Datum{zeitpunkt.millis, m_zonen[zeitpunkt.zone]};
    }
    case OBJEKT: {
        const auto index = quint32(m_daten.size());
        neuesObjekt(Kartenklassen::DATUM, index);
        m_daten.emplace_back();
        const qint64 millis = m_strom.lang();
        const quint32 zone = chronologie();
        m_daten[index] = Zeitpunkt{millis, zone};
        return Datum{millis, m_zonen[zone]};
    }
    default:
        m_strom.unerwartet("a date-time", tag);
    }
}

// The chronology of a date-time: the place of its zone identifier.
quint32 Kartenleser::chronologie()
{
    const quint8 tag = m_strom.byte();
    switch (tag) {
    case RUECKVERWEIS:
        return m_strom.objektVerweis(Kartenklassen::CHRONOLOGIE);
    case OBJEKT: {
        const auto index = quint32(m_zonen.size());
        neuesObjekt(Kartenklassen::CHRONOLOGIE, index);
        m_zonen.emplace_back();
        const quint32 zone = this->zone();
        m_strom.erwarte(BLOCKENDE, "the end of a chronology");
        m_zonen[index] = m_zonen[zone];
        return index;
    }
    default:
        m_strom.unerwartet("a chronology", tag);
    }
}

// A zone record, whose identifier must name a zone or link of the installed
// zone database, as every reader of map files requires; the place of the
// identifier.
quint32 Kartenleser::zone()
{
    const quint8 tag = m_strom.byte();
    switch (tag) {
    case RUECKVERWEIS:
        return m_strom.objektVerweis(Kartenklassen::ZONE);
    case OBJEKT: {
        const auto index = quint32(m_zonen.size());
        neuesObjekt(Kartenklassen::ZONE, index);
        QByteArray kennung = m_strom.blockUtf();
        if (!LokaleZone::istDatenbankname(kennung))
            m_strom.fehler(QStringLiteral("unknown time zone %1").arg(QString::fromUtf8(kennung)));
        m_strom.erwarte(BLOCKENDE, "the end of a time zone");
        m_zonen.push_back(std::move(kennung));
        return index;
    }
    default:
        m_strom.unerwartet("a time zone", tag);
    }
}

} // namespace gemarkor
