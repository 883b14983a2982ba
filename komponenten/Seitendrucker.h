// Runs a print job: hands the pages of a Seitenmaler to a printer.
#pragma once

class QPrinter;

namespace komponenten {

class Seitenmaler;

class Seitendrucker
{
public:
    // Prints the pages that `maler` paints, one sheet of paper per page, with
    // the printer's page layout and resolution as they are set: all of them,
    // or those of the printer's page ranges (as the print dialog sets them,
    // counted from 1). A job without any of those pages prints nothing. A failure (the printer cannot start or take a new
    // page, the page painter throws) aborts the job, is written to the
    // standard error stream and answers false; the user sees no message.
    static bool drucke(QPrinter &drucker, Seitenmaler &maler);

    Seitendrucker() = delete;
};

} // namespace komponenten
