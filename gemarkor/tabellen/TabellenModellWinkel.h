// The table model of the tab "Winkel": the angle measurements of the active map.
#pragma once

#include "gemarkor/daten/Winkelmessung.h"
#include "gemarkor/tabellen/Listenmodell.h"

namespace gemarkor::tabellen {

// Columns "Standpunkt", "Erster Punkt", "Zweiter Punkt", "Grad" and "Minuten";
// degrees and minutes take any whole number of 32 bits, without a range.
class TabellenModellWinkel final : public Listenmodell<daten::Winkelmessung>
{
public:
    TabellenModellWinkel();

    QString getBezeichnungAkkusativ() const override;

private:
    std::shared_ptr<daten::Winkelmessung> neueZeile() const override;
};

} // namespace gemarkor::tabellen
