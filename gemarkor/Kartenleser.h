// Reads an exercise from the object stream of a map file.
#pragma once

#include "gemarkor/Objektstromleser.h"
#include "gemarkor/daten/Datum.h"
#include "gemarkor/daten/Liste.h"
#include "gemarkor/daten/Modellklassen.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <optional>
#include <vector>

namespace gemarkor {

// Builds the model from records as they arrive, led by what each field may
// hold: every object must be of the class its field or list takes, every
// back-reference must name an object of that class, lists are new list
// objects whose count fits their array. The nesting follows the model's, so
// no file can make the reading recurse deeper than that. One reader reads one
// stream.
class Kartenleser
{
public:
    explicit Kartenleser(QByteArrayView bytes);

    // The exercise of the stream, which must have an active map.
    std::shared_ptr<daten::Vermessungspraktikum> lese();

private:
    // Where an object read is kept in the exercise being built: the list that
    // holds it (or the exercise, for the active map) and its place there. A
    // back-reference takes its object from there, so that the reader keeps no
    // second owner of every object, which cost two atomic count changes each.
    // An object is placed right after it is read, before anything else is
    // read, and no class contains itself, so every object that a valid
    // back-reference names is in its place already.
    struct Fundort
    {
        const void *halter = nullptr;
        qsizetype stelle = 0;
        std::shared_ptr<void> (*hole)(const void *halter, qsizetype stelle) = nullptr;
    };

    template <typename T>
    std::shared_ptr<T> rohling();
    template <typename T>
    std::shared_ptr<T> objekt(const Fundort &fundort);
    template <typename T>
    void liste(daten::Liste<T> &liste);

    void neuesObjekt(const Klassenbeschreibung &klasse, quint32 index);
    [[noreturn]] Q_DECL_COLD_FUNCTION void falscheListe(qint32 anzahl, qint32 laenge) const;
    [[noreturn]] Q_DECL_COLD_FUNCTION void fehlendesElement(qint32 index) const;
    [[noreturn]] Q_DECL_COLD_FUNCTION void unfertigesObjekt() const;

    void felder(daten::Vermessungspraktikum &praktikum);
    void felder(daten::Karte &karte);
    void felder(daten::Vermessungspunkt &punkt);
    void felder(daten::Messangabe &angabe);
    void felder(daten::Laengenmessung &messung);
    void felder(daten::Winkelmessung &messung);
    void felder(daten::KoordinierungsLinie &linie);
    void felder(daten::KoordinierungsAngabe &angabe);
    void felder(daten::Gruppe &gruppe);
    void felder(daten::Schueler &schueler);
    void felder(daten::Messgeraet &geraet);
    std::optional<daten::Datum> datum();
    quint32 chronologie();
    quint32 zone();

    Objektstromleser m_strom;
    // What the handles of objects name: where model objects are kept,
    // date-times (their instant and the place of their zone), and the zone
    // identifiers of chronologies and zones.
    struct Zeitpunkt
    {
        qint64 millis;
        quint32 zone;
    };
    std::vector<Fundort> m_objekte;
    std::vector<Zeitpunkt> m_daten;
    std::vector<QByteArray> m_zonen;
};

} // namespace gemarkor
