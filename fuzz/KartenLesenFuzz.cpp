// Fuzz target of the map-file reader: any bytes are read or refused with a
// KartenformatFehler; what is read is written again and must read back to
// the same bytes.
#include "gemarkor/Kartenformat.h"
#include "gemarkor/KartenformatFehler.h"
#include "gemarkor/daten/LokaleZone.h"
#include "gemarkor/daten/Vermessungspraktikum.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray geschrieben(const gemarkor::daten::Vermessungspraktikum &praktikum)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    gemarkor::Kartenformat::schreibe(praktikum, puffer);
    return puffer.data();
}

} // namespace

// The reader checks a zone against the database's list of names, which is
// read and sorted once, at the first zone: some seconds under the
// sanitizers. Done here, before the first input, so that a timeout means a
// slow reader. Any name but "UTC" (known without the list) needs the list.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    gemarkor::daten::LokaleZone::istDatenbankname("Europe/Berlin");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    std::shared_ptr<gemarkor::daten::Vermessungspraktikum> praktikum;
    try {
        praktikum = gemarkor::Kartenformat::lese(QByteArrayView(daten, qsizetype(groesse)));
    } catch (const gemarkor::KartenformatFehler &) {
        return 0;
    }
    const QByteArray einmal = geschrieben(*praktikum);
    const QByteArray zweimal = geschrieben(*gemarkor::Kartenformat::lese(einmal));
    if (einmal != zweimal)
        std::abort();
    return 0;
}
