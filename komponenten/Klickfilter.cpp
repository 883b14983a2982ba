// Reports the presses and clicks that a widget receives, each with its click count.
#include "komponenten/Klickfilter.h"

#include <QMouseEvent>
#include <QWidget>

namespace komponenten {

Klickfilter::Klickfilter(QWidget &beobachtet) : QObject(&beobachtet)
{
    beobachtet.installEventFilter(this);
}

bool Klickfilter::eventFilter(QObject *beobachtet, QEvent *ereignis)
{
    switch (ereignis->type()) {
    // Qt delivers the second press of a double click as a double click only.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto &maus = *static_cast<QMouseEvent *>(ereignis);
        emit gedrueckt(maus, zaehler.gedrueckt(maus.button(), maus.position().toPoint(), maus.timestamp()));
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto &maus = *static_cast<QMouseEvent *>(ereignis);
        if (const std::optional<int> anzahl = zaehler.losgelassen(maus.button(), maus.position().toPoint()))
            emit geklickt(maus, *anzahl);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(beobachtet, ereignis);
}

} // namespace komponenten
