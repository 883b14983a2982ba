// The table model of the tab "Längen": the length measurements of the active map.
#pragma once

#include "gemarkor/daten/Laengenmessung.h"
#include "gemarkor/tabellen/Listenmodell.h"

namespace gemarkor::tabellen {

// Columns "Startpunkt", "Endpunkt" and "Länge"; a length is a decimal number
// (comma or point) that is not negative.
class TabellenModellLaengen final : public Listenmodell<daten::Laengenmessung>
{
public:
    TabellenModellLaengen();

    QString getBezeichnungAkkusativ() const override;

private:
    std::shared_ptr<daten::Laengenmessung> neueZeile() const override;
};

} // namespace gemarkor::tabellen
