// The process-wide current file name, which also titles the main window, and the legacy map.
#pragma once

#include "gemarkor/daten/Karte.h"

#include <QString>

namespace gemarkor {

class TitelAnzeige;

// A service with only static members, used from the user-interface thread only.
class Daten
{
public:
    // The file name until a file is loaded or saved.
    static inline const QString NEUE_DATEI = QStringLiteral("Neue Datei");
    // Put before the file name in the title after a save; a window built at
    // start or by a load shows "Kardolin - " instead.
    static inline const QString SPEICHERTITEL_PRAEFIX = QStringLiteral("Kardolin (gespeichert) - ");

    Daten() = delete;

    static const QString &getDateiname();
    // Stores the name (unchecked) and hands SPEICHERTITEL_PRAEFIX + name to the
    // title link, when one is installed.
    static void setDateiname(const QString &name);

    // The legacy map: the same empty map for the whole run, read only by the
    // legacy table model.
    static daten::Karte &getKarte();

    // Installs the title link (not owned); a later call replaces it.
    static void setTitelAnzeige(TitelAnzeige *anzeige);

    // File name "Neue Datei", no title link, a new legacy map.
    static void zuruecksetzenFuerTests();
};

} // namespace gemarkor
