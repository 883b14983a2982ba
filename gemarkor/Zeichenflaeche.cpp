// The drawing surface of the scale drawing: paints a list of primitives on white.
#include "gemarkor/Zeichenflaeche.h"

#include <QPainter>

namespace gemarkor {

Zeichenflaeche::Zeichenflaeche(Zeichnung zeichnung, QWidget *parent)
    : QWidget(parent), m_zeichnung(std::move(zeichnung))
{
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::white);
    setPalette(farben);
    setAutoFillBackground(true);
}

void Zeichenflaeche::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    for (const Zeichenelement &element : m_zeichnung())
        element.male(maler);
}

} // namespace gemarkor
