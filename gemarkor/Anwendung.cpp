// The program's Qt application: built without the command line, ended by the main window.
#include "gemarkor/Anwendung.h"

#include "gemarkor/Meldungen.h"

#include <exception>

namespace gemarkor {

namespace {

// QApplication keeps references to both for its whole life.
int anzahl = 1;
char programmname[] = "gemarkor";
char *argumente[] = {programmname, nullptr};

} // namespace

Anwendung::Anwendung() : QApplication(anzahl, argumente)
{
    setQuitOnLastWindowClosed(false);
}

bool Anwendung::notify(QObject *empfaenger, QEvent *ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        Meldungen::exceptionLog(std::current_exception());
        return false;
    }
}

} // namespace gemarkor
