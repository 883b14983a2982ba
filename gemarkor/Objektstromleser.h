// Reads the grammar of an object stream: values, strings, descriptors, handles.
#pragma once

#include "gemarkor/Klassenbeschreibung.h"
#include "gemarkor/Objektstrom.h"
#include "gemarkor/Textvorrat.h"
#include "gemarkor/daten/Text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>

#include <unordered_map>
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
        // For a text, where its record begins; for an object, whatever the
        // caller entered.
        quint32 index;
        // The class of a descriptor or of an object or array; none for a text.
        const Klassenbeschreibung *klasse;
    };

    // Checks the header.
    explicit Objektstromleser(QByteArrayView bytes);

    qsizetype rest() const { return m_bytes.size() - m_position; }

    quint8 byte()
    {
        brauche(1, "a record");
        return quint8(m_bytes[m_position++]);
    }
    qint32 ganz() { return zahl<qint32>("a 4-byte value"); }
    qint64 lang() { return zahl<qint64>("an 8-byte value"); }
    float gleitkomma();
    double doppelt();
    bool wahrheitswert();

    // Reads one byte that must be `tag`; `was` names it in the failure.
    void erwarte(quint8 tag, const char *was)
    {
        const quint8 gelesen = byte();
        if (gelesen != tag)
            falscherSatz(tag, gelesen, was);
    }

    // `anzahl` bytes that must all be 70, the empty places of an array.
    void leerePlaetze(qint64 anzahl);

    // Enters the record just begun under the next handle.
    void neuerHandle(Art art, const Klassenbeschreibung *klasse, quint32 index = 0)
    {
        m_eintraege.push_back(Eintrag{art, index, klasse});
    }
    // Reads the handle after tag 71 and returns what it names.
    const Eintrag &verweis()
    {
        const qint64 stelle = qint64(ganz()) - objektstrom::ERSTER_HANDLE;
        if (stelle < 0 || stelle >= qint64(m_eintraege.size()))
            unbekannterHandle(stelle + objektstrom::ERSTER_HANDLE);
        return m_eintraege[std::size_t(stelle)];
    }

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
    void brauche(qint64 anzahl, const char *was)
    {
        if (anzahl > rest())
            zuKurz(anzahl, was);
    }
    template <typename Zahl>
    Zahl zahl(const char *was)
    {
        brauche(sizeof(Zahl), was);
        const Zahl wert = qFromBigEndian<Zahl>(m_bytes.data() + m_position);
        m_position += qsizetype(sizeof(Zahl));
        return wert;
    }
    [[noreturn]] void zuKurz(qint64 anzahl, const char *was) const;
    [[noreturn]] void falscherSatz(quint8 erwartet, quint8 gelesen, const char *was) const;

    [[noreturn]] void unbekannterHandle(qint64 handle) const;

    QByteArrayView bytes(qsizetype anzahl)
    {
        const QByteArrayView teil(m_bytes.data() + m_position, anzahl);
        m_position += anzahl;
        return teil;
    }
    quint16 kurz() { return zahl<quint16>("a length"); }
    QByteArrayView utf();
    daten::Text zeichenkette(quint8 tag);
    QString geteilteZeichenkette(qsizetype stelle);
    QString signatur();
    void klasse(const Klassenbeschreibung *erwartet);
    void neueKlasse(const Klassenbeschreibung *erwartet);
    void pruefeFeld(const Klassenbeschreibung &klasse, const Feldbeschreibung &feld);

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    std::vector<Eintrag> m_eintraege;
    // The texts that back-references name, by where their record begins. A
    // string is decoded again only when a back-reference names it, and once:
    // all back-references share that text.
    std::unordered_map<qsizetype, QString> m_geteilteTexte;
    Textvorrat m_textvorrat;
};

} // namespace gemarkor
