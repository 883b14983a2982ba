// Reads the grammar of an object stream: values, strings, descriptors, handles.
#pragma once

#include "gemarkor/Kartenklassen.h"
#include "gemarkor/Klassenbeschreibung.h"
#include "gemarkor/Objektstrom.h"
#include "gemarkor/Textvorrat.h"
#include "gemarkor/daten/Text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>

#include <bit>
#include <memory>
#include <unordered_map>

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

    // Eight bytes, since a file has a handle for nearly every record.
    struct Eintrag
    {
        // For a text, where its record begins; for an object, whatever the
        // caller entered.
        quint32 index;
        Art art;
        // The number (Kartenklassen::nummer) of the class of a descriptor or
        // of an object or array; 0 for a text.
        quint8 klasse;

        const Klassenbeschreibung *beschreibung() const { return Kartenklassen::NUMMERIERT[klasse]; }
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
    float gleitkomma() { return std::bit_cast<float>(ganz()); }
    double doppelt() { return std::bit_cast<double>(lang()); }
    bool wahrheitswert();

    // Reads one byte that must be `tag`; `was` names it in the failure.
    void erwarte(quint8 tag, const char *was)
    {
        const quint8 gelesen = byte();
        if (gelesen != tag)
            falscherSatz(tag, gelesen, was);
    }
    // The failure for record `tag` where `was` belongs.
    [[noreturn]] Q_DECL_COLD_FUNCTION void unerwartet(const char *was, quint8 tag) const;

    // `anzahl` bytes that must all be 70, the empty places of an array.
    void leerePlaetze(qint64 anzahl);

    // Enters the record just begun under the next handle; `klasse` is the
    // number of its class, as klasse() returns it.
    void neuerHandle(Art art, quint8 klasse, quint32 index = 0)
    {
        if (m_handles == m_platz)
            mehrPlatz();
        m_eintraege[m_handles++] = Eintrag{index, art, klasse};
    }
    // Reads the handle after tag 71 and returns what it names.
    const Eintrag &verweis()
    {
        const qint64 stelle = qint64(ganz()) - objektstrom::ERSTER_HANDLE;
        if (stelle < 0 || stelle >= qint64(m_handles))
            unbekannterHandle(stelle + objektstrom::ERSTER_HANDLE);
        return m_eintraege[std::size_t(stelle)];
    }
    // Reads the handle after tag 71, which must name an object of class
    // `klasse`; what the caller entered for it.
    quint32 objektVerweis(const Klassenbeschreibung &klasse)
    {
        const Eintrag &eintrag = verweis();
        if (eintrag.art != Art::Objekt || eintrag.beschreibung() != &klasse)
            falscherVerweis(klasse.name);
        return eintrag.index;
    }

    // A text field: 70 (absent), a string record or a back-reference to one.
    // The usual new string record of up to 65535 bytes is read inline.
    daten::Text text()
    {
        const qsizetype stelle = m_position;
        const quint8 tag = byte();
        if (tag == objektstrom::ZEICHENKETTE) {
            const quint16 laenge = kurz();
            return zeichenkette(stelle, laenge);
        }
        return andererText(tag);
    }

    // A descriptor position that must hold `erwartet`: a new descriptor (72)
    // equal to it in name, version number, flags, fields and base class, or a
    // back-reference to one. The number of the class.
    quint8 klasse(const Klassenbeschreibung &erwartet)
    {
        // Mostly a back-reference to the descriptor read before: accepted here
        // at once. Anything else, and every failure, is left to the full
        // reading, which starts from the same byte.
        if (rest() >= 5 && quint8(m_bytes[m_position]) == objektstrom::RUECKVERWEIS) {
            const qint64 handle = qFromBigEndian<qint32>(m_bytes.data() + m_position + 1);
            const qint64 stelle = handle - objektstrom::ERSTER_HANDLE;
            if (stelle >= 0 && stelle < qint64(m_handles) && m_eintraege[stelle].art == Art::Klasse
                && m_eintraege[stelle].beschreibung() == &erwartet) {
                m_position += 5;
                return m_eintraege[stelle].klasse;
            }
        }
        klasse(&erwartet);
        return Kartenklassen::nummer(&erwartet);
    }

    // One block-data record that holds exactly one UTF text; its raw bytes.
    QByteArray blockUtf();

    // Every failure is built out of line, in the cold helpers, so that the
    // functions that read stay small.
    [[noreturn]] Q_DECL_COLD_FUNCTION void fehler(const QString &grund) const;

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
    [[noreturn]] Q_DECL_COLD_FUNCTION void zuKurz(qint64 anzahl, const char *was) const;
    [[noreturn]] Q_DECL_COLD_FUNCTION void falscherSatz(quint8 erwartet, quint8 gelesen, const char *was) const;
    [[noreturn]] Q_DECL_COLD_FUNCTION void unbekannterHandle(qint64 handle) const;
    [[noreturn]] Q_DECL_COLD_FUNCTION void falscherVerweis(const char *was, const char *genannt = "none") const;
    [[noreturn]] Q_DECL_COLD_FUNCTION void negativeLaenge(qint64 laenge) const;
    [[noreturn]] Q_DECL_COLD_FUNCTION void keinUtf8() const;
    [[noreturn]] Q_DECL_COLD_FUNCTION void falscheKlasse(const Klassenbeschreibung *gefunden,
                                                         const Klassenbeschreibung *erwartet) const;

    QByteArrayView bytes(qsizetype anzahl)
    {
        const QByteArrayView teil(m_bytes.data() + m_position, anzahl);
        m_position += anzahl;
        return teil;
    }
    quint16 kurz() { return zahl<quint16>("a length"); }
    QByteArrayView utf();
    // A new string record of `laenge` bytes whose tag is at `stelle`; its
    // handle follows those of everything read before.
    daten::Text zeichenkette(qsizetype stelle, qint64 laenge)
    {
        brauche(laenge, "a string");
        neuerHandle(Art::Text, 0, quint32(stelle));
        daten::Text text = m_textvorrat.text(bytes(qsizetype(laenge)));
        if (!text)
            keinUtf8();
        return text;
    }
    daten::Text andererText(quint8 tag);
    QString geteilterText();
    QString signatur();
    void klasse(const Klassenbeschreibung *erwartet);
    Q_DECL_COLD_FUNCTION void mehrPlatz();
    void neueKlasse(const Klassenbeschreibung *erwartet);
    void pruefeFeld(const Klassenbeschreibung &klasse, const Feldbeschreibung &feld);

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    // The handle table: m_handles entries in room for m_platz. Kept by hand
    // rather than in a vector so that adding an entry, done for nearly every
    // record, is two stores and the growing stays out of line.
    std::unique_ptr<Eintrag[]> m_eintraege;
    std::size_t m_handles = 0;
    std::size_t m_platz = 0;
    // The texts that back-references name, by where their record begins. A
    // string is decoded again only when a back-reference names it, and once:
    // all back-references share that text.
    std::unordered_map<qsizetype, QString> m_geteilteTexte;
    Textvorrat m_textvorrat;
};

} // namespace gemarkor
