// Writes the grammar of an object stream: values, strings, descriptors, handles.
#include "gemarkor/Objektstromschreiber.h"

#include "gemarkor/KartenformatFehler.h"
#include "gemarkor/ModifiziertesUtf8.h"
#include "gemarkor/Objektstrom.h"

#include <QtEndian>

#include <bit>
#include <cstring>

namespace gemarkor {

using namespace objektstrom;

Objektstromschreiber::Objektstromschreiber() : m_naechsterHandle(ERSTER_HANDLE)
{
    for (quint8 b : KOPF)
        byte(b);
}

char *Objektstromschreiber::platz(qsizetype anzahl)
{
    const qsizetype alt = m_bytes.size();
    m_bytes.resize(alt + anzahl);
    return m_bytes.data() + alt;
}

void Objektstromschreiber::byte(quint8 wert)
{
    m_bytes.append(char(wert));
}

void Objektstromschreiber::kurz(quint16 wert)
{
    qToBigEndian(wert, platz(2));
}

void Objektstromschreiber::ganz(qint32 wert)
{
    qToBigEndian(wert, platz(4));
}

void Objektstromschreiber::lang(qint64 wert)
{
    qToBigEndian(wert, platz(8));
}

void Objektstromschreiber::gleitkomma(float wert)
{
    ganz(std::bit_cast<qint32>(wert));
}

void Objektstromschreiber::doppelt(double wert)
{
    lang(std::bit_cast<qint64>(wert));
}

void Objektstromschreiber::wahrheitswert(bool wert)
{
    byte(wert ? 1 : 0);
}

void Objektstromschreiber::nichts()
{
    byte(NULLVERWEIS);
}

void Objektstromschreiber::rueckverweis(qint32 handle)
{
    byte(RUECKVERWEIS);
    ganz(handle);
}

qint32 Objektstromschreiber::neuerHandle()
{
    return m_naechsterHandle++;
}

void Objektstromschreiber::text(const daten::Text &text)
{
    if (!text) {
        nichts();
        return;
    }
    neuerHandle();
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

// Names of classes and fields are ASCII, so their modified UTF-8 is themselves.
void Objektstromschreiber::utf(QByteArrayView ascii)
{
    kurz(quint16(ascii.size()));
    std::memcpy(platz(ascii.size()), ascii.data(), std::size_t(ascii.size()));
}

void Objektstromschreiber::signatur(const char *signatur)
{
    if (auto gefunden = m_signaturen.find(signatur); gefunden != m_signaturen.end()) {
        rueckverweis(gefunden->second);
        return;
    }
    m_signaturen.emplace(signatur, m_naechsterHandle);
    neuerHandle();
    byte(ZEICHENKETTE);
    utf(signatur);
}

void Objektstromschreiber::klasse(const Klassenbeschreibung &klasse)
{
    if (auto gefunden = m_klassen.find(&klasse); gefunden != m_klassen.end()) {
        rueckverweis(gefunden->second);
        return;
    }
    byte(KLASSE);
    m_klassen.emplace(&klasse, neuerHandle());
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
        throw KartenformatFehler(QStringLiteral("time zone identifier too long to store: %1 bytes").arg(utf.size()));
    byte(BLOCKDATEN);
    byte(quint8(utf.size() + 2));
    this->utf(utf);
}

} // namespace gemarkor
