// Where and how large the scale drawing shows the map: origin, zoom and turn.
#include "gemarkor/ZeichnungsAnsicht.h"

#include "hilfsklassen/GanzeZahl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gemarkor {

// Together the two conditions admit only -9: it gives a factor of about 0.1, while -10 would give
// 0 and collapse the map into one point.
static_assert(1 + 0.1 * ZeichnungsAnsicht::KLEINSTE_ZOOMSTUFE > 0
                  && 1 + 0.1 * (ZeichnungsAnsicht::KLEINSTE_ZOOMSTUFE - 1) <= 0,
              "the smallest zoom step is the last one with a positive zoom factor");

double ZeichnungsAnsicht::getVergroesserung() const
{
    return 1 + 0.1 * m_scale;
}

daten::Punkt ZeichnungsAnsicht::transformierterPunkt(const daten::Punkt &p) const
{
    const double v = getVergroesserung();
    // In radians, so one step turns by 0.2, about 11.5 degrees. The point is scaled and turned
    // around the map's zero point before the origin is added, so the origin itself stays in
    // unscaled pixels.
    const double phi = 0.2 * double(m_drehung);
    const double x = m_ursprung.x() + v * p.getX() * std::cos(phi) - v * p.getY() * std::sin(phi);
    const double y = m_ursprung.y() + v * p.getX() * std::sin(phi) + v * p.getY() * std::cos(phi);
    return daten::Punkt(x, y);
}

void ZeichnungsAnsicht::zoome(int stufen)
{
    // Added in 64 bits, since the sum could overflow an int before the clamp sees it. From step
    // -5, zooming by -10 gives -15, which is held at the smallest step.
    const qint64 neu = qint64(m_scale) + stufen;
    m_scale = int(std::clamp<qint64>(neu, KLEINSTE_ZOOMSTUFE, std::numeric_limits<int>::max()));
}

void ZeichnungsAnsicht::drehe(float schritte)
{
    m_drehung += schritte;
}

void ZeichnungsAnsicht::verschiebe(QPoint um)
{
    using hilfsklassen::GanzeZahl;
    m_ursprung = QPoint(GanzeZahl::summe(m_ursprung.x(), um.x()),
                        GanzeZahl::summe(m_ursprung.y(), um.y()));
}

} // namespace gemarkor
