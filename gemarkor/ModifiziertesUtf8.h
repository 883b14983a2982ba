// The modified UTF-8 of object streams: texts to bytes and back.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace gemarkor {

// Works per UTF-16 code unit: U+0001..U+007F take one byte, U+0000 and
// U+0080..U+07FF two (U+0000 is C0 80), every other unit three, so a character
// beyond U+FFFF becomes its two surrogates of three bytes each.
class ModifiziertesUtf8
{
public:
    // The number of bytes that `text` takes.
    static qsizetype laenge(QStringView text);

    // Writes exactly laenge(text) bytes to `ziel`.
    static void kodiere(QStringView text, char *ziel);

    // The text of `bytes`, or none when they are no modified UTF-8. Decodes as
    // the JVM does: a zero byte and overlong two-byte forms are accepted.
    static std::optional<QString> dekodiere(QByteArrayView bytes);
};

} // namespace gemarkor
