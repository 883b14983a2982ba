// Runs a print job: hands the pages of a Seitenmaler to a printer.
#pragma once

class QPrinter;

namespace komponenten {

class Seitenmaler;

class Seitendrucker
{
public:
    // Prints every page that `maler` paints, one sheet of paper per page, with
    // the printer's page layout and resolution as they are set. A job without
    // page 0 prints nothing. A failure (the printer cannot start or take a new
    // page, the page painter throws) aborts the job, is written to the
    // standard error stream and answers false; the user sees no message.
    static bool drucke(QPrinter &drucker, Seitenmaler &maler);

    Seitendrucker() = delete;
};

} // namespace komponenten
