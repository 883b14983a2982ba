// The process-wide current file name, which also titles the main window, and the legacy map.
#include "gemarkor/Daten.h"

#include "gemarkor/TitelAnzeige.h"

#include <memory>

namespace gemarkor {

namespace {

struct Zustand
{
    std::unique_ptr<daten::Karte> karte = std::make_unique<daten::Karte>();
    QString dateiname = Daten::NEUE_DATEI;
    TitelAnzeige *titelAnzeige = nullptr;
};

Zustand &zustand()
{
    static Zustand z;
    return z;
}

} // namespace

const QString &Daten::getDateiname()
{
    return zustand().dateiname;
}

void Daten::setDateiname(const QString &name)
{
    zustand().dateiname = name;
    if (zustand().titelAnzeige)
        zustand().titelAnzeige->setzeTitel(SPEICHERTITEL_PRAEFIX + name);
}

daten::Karte &Daten::getKarte()
{
    return *zustand().karte;
}

void Daten::setTitelAnzeige(TitelAnzeige *anzeige)
{
    zustand().titelAnzeige = anzeige;
}

void Daten::zuruecksetzenFuerTests()
{
    zustand() = Zustand();
}

} // namespace gemarkor
