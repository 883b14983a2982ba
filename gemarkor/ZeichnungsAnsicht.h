// Where and how large the scale drawing shows the map: origin, zoom and turn.
#pragma once

#include "gemarkor/daten/Punkt.h"

#include <QPoint>

namespace gemarkor {

// The view state of one drawing. It lives only as long as its drawing and is
// never stored: every new main window starts again at the initial values.
class ZeichnungsAnsicht
{
public:
    static constexpr QPoint ANFANGS_URSPRUNG{300, 300};
    // The smallest zoom step: one more step would make the zoom factor 0 and
    // collapse the drawing onto the origin (below it, turn it over).
    static constexpr int KLEINSTE_ZOOMSTUFE = -9;

    // Screen position (pixels from the drawing surface's top left corner) of
    // the model origin.
    QPoint getUrsprung() const { return m_ursprung; }
    // Zoom steps; the zoom factor is 1 + 0.1 per step.
    int getScale() const { return m_scale; }
    // Turn steps of 0.2 radians each.
    float getDrehung() const { return m_drehung; }

    // The zoom factor v: one model length unit is v pixels.
    double getVergroesserung() const;

    // The screen position of a model position: turned by 0.2 radians per turn
    // step and scaled by v about the origin. Screen y grows downwards and the
    // model's y is not flipped, so a positive turn is clockwise on the screen.
    daten::Punkt transformierterPunkt(const daten::Punkt &p) const;

    // Adds zoom steps (positive enlarges), stopping at KLEINSTE_ZOOMSTUFE.
    void zoome(int stufen);
    // Adds turn steps.
    void drehe(float schritte);
    // Moves the origin by the given pixels.
    void verschiebe(QPoint um);

private:
    QPoint m_ursprung = ANFANGS_URSPRUNG;
    int m_scale = 0;
    float m_drehung = 0.0f;
};

} // namespace gemarkor
