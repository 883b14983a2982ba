// Runs the commands that the user starts, so that no failure crosses Qt's signal and event code.
#include "gemarkor/Befehl.h"

#include "gemarkor/Meldungen.h"

#include <exception>

namespace gemarkor {

void Befehl::fuehreAus(const std::function<void()> &befehl)
{
    try {
        befehl();
    } catch (...) {
        Meldungen::exceptionLog(std::current_exception());
        Meldungen::userMessage(FEHLERMELDUNG);
    }
}

} // namespace gemarkor
