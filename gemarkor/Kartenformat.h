// Map files: writes an exercise to a byte stream and reads it back.
#pragma once

#include <QByteArrayView>

#include <memory>

class QIODevice;

namespace gemarkor::daten {
class Vermessungspraktikum;
}

namespace gemarkor {

// The stored form of an exercise is an object stream that JVM programs with
// the same classes read and write as well. Every failure is a
// KartenformatFehler.
class Kartenformat
{
public:
    // The largest map file that is read: a class's exercise takes some ten
    // kilobytes, one of 10,000 points about two megabytes.
    static constexpr qint64 MAX_DATEIGROESSE = qint64(32) << 20;

    // Writes the whole stream to `ziel`; fails when `ziel` does, with the
    // system's reason where a file failed (a full disk).
    static void schreibe(const daten::Vermessungspraktikum &praktikum, QIODevice &ziel);

    // Reads the exercise from the bytes that `quelle` still holds, or fails;
    // it never touches anything but the new exercise. Bytes after the
    // exercise's record are ignored.
    static std::shared_ptr<daten::Vermessungspraktikum> lese(QIODevice &quelle);
    static std::shared_ptr<daten::Vermessungspraktikum> lese(QByteArrayView bytes);
};

} // namespace gemarkor
