// Writes the grammar of an object stream: values, strings, descriptors, handles.
#pragma once

#include "gemarkor/Klassenbeschreibung.h"
#include "gemarkor/daten/Text.h"

#include <QByteArray>
#include <QByteArrayView>

#include <string_view>
#include <unordered_map>

namespace gemarkor {

// Collects the bytes of one stream in memory, beginning with its header. It
// hands out the handles and shares what the grammar shares by itself: a class
// descriptor and a field's type signature are written in full once and as a
// back-reference afterwards. What the objects mean is the caller's business.
class Objektstromschreiber
{
public:
    Objektstromschreiber();

    QByteArray &bytes() { return m_bytes; }

    void byte(quint8 wert);
    void ganz(qint32 wert);
    void lang(qint64 wert);
    void gleitkomma(float wert);
    void doppelt(double wert);
    void wahrheitswert(bool wert);

    // Tag 70, an absent reference.
    void nichts();
    // Tag 71 and the handle of a record written earlier.
    void rueckverweis(qint32 handle);
    // The handle of the record whose descriptor has just been written.
    qint32 neuerHandle();

    // An absent text as 70, any other as a new string record (74, or 7C for
    // more than 65535 bytes).
    void text(const daten::Text &text);

    // A descriptor position: the whole descriptor the first time, then a
    // back-reference to it.
    void klasse(const Klassenbeschreibung &klasse);

    // One block-data record that holds a UTF text of at most 253 bytes.
    void blockUtf(QByteArrayView utf);

private:
    char *platz(qsizetype anzahl);
    void kurz(quint16 wert);
    void utf(QByteArrayView ascii);
    void signatur(const char *signatur);

    QByteArray m_bytes;
    qint32 m_naechsterHandle;
    std::unordered_map<const Klassenbeschreibung *, qint32> m_klassen;
    std::unordered_map<std::string_view, qint32> m_signaturen;
};

} // namespace gemarkor
