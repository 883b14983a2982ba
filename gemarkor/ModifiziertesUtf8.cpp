// The modified UTF-8 of object streams: texts to bytes and back.
#include "gemarkor/ModifiziertesUtf8.h"

namespace gemarkor {

qsizetype ModifiziertesUtf8::laenge(QStringView text)
{
    // One byte per unit, one more from U+0080 on and for U+0000, one more
    // again from U+0800 on.
    qsizetype laenge = text.size();
    for (const QChar zeichen : text) {
        const char16_t c = zeichen.unicode();
        laenge += qsizetype(c == 0 || c >= 0x80) + qsizetype(c >= 0x800);
    }
    return laenge;
}

void ModifiziertesUtf8::kodiere(QStringView text, char *ziel)
{
    auto *p = reinterpret_cast<unsigned char *>(ziel);
    for (const QChar zeichen : text) {
        const char16_t c = zeichen.unicode();
        if (c >= 0x0001 && c <= 0x007F) {
            *p++ = static_cast<unsigned char>(c);
        } else if (c <= 0x07FF) {
            *p++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *p++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else {
            *p++ = static_cast<unsigned char>(0xE0 | (c >> 12));
            *p++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
    }
}

std::optional<QString> ModifiziertesUtf8::dekodiere(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();

    // Never more units than bytes; as many for the usual ASCII text.
    QString text(n, Qt::Uninitialized);
    char16_t *ziel = reinterpret_cast<char16_t *>(text.data());

    // The ASCII bytes before the first other one, one unit each.
    qsizetype i = 0;
    while (i < n && p[i] < 0x80) {
        ziel[i] = p[i];
        ++i;
    }
    qsizetype einheiten = i;

    auto folgebyte = [&](qsizetype k) { return k < n && (p[k] & 0xC0) == 0x80; };
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ziel[einheiten++] = b;
            i += 1;
        } else if ((b & 0xE0) == 0xC0) {
            if (!folgebyte(i + 1))
                return std::nullopt;
            ziel[einheiten++] = char16_t(((b & 0x1F) << 6) | (p[i + 1] & 0x3F));
            i += 2;
        } else if ((b & 0xF0) == 0xE0) {
            if (!folgebyte(i + 1) || !folgebyte(i + 2))
                return std::nullopt;
            ziel[einheiten++] = char16_t(((b & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    if (einheiten < n)
        text.truncate(einheiten);
    return text;
}

} // namespace gemarkor
