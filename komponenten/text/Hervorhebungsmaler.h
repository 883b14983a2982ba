// A painter of highlights that a text field draws over its text (one layer of marks).
#pragma once

class QPainter;
class QRect;

namespace komponenten::text {

class HTMLTextFeld;

class Hervorhebungsmaler
{
public:
    Hervorhebungsmaler() = default;
    Hervorhebungsmaler(const Hervorhebungsmaler &) = delete;
    Hervorhebungsmaler &operator=(const Hervorhebungsmaler &) = delete;
    virtual ~Hervorhebungsmaler() = default;

    // Paints the mark of one line's piece of a highlighted range; `bereich` is that
    // piece's rectangle in the painter's coordinates, one line high.
    virtual void paintLayer(QPainter &g, const QRect &bereich, const HTMLTextFeld &feld) const = 0;
};

} // namespace komponenten::text
