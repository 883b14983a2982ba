// The drawing surface of the scale drawing: paints a list of primitives on white.
#include "gemarkor/Zeichenflaeche.h"

#include "komponenten/Hintergrund.h"

#include <QPainter>

namespace gemarkor {

Zeichenflaeche::Zeichenflaeche(Zeichnung zeichnung, QWidget *parent)
    : QWidget(parent), m_zeichnung(std::move(zeichnung))
{
    komponenten::Hintergrund::setze(this, Qt::white);
}

void Zeichenflaeche::male(QPainter &maler) const
{
    maler.setRenderHint(QPainter::Antialiasing);
    for (const Zeichenelement &element : m_zeichnung())
        element.male(maler);
}

void Zeichenflaeche::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    male(maler);
}

} // namespace gemarkor
