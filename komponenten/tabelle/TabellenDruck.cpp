// The print run of a table model: page texts, print dialog and printer, then the pages of its table.
#include "komponenten/tabelle/TabellenDruck.h"

#include "gemarkor/Dialoge.h"
#include "komponenten/Seitendrucker.h"
#include "komponenten/tabelle/TabellenModell.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"

#include <QPrinter>

#include <iostream>
#include <stdexcept>

namespace komponenten::tabelle {

namespace {

constexpr int AUFLOESUNG = 600;

} // namespace

void TabellenDruck::drucke(TabellenModell &modell)
{
    try {
        Textmuster kopf(modell.getPrintHeading());
        Textmuster fuss(QStringLiteral("Seite {0}"));
        VeraenderbareTabelle *tabelle = modell.getTable();
        if (tabelle == nullptr)
            throw std::logic_error("Das Tabellenmodell wird von keiner Tabelle gezeigt.");
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setDocName(QStringLiteral("Pultaris Tabelle"));
        const std::unique_ptr<TablePrintable> seiten =
            tabelle->getPrintable(TablePrintable::PrintMode::FIT_WIDTH, std::move(kopf), std::move(fuss));
        if (!gemarkor::Dialoge::aktuell().druckdialog(drucker))
            return;
        // The resolution is asked for the job, not offered in the dialog.
        drucker.setResolution(AUFLOESUNG);
        Seitendrucker::drucke(drucker, *seiten);
    } catch (const std::exception &fehler) {
        std::cerr << "Drucken fehlgeschlagen: " << fehler.what() << std::endl;
    }
}

} // namespace komponenten::tabelle
