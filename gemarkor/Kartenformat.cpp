// Map files: writes an exercise to a byte stream and reads it back.
#include "gemarkor/Kartenformat.h"

#include "gemarkor/KartenformatFehler.h"
#include "gemarkor/Kartenleser.h"
#include "gemarkor/Kartenschreiber.h"
#include "gemarkor/Meldungen.h"
#include "gemarkor/daten/Vermessungspraktikum.h"

#include <QFileDevice>
#include <QIODevice>

#include <cerrno>

namespace gemarkor {

void Kartenformat::schreibe(const daten::Vermessungspraktikum &praktikum, QIODevice &ziel)
{
    const QByteArray bytes = Kartenschreiber().schreibe(praktikum);
    auto *datei = qobject_cast<QFileDevice *>(&ziel);
    errno = 0;
    if (ziel.write(bytes) != bytes.size() || (datei && !datei->flush())) {
        // Only a file that is open for writing failed in a call to the
        // system; any other device may have left errno behind from printing
        // its warning.
        const int fehlernummer = datei && datei->isWritable() ? errno : 0;
        throw KartenformatFehler(
            Meldungen::systemgrund(fehlernummer, QStringLiteral("Die Karte lässt sich nicht vollständig schreiben.")));
    }
}

std::shared_ptr<daten::Vermessungspraktikum> Kartenformat::lese(QIODevice &quelle)
{
    if (!quelle.isReadable())
        throw KartenformatFehler(QStringLiteral("cannot read the map file: %1").arg(quelle.errorString()));
    return lese(quelle.readAll());
}

std::shared_ptr<daten::Vermessungspraktikum> Kartenformat::lese(QByteArrayView bytes)
{
    return Kartenleser(bytes).lese();
}

} // namespace gemarkor
