// Writes an exercise as the object stream of a map file.
#pragma once

#include "gemarkor/Objektstromschreiber.h"
#include "gemarkor/daten/Datum.h"
#include "gemarkor/daten/Liste.h"
#include "gemarkor/daten/Modellklassen.h"

#include <QByteArray>
#include <QHash>

#include <memory>
#include <optional>

namespace gemarkor {

// Maps the model onto records: every model object is written in full where it
// first occurs and as a back-reference wherever the same object occurs again
// (the graph's edges are all owning pointers, so only an object with more
// than one owner can occur again, and only those are remembered);
// every text is a new string record; all date-times of one zone share one
// chronology record. One writer writes one stream.
class Kartenschreiber
{
public:
    // The whole stream: header and the exercise as its one object record.
    QByteArray schreibe(const daten::Vermessungspraktikum &praktikum);

private:
    qint32 neuesObjekt(const Klassenbeschreibung &klasse);
    template <typename T>
    void objekt(const std::shared_ptr<T> &objekt);
    template <typename T>
    void liste(const daten::Liste<T> &liste);

    void felder(const daten::Vermessungspraktikum &praktikum);
    void felder(const daten::Karte &karte);
    void felder(const daten::Vermessungspunkt &punkt);
    void felder(const daten::Messangabe &angabe);
    void felder(const daten::Laengenmessung &messung);
    void felder(const daten::Winkelmessung &messung);
    void felder(const daten::KoordinierungsLinie &linie);
    void felder(const daten::KoordinierungsAngabe &angabe);
    void felder(const daten::Gruppe &gruppe);
    void felder(const daten::Schueler &schueler);
    void felder(const daten::Messgeraet &geraet);
    void datum(const std::optional<daten::Datum> &datum);
    void chronologie(const QByteArray &zone);

    Objektstromschreiber m_strom;
    QHash<const void *, qint32> m_objekte;
    QHash<QByteArray, qint32> m_chronologien;
    // The zone of the chronology written last and its handle: the date-times
    // of a file are mostly all of one zone.
    QByteArray m_letzteZone;
    qint32 m_letzteChronologie = 0;
};

} // namespace gemarkor
