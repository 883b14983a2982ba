// Reads a file that comes from outside the program, with bounds, before anything trusts it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace hilfsklassen {

// Map files, word lists and icons are files the user (or anyone) may have put
// anywhere: a FIFO would block the reading for ever, a device (/dev/zero) or
// a huge file would fill the memory. Only regular files are read (also behind
// a link), and only when they are small enough.
class Eingabedatei
{
public:
    Eingabedatei() = delete;

    // The whole content of the regular file at `pfad`, when it holds at most
    // `hoechstens` bytes and begins with `kopf`; none when it is missing, no
    // regular file, larger, cannot be read, or begins otherwise. The size and
    // the beginning are checked before the rest is read.
    static std::optional<QByteArray> lies(const QString &pfad, qint64 hoechstens, QByteArrayView kopf = {});
};

} // namespace hilfsklassen
