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

    int getColumnCount() const override { return 5; }
    QString getColumnName(int spalte) const override;
    QVariant getValueAt(int zeile, int spalte) const override;
    QString getBezeichnungAkkusativ() const override;
    std::unique_ptr<eingabehilfen::EingabePruefer> getEingabePruefer(int zeile,
                                                                     int spalte) const override;

private:
    std::shared_ptr<daten::Winkelmessung> neueZeile() const override;
    std::unique_ptr<Aktion> aenderung(int zeile, int spalte, const QVariant &wert) const override;
};

} // namespace gemarkor::tabellen
