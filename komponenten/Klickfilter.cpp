// Reports the presses and clicks that a widget receives, each with its click count.
#include "komponenten/Klickfilter.h"

#include "gemarkor/Befehl.h"

#include <QMouseEvent>
#include <QWidget>

namespace komponenten {

Klickfilter::Klickfilter(QWidget &beobachtet) : QObject(&beobachtet)
{
    beobachtet.installEventFilter(this);
}

// What a press or click sets off (an input help, a menu) runs as a command of
// the user: a failure is told and never crosses Qt's event code.
bool Klickfilter::eventFilter(QObject *beobachtet, QEvent *ereignis)
{
    switch (ereignis->type()) {
    // Qt delivers the second press of a double click as a double click only.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto &maus = *static_cast<QMouseEvent *>(ereignis);
        const int anzahl = zaehler.gedrueckt(maus.button(), maus.position().toPoint(), maus.timestamp());
        gemarkor::Befehl::fuehreAus([&] { emit gedrueckt(maus, anzahl); });
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto &maus = *static_cast<QMouseEvent *>(ereignis);
        if (const std::optional<int> anzahl = zaehler.losgelassen(maus.button(), maus.position().toPoint()))
            gemarkor::Befehl::fuehreAus([&] { emit geklickt(maus, *anzahl); });
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(beobachtet, ereignis);
}

} // namespace komponenten
