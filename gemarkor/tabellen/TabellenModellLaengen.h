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

    int getColumnCount() const override { return 3; }
    QString getColumnName(int spalte) const override;
    QVariant getValueAt(int zeile, int spalte) const override;
    QString getBezeichnungAkkusativ() const override;
    std::unique_ptr<eingabehilfen::EingabePruefer> getEingabePruefer(int zeile,
                                                                     int spalte) const override;

private:
    std::shared_ptr<daten::Laengenmessung> neueZeile() const override;
    std::unique_ptr<Aktion> aenderung(int zeile, int spalte, const QVariant &wert) const override;
};

} // namespace gemarkor::tabellen
