// Giving a widget a background colour of its own.
#include "komponenten/Hintergrund.h"

#include <QWidget>

namespace komponenten {

void Hintergrund::setze(QWidget *widget, const QColor &farbe)
{
    QPalette farben = widget->palette();
    farben.setColor(QPalette::Window, farbe);
    widget->setPalette(farben);
    widget->setAutoFillBackground(true);
}

} // namespace komponenten
