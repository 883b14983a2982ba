// Map files: writes an exercise to a byte stream and reads it back.
#include "gemarkor/Kartenformat.h"

#include "gemarkor/KartenformatFehler.h"
#include "gemarkor/Kartenleser.h"
#include "gemarkor/Kartenschreiber.h"
#include "gemarkor/daten/Vermessungspraktikum.h"

#include <QFileDevice>
#include <QIODevice>

namespace gemarkor {

void Kartenformat::schreibe(const daten::Vermessungspraktikum &praktikum, QIODevice &ziel)
{
    const QByteArray bytes = Kartenschreiber().schreibe(praktikum);
    const bool geschrieben = ziel.write(bytes) == bytes.size();
    auto *datei = qobject_cast<QFileDevice *>(&ziel);
    if (!geschrieben || (datei && !datei->flush()))
        throw KartenformatFehler(QStringLiteral("cannot write the map file: %1").arg(ziel.errorString()));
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
