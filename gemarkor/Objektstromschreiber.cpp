// Writes the grammar of an object stream: values, strings, descriptors, handles.
#include "gemarkor/Objektstromschreiber.h"

#include "gemarkor/KartenformatFehler.h"
#include "gemarkor/Kartenklassen.h"
#include "gemarkor/ModifiziertesUtf8.h"
#include "gemarkor/Objektstrom.h"

#include <algorithm>
#include <cstring>

namespace gemarkor {

using namespace objektstrom;

// Every descriptor written is one of Kartenklassen, so the table of handles
// always has an empty place, where the search for a new one ends.
static_assert(Kartenklassen::NUMMERIERT.size() < Objektstromschreiber::KLASSENPLAETZE);

Objektstromschreiber::Objektstromschreiber() : m_naechsterHandle(ERSTER_HANDLE)
{
    for (quint8 b : KOPF)
        byte(b);
}

void Objektstromschreiber::wachse(qsizetype anzahl)
{
    constexpr qsizetype ANFANG = 64 * 1024;
    m_bytes.resize(std::max({ANFANG, 2 * m_bytes.size(), m_laenge + anzahl}));
    m_daten = m_bytes.data();
}

QByteArray Objektstromschreiber::ergebnis()
{
    m_bytes.truncate(m_laenge);
    m_daten = nullptr;
    m_laenge = 0;
    return std::move(m_bytes);
}

void Objektstromschreiber::text(const daten::Text &text)
{
    if (!text) {
        nichts();
        return;
    }
    neuerHandle();
    if (text->size() <= MAX_KURZE_LAENGE && asciiText(*text))
        return;
    const qsizetype laenge = ModifiziertesUtf8::laenge(*text);
    if (laenge <= MAX_KURZE_LAENGE) {
        byte(ZEICHENKETTE);
        kurz(quint16(laenge));
    } else {
        byte(LANGE_ZEICHENKETTE);
        lang(laenge);
    }
    ModifiziertesUtf8::kodiere(*text, platz(laenge));
}

// Most texts are short and ASCII, so they are written as such until a unit
// shows otherwise; then the room taken is given back.
bool Objektstromschreiber::asciiText(QStringView text)
{
    char *stelle = platz(3 + text.size());
    stelle[0] = char(ZEICHENKETTE);
    qToBigEndian(quint16(text.size()), stelle + 1);
    char *ziel = stelle + 3;
    for (const QChar zeichen : text) {
        const char16_t c = zeichen.unicode();
        if (c == 0 || c >= 0x80) {
            m_laenge = stelle - m_daten;
            return false;
        }
        *ziel++ = char(c);
    }
    return true;
}

// Names of classes and fields are ASCII, so their modified UTF-8 is themselves.
void Objektstromschreiber::utf(QByteArrayView ascii)
{
    kurz(quint16(ascii.size()));
    std::memcpy(platz(ascii.size()), ascii.data(), std::size_t(ascii.size()));
}

void Objektstromschreiber::signatur(const char *signatur)
{
    for (const auto &[geschrieben, handle] : m_signaturen)
        if (geschrieben == signatur) {
            rueckverweis(handle);
            return;
        }
    m_signaturen.emplace_back(signatur, neuerHandle());
    byte(ZEICHENKETTE);
    utf(signatur);
}

// The whole descriptor, whose handle goes to the empty place `eintrag`.
void Objektstromschreiber::neueKlasse(Klassenhandle &eintrag, const Klassenbeschreibung &klasse)
{
    byte(KLASSE);
    eintrag = Klassenhandle{&klasse, neuerHandle()};
    utf(klasse.name);
    lang(klasse.version);
    byte(klasse.flags);
    kurz(quint16(klasse.felder.size()));
    for (const Feldbeschreibung &feld : klasse.felder) {
        byte(quint8(feld.typ));
        utf(feld.name);
        if (feld.signatur)
            signatur(feld.signatur);
    }
    byte(BLOCKENDE);
    if (klasse.basis)
        this->klasse(*klasse.basis);
    else
        nichts();
}

void Objektstromschreiber::blockUtf(QByteArrayView utf)
{
    constexpr qsizetype MAX_BLOCK = 255;
    if (utf.size() + 2 > MAX_BLOCK)
        throw KartenformatFehler(
            QStringLiteral("Ein Zeitzonenname ist mit %1 Bytes zu lang für eine Kartendatei.").arg(utf.size()));
    byte(BLOCKDATEN);
    byte(quint8(utf.size() + 2));
    this->utf(utf);
}

} // namespace gemarkor
