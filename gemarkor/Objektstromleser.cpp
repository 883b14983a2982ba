// Reads the grammar of an object stream: values, strings, descriptors, handles.
#include "gemarkor/Objektstromleser.h"

#include "gemarkor/KartenformatFehler.h"
#include "gemarkor/Kartenklassen.h"
#include "gemarkor/ModifiziertesUtf8.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace gemarkor {

using namespace objektstrom;

namespace {

QString hex(qint64 wert)
{
    return QStringLiteral("0x") + QString::number(wert, 16);
}

// Serves failure messages only. Bytes that are not valid UTF-8 become replacement characters, so
// even a damaged name can be printed.
QString name(QByteArrayView utf)
{
    return QString::fromUtf8(utf);
}

} // namespace

Objektstromleser::Objektstromleser(QByteArrayView bytes) : m_bytes(bytes)
{
    // Places in the file are kept in 32 bits.
    if (bytes.size() > qsizetype(std::numeric_limits<quint32>::max()))
        fehler(QStringLiteral("a file of %1 bytes is too large for a map file").arg(bytes.size()));
    // About one handle per ten bytes in a class's file; a file with smaller
    // records only makes the table grow.
    m_platz = std::max<std::size_t>(std::size_t(bytes.size() / 10), 64);
    // The entries start uninitialised. Only those below m_handles have been written, so every
    // look-up must check its index against m_handles, not m_platz.
    m_eintraege = std::make_unique_for_overwrite<Eintrag[]>(m_platz);
    // The rest() test comes first so that a file shorter than the header is reported as no map
    // file, not as one ending inside a record.
    for (quint8 erwartet : KOPF)
        if (rest() == 0 || byte() != erwartet)
            fehler(QStringLiteral("not a map file: the header is not AC ED 00 05"));
}

void Objektstromleser::fehler(const QString &grund) const
{
    // m_position has usually moved past the value that was refused: a wrong tag at byte 20 that
    // came through byte() is reported at byte 21.
    throw KartenformatFehler(QStringLiteral("at byte %1: %2").arg(m_position).arg(grund));
}

void Objektstromleser::zuKurz(qint64 anzahl, const char *was) const
{
    fehler(QStringLiteral("file ends inside %1 (%2 bytes needed, %3 left)")
               .arg(QLatin1StringView(was))
               .arg(anzahl)
               .arg(rest()));
}

void Objektstromleser::falscherSatz(quint8 erwartet, quint8 gelesen, const char *was) const
{
    fehler(QStringLiteral("expected %1 (%2), found %3").arg(QLatin1StringView(was), hex(erwartet), hex(gelesen)));
}

bool Objektstromleser::wahrheitswert()
{
    const quint8 wert = byte();
    if (wert > 1)
        fehler(QStringLiteral("boolean value %1").arg(wert));
    return wert == 1;
}

void Objektstromleser::leerePlaetze(qint64 anzahl)
{
    brauche(anzahl, "the empty places of a list");
    // Eight places at a time up to the first that is not empty or the last
    // eight, then one by one.
    constexpr quint64 ACHT_LEERE = 0x0101010101010101ULL * NULLVERWEIS;
    // The multiplication gives eight bytes of 70, the same in either byte order. The memcpy is
    // needed because the places may begin at any address.
    const char *platz = m_bytes.data() + m_position;
    const char *ende = platz + anzahl;
    // With 20 places this compares bytes 0 to 7 and 8 to 15 and leaves the last 4 to the loop
    // below.
    for (quint64 acht; ende - platz >= 8; platz += 8) {
        std::memcpy(&acht, platz, 8);
        if (acht != ACHT_LEERE)
            break;
    }
    // After a mismatch above, platz still points at the start of that group of eight, so this loop
    // finds the exact byte.
    for (; platz < ende; ++platz)
        if (quint8(*platz) != NULLVERWEIS) {
            // Nothing has been consumed yet, so the position is set to the offending byte for the
            // failure to name it.
            m_position = platz - m_bytes.data();
            falscherSatz(NULLVERWEIS, quint8(*platz), "an empty place after the elements of a list");
        }
    m_position += qsizetype(anzahl);
}

void Objektstromleser::mehrPlatz()
{
    // Called when the table is full. It replaces the array, so a reference returned by verweis()
    // must not be used after another neuerHandle().
    auto mehr = std::make_unique_for_overwrite<Eintrag[]>(2 * m_platz);
    std::copy_n(m_eintraege.get(), m_handles, mehr.get());
    m_eintraege = std::move(mehr);
    m_platz *= 2;
}

