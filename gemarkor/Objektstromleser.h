// Reads the grammar of an object stream: values, strings, descriptors, handles.
#pragma once

#include "gemarkor/Klassenbeschreibung.h"
#include "gemarkor/daten/Text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace gemarkor {

// Reads from bytes in memory and refuses, with a KartenformatFehler, whatever
// does not fit: every length and count is checked against the bytes that
// remain before anything is allocated, every back-reference against the
// handles handed out so far, every class descriptor against Kartenklassen.
// It keeps the handle table; the records that the caller builds (objects and
// arrays) are entered with an index into the caller's own stores.
class Objektstromleser
{
public:
    enum class Art : quint8 { Klasse, Text, Objekt, Feld };

    struct Eintrag
    {
        Art art;
        // The class of a descriptor or of an object or array; none for a text.
        const Klassenbeschreibung *klasse;
        // For a text, its place among the texts read; for an object, whatever
        // the caller entered.
        quint32 index;
    };

    // Checks the header.
    explicit Objektstromleser(QByteArrayView bytes);

    qsizetype rest() const { return m_bytes.size() - m_position; }

    quint8 byte();
    qint32 ganz();
    qint64 lang();
    float gleitkomma();
    double doppelt();
    bool wahrheitswert();

    // Reads one byte that must be `tag`; `was` names it in the failure.
    void erwarte(quint8 tag, const char *was);

    // Enters the record just begun under the next handle.
    void neuerHandle(Art art, const Klassenbeschreibung *klasse, quint32 index = 0);
    // Reads the handle after tag 71 and returns what it names.
    const Eintrag &verweis();

    // A text field: 70 (absent), a string record or a back-reference to one.
    daten::Text text();

    // A descriptor position that must hold `erwartet`: a new descriptor (72)
    // equal to it in name, version number, flags, fields and base class, or a
    // back-reference to one.
    void klasse(const Klassenbeschreibung &erwartet);

    // One block-data record that holds exactly one UTF text; its raw bytes.
    QByteArray blockUtf();

    [[noreturn]] void fehler(const QString &grund) const;

    // The class name for a failure, "none" for none.
    static QString klassenname(const Klassenbeschreibung *klasse);

private:
    void brauche(qint64 anzahl, const char *was);
    QByteArrayView bytes(qsizetype anzahl);
    quint16 kurz();
    QByteArrayView utf();
    QString zeichenkette(qint64 laenge);
    QString signatur();
    void klasse(const Klassenbeschreibung *erwartet);
    void neueKlasse(const Klassenbeschreibung *erwartet);
    void pruefeFeld(const Klassenbeschreibung &klasse, const Feldbeschreibung &feld);

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    std::vector<Eintrag> m_eintraege;
    std::vector<QString> m_texte;
};

} // namespace gemarkor
