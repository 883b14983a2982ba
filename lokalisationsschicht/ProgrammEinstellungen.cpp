// The path of the current map file while the program runs.
#include "lokalisationsschicht/ProgrammEinstellungen.h"

namespace lokalisationsschicht {

namespace {

std::optional<QString> speicherPfad;

} // namespace

std::optional<QString> ProgrammEinstellungen::getSpeicherPfad()
{
    return speicherPfad;
}

void ProgrammEinstellungen::setSpeicherPfad(std::optional<QString> pfad)
{
    speicherPfad = std::move(pfad);
}

void ProgrammEinstellungen::zuruecksetzenFuerTests()
{
    speicherPfad.reset();
}

} // namespace lokalisationsschicht
