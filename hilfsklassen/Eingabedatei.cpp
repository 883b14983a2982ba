// Reads a file that comes from outside the program, with bounds, before anything trusts it.
#include "hilfsklassen/Eingabedatei.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hilfsklassen {

std::optional<QByteArray> Eingabedatei::lies(const QString &pfad, qint64 hoechstens, QByteArrayView kopf)
{
    // Opened without waiting (opening a FIFO to read waits for a writer), then
    // what was opened is checked, not the path: nothing put in its place
    // between a check and the opening is read.
    const int handle = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    QFile datei;
    if (!datei.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return std::nullopt;
    }
    struct stat art = {};
    if (::fstat(handle, &art) != 0 || !S_ISREG(art.st_mode))
        return std::nullopt;
    // No more than the size found is read, even if the file grows meanwhile.
    const qint64 groesse = art.st_size;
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

} // namespace hilfsklassen
