// Reads a file that comes from outside the program, with bounds, before anything trusts it.
#include "hilfsklassen/Eingabedatei.h"

#include <QFile>
#include <QFileInfo>

namespace hilfsklassen {

std::optional<QByteArray> Eingabedatei::lies(const QString &pfad, qint64 hoechstens, QByteArrayView kopf)
{
    // Asked before opening: opening a FIFO blocks until someone writes to it.
    const QFileInfo info(pfad);
    if (!info.isFile() || info.size() > hoechstens)
        return std::nullopt;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The size of what was opened, which may have changed since; no more
    // than that is read, even if the file grows meanwhile.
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

} // namespace hilfsklassen
