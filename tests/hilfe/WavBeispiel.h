// Small WAV files made by the tests themselves.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

namespace kardolin_test {

struct WavBeispiel
{
    quint16 code = 1; // 1 linear, 3 floating point
    quint16 kanaele = 1;
    quint32 abtastrate = 8000;
    quint16 bits = 16;
    QByteArray daten;
    bool erweitert = false; // the extensible header, with `code` in its sub-format
    bool mitListe = false;  // an odd-sized "LIST" chunk between the format and the data

    static QByteArray stueck(const char *kennung, const QByteArray &inhalt)
    {
        QByteArray s(kennung, 4);
        s += zahl<quint32>(quint32(inhalt.size())) + inhalt;
        if (inhalt.size() % 2 == 1)
            s += '\0';
        return s;
    }

    template <typename T>
    static QByteArray zahl(T wert)
    {
        QByteArray b(sizeof(T), '\0');
        qToLittleEndian<T>(wert, b.data());
        return b;
    }

    QByteArray bytes() const
    {
        const quint16 block = quint16(kanaele * bits / 8);
        QByteArray format = zahl<quint16>(erweitert ? 0xFFFE : code) + zahl<quint16>(kanaele)
            + zahl<quint32>(abtastrate) + zahl<quint32>(abtastrate * block) + zahl<quint16>(block)
            + zahl<quint16>(bits);
        if (erweitert) {
            format += zahl<quint16>(22) + zahl<quint16>(bits) + zahl<quint32>(0) + zahl<quint16>(code)
                + QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
        }
        QByteArray inhalt = "WAVE" + stueck("fmt ", format);
        if (mitListe)
            inhalt += stueck("LIST", "INFOISFT\x03\x00\x00\x00ab");
        inhalt += stueck("data", daten);
        return stueck("RIFF", inhalt);
    }

    void schreibe(const QString &pfad) const
    {
        QFile datei(pfad);
        if (datei.open(QIODevice::WriteOnly))
            datei.write(bytes());
    }
};

// 16-bit samples as bytes.
inline QByteArray abtastwerte16(std::initializer_list<qint16> werte)
{
    QByteArray b;
    for (qint16 w : werte)
        b += WavBeispiel::zahl<qint16>(w);
    return b;
}

// Bytes that differ from their neighbours, so a frame out of step shows.
inline QByteArray muster(qsizetype laenge)
{
    QByteArray daten(laenge, '\0');
    for (qsizetype i = 0; i < laenge; ++i)
        daten[i] = char(i * 7 % 251);
    return daten;
}

} // namespace kardolin_test
