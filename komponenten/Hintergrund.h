// Giving a widget a background colour of its own.
#pragma once

#include <QColor>

class QWidget;

namespace komponenten {

class Hintergrund
{
public:
    // The widget fills its whole area with `farbe` before it paints.
    static void setze(QWidget *widget, const QColor &farbe);

    Hintergrund() = delete;
};

} // namespace komponenten
