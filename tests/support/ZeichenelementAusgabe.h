// GoogleTest printer of the scale drawing's primitives: every primitive as one readable line.
#pragma once

#include "gemarkor/Zeichenelement.h"

#include <ostream>

namespace gemarkor {

inline void PrintTo(const Zeichenelement &e, std::ostream *os)
{
    static const char *const arten[] = {"Linie", "Linienzug", "Rechteck", "Text"};
    *os << arten[int(e.art)] << " " << e.farbe.name().toStdString();
    for (const QPoint &p : e.punkte)
        *os << " (" << p.x() << "," << p.y() << ")";
    if (e.art == Zeichenelement::Art::Rechteck)
        *os << " " << e.groesse.width() << "x" << e.groesse.height();
    if (e.art == Zeichenelement::Art::Text)
        *os << " \"" << e.text.toStdString() << "\"";
}

} // namespace gemarkor
