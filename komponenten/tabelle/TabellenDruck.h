// The print run of a table model: page texts, print dialog and printer, then the pages of its table.
#pragma once

namespace komponenten::tabelle {

class TabellenModell;

class TabellenDruck
{
public:
    TabellenDruck() = delete;

    // Prints the table that shows the model, fitted to the page width: the header
    // is the model's getPrintHeading() as a page pattern ({0} the page number),
    // the footer "Seite {0}"; the job is called "Pultaris Tabelle" and prints at
    // 600 dpi. The print dialog goes through the dialog seam; cancelling it prints
    // nothing. Every failure (a broken heading pattern, a model without table, a
    // printable area too small, the printer) is written to the standard error
    // stream and not shown; model and table stay as they are.
    static void drucke(TabellenModell &modell);
};

} // namespace komponenten::tabelle
