// Reads a file that comes from outside the program, with bounds, before anything trusts it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QFile;

namespace hilfsklassen {

// Map files, word lists and icons are files the user (or anyone) may have put
// anywhere: a FIFO would block the reading for ever, a device (/dev/zero) or
// a huge file would fill the memory. Only regular files are read (also behind
// a link), and only when they are small enough. The program's own files in
// such places (the error log in the working folder) are opened the same way.
class Eingabedatei
{
public:
    Eingabedatei() = delete;

    // The whole content of the regular file at `pfad`, when it holds at most
    // `hoechstens` bytes and begins with `kopf`; none when it is missing, no
    // regular file, larger, cannot be read, or begins otherwise. The size and
    // the beginning are checked before the rest is read.
    static std::optional<QByteArray> lies(const QString &pfad, qint64 hoechstens, QByteArrayView kopf = {});

    // Opens `datei` on the file at `pfad` with the open(2) flags `flags`
    // (O_RDONLY, or O_WRONLY with O_CREAT, O_TRUNC, O_NOFOLLOW ...) and keeps
    // it open only when what was opened is a regular file. Nothing waits (a
    // FIFO waits for its other end otherwise), and the handle is not passed
    // on to programs started later. False when the file cannot be opened
    // (errno tells why) or is no regular file (errno is 0).
    static bool oeffne(QFile &datei, const QString &pfad, int flags);
};

} // namespace hilfsklassen