void Objektstromleser::unerwartet(const char *was, quint8 tag) const
{
    fehler(QStringLiteral("expected %1, found tag %2").arg(QLatin1StringView(was), hex(tag)));
}

void Objektstromleser::unbekannterHandle(qint64 handle) const
{
    fehler(QStringLiteral("back-reference to handle %1, which does not exist").arg(hex(handle)));
}

void Objektstromleser::falscherVerweis(const char *was, const char *genannt) const
{
    fehler(QStringLiteral("back-reference where %1 belongs names %2")
               .arg(QLatin1StringView(was), QLatin1StringView(genannt)));
}

void Objektstromleser::negativeLaenge(qint64 laenge) const
{
    fehler(QStringLiteral("string of negative length %1").arg(laenge));
}

void Objektstromleser::keinUtf8() const
{
    fehler(QStringLiteral("string is not modified UTF-8"));
}

// `gefunden` none: the position holds no descriptor.
void Objektstromleser::falscheKlasse(const Klassenbeschreibung *gefunden, const Klassenbeschreibung *erwartet) const
{
    if (!gefunden)
        fehler(QStringLiteral("no class descriptor where %1 belongs").arg(klassenname(erwartet)));
    fehler(QStringLiteral("class %1 where %2 belongs").arg(klassenname(gefunden), klassenname(erwartet)));
}

QByteArrayView Objektstromleser::utf()
{
    const quint16 laenge = kurz();
    // bytes() does no check of its own, so the length must be tested before it. The result is a
    // view into the file's bytes, and a name read this way takes no handle.
    brauche(laenge, "a name");
    return bytes(laenge);
}

// After tag 71: the text of the string record that the handle names, which
// was read before.
QString Objektstromleser::geteilterText()
{
    const Eintrag &eintrag = verweis();
    if (eintrag.art != Art::Text)
        falscherVerweis("a text", "no string");
    const qsizetype stelle = eintrag.index;
    // The first reference to a record inserts an empty text, filled in below; later ones find it
    // finished and leave the position alone.
    const auto [geteilt, neu] = m_geteilteTexte.try_emplace(stelle);
    if (neu) {
        // Jumps back to the record and decodes it in place. For a record at byte 100 with tag 74
        // and length 5, the length is read at 101 and the text at 103 to 107. zeichenkette() is
        // not used here, because it would enter a second handle and shift the numbers of all later
        // records.
        const qsizetype zurueck = m_position;
        m_position = stelle + 1;
        const quint8 tag = quint8(m_bytes[stelle]);
        const qint64 laenge = tag == ZEICHENKETTE ? qint64(kurz()) : lang();
        // Length and encoding were already checked when the record was first read, which is why
        // neither is tested again.
        geteilt->second = *m_textvorrat.text(bytes(qsizetype(laenge)));
        m_position = zurueck;
    }
    return geteilt->second;
}

// A text field that holds no short string record.
daten::Text Objektstromleser::andererText(quint8 tag)
{
    if (tag == LANGE_ZEICHENKETTE) {
        // The tag has been consumed, so the record begins one byte back. geteilterText() needs
        // that place to tell the short form from the long one.
        const qsizetype stelle = m_position - 1;
        const qint64 laenge = lang();
        // A negative length would pass brauche(), which only refuses lengths greater than rest().
        if (laenge < 0)
            negativeLaenge(laenge);
        return zeichenkette(stelle, laenge);
    }
    // An absent text takes no handle.
    if (tag == NULLVERWEIS)
        return std::nullopt;
    if (tag != RUECKVERWEIS)
        unerwartet("a text", tag);
    return geteilterText();
}

QString Objektstromleser::signatur()
{
    // Signatures are ordinary string records: a new one takes a handle, and a repeated one may be
    // a back-reference.
    daten::Text gelesen = text();
    if (!gelesen)
        fehler(QStringLiteral("field without type signature"));
    return std::move(*gelesen);
}

QString Objektstromleser::klassenname(const Klassenbeschreibung *klasse)
{
    return klasse ? QString::fromLatin1(klasse->name) : QStringLiteral("none");
}

