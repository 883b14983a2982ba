// Reads a file that comes from outside the program, with bounds, before anything trusts it.
#include "hilfsklassen/Eingabedatei.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hilfsklassen {

std::optional<QByteArray> Eingabedatei::lies(const QString &pfad, qint64 hoechstens, QByteArrayView kopf)
{
    QFile datei;
    if (!oeffne(datei, pfad, O_RDONLY))
        return std::nullopt;
    // No more than the size found is read, even if the file grows meanwhile.
    const qint64 groesse = datei.size();
    if (groesse > hoechstens || groesse < kopf.size())
        return std::nullopt;
    QByteArray bytes = datei.read(kopf.size());
    if (bytes != kopf)
        return std::nullopt;
    bytes += datei.read(groesse - kopf.size());
    if (bytes.size() != groesse || datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool Eingabedatei::oeffne(QFile &datei, const QString &pfad, int flags)
{
    // What was opened is checked, not the path: nothing put in its place
    // between a check and the opening is used. O_TRUNC empties regular files
    // only.
    const int handle = ::open(QFile::encodeName(pfad).constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (handle < 0)
        return false;
    struct stat art = {};
    const bool regulaer = ::fstat(handle, &art) == 0 && S_ISREG(art.st_mode);
    const QIODevice::OpenMode modus = (flags & O_ACCMODE) == O_RDONLY ? QIODevice::ReadOnly : QIODevice::WriteOnly;
    if (!regulaer || !datei.open(handle, modus, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        if (!regulaer)
            errno = 0;
        return false;
    }
    return true;
}

} // namespace hilfsklassen