// Also the base-class position of a descriptor, where `erwartet` may be none.
// Every descriptor is compared as soon as its name is read, so that the
// descriptors nest no deeper than the known classes do. Mostly it is a
// back-reference to a descriptor read before.
void Objektstromleser::klasse(const Klassenbeschreibung *erwartet)
{
    const quint8 tag = byte();
    if (tag == RUECKVERWEIS) {
        const Eintrag &eintrag = verweis();
        // The kind must be tested before the class: a text's entry carries class number 0, which
        // would otherwise be taken for the class with that number.
        if (eintrag.art != Art::Klasse)
            falscherVerweis("a class descriptor");
        if (eintrag.beschreibung() != erwartet)
            falscheKlasse(eintrag.beschreibung(), erwartet);
    } else if (tag == KLASSE) {
        neueKlasse(erwartet);
    } else if (tag == NULLVERWEIS) {
        // A null reference is right only where no class is expected, as at the end of a chain of
        // base classes.
        if (erwartet)
            falscheKlasse(nullptr, erwartet);
    } else {
        unerwartet("a class descriptor", tag);
    }
}

void Objektstromleser::neueKlasse(const Klassenbeschreibung *erwartet)
{
    // The descriptor takes its handle before anything inside it. With two new signatures and a new
    // base class, it gets n, the strings n+1 and n+2, and the base n+3.
    const std::size_t handle = m_handles;
    neuerHandle(Art::Klasse, 0);
    const QByteArrayView gelesen = utf();
    const Klassenbeschreibung *klasse = Kartenklassen::finde(gelesen);
    if (!klasse)
        fehler(QStringLiteral("unknown class %1").arg(name(gelesen)));
    if (klasse != erwartet)
        falscheKlasse(klasse, erwartet);
    // Replaces the provisional 0 before the fields and base class are read, so that later
    // back-references find the real class.
    m_eintraege[handle].klasse = Kartenklassen::nummer(klasse);

    const QString wer = QStringLiteral("class %1: ").arg(QLatin1StringView(klasse->name));
    const qint64 version = lang();
    if (version != klasse->version)
        fehler(wer + QStringLiteral("version number %1, expected %2").arg(version).arg(klasse->version));
    const quint8 flags = byte();
    if (flags != klasse->flags)
        fehler(wer + QStringLiteral("flags %1, expected %2").arg(hex(flags), hex(klasse->flags)));
    const quint16 anzahl = kurz();
    // With the counts equal, the loop can walk the known fields and expect each at the same place
    // in the stream.
    if (anzahl != klasse->felder.size())
        fehler(wer + QStringLiteral("%1 fields, expected %2").arg(anzahl).arg(klasse->felder.size()));
    for (const Feldbeschreibung &feld : klasse->felder)
        pruefeFeld(*klasse, feld);
    // The end mark must follow the fields directly, so a descriptor with annotations is refused.
    erwarte(BLOCKENDE, "the end of the class annotations");
    // The local variable hides the method, hence this->. Without a base class the position must
    // hold 70.
    this->klasse(klasse->basis);
}

void Objektstromleser::pruefeFeld(const Klassenbeschreibung &klasse, const Feldbeschreibung &feld)
{
    const QString wer = QStringLiteral("class %1, field %2: ")
                            .arg(QLatin1StringView(klasse.name), QLatin1StringView(feld.name));
    const quint8 typ = byte();
    if (typ != quint8(feld.typ))
        fehler(wer + QStringLiteral("type code %1, expected %2").arg(hex(typ), hex(quint8(feld.typ))));
    const QByteArrayView feldname = utf();
    if (feldname != QByteArrayView(feld.name))
        fehler(wer + QStringLiteral("found field %1").arg(name(feldname)));
    // A signature follows in the stream only for fields that have one; reading it for others would
    // consume the next field's bytes.
    if (feld.signatur) {
        const QString gelesen = signatur();
        if (gelesen != QLatin1StringView(feld.signatur))
            fehler(wer + QStringLiteral("type signature %1").arg(gelesen));
    }
}

QByteArray Objektstromleser::blockUtf()
{
    erwarte(BLOCKDATEN, "block data");
    const quint8 blocklaenge = byte();
    brauche(blocklaenge, "block data");
    const quint16 laenge = kurz();
    // The block holds the two length bytes and the text, so a text of 13 bytes needs a block of
    // 15. Equality also means that the check of the whole block above covers the text.
    if (blocklaenge != laenge + 2)
        fehler(QStringLiteral("block data of %1 bytes does not hold one text of %2 bytes").arg(blocklaenge).arg(laenge));
    // Copies the bytes, so the result does not depend on the file's memory.
    return bytes(laenge).toByteArray();
}

} // namespace gemarkor
