// Paints the zigzag underline under a word that the spell checker does not know.
#pragma once

#include "komponenten/text/Hervorhebungsmaler.h"

#include <QColor>

namespace komponenten::text {

class FalschesWortUnterstreicher : public Hervorhebungsmaler
{
public:
    // An invalid colour stands for the field's selection colour.
    explicit FalschesWortUnterstreicher(const QColor &color);

    // A zigzag of period 4 pixels between 1 and 3 pixels below the baseline
    // (the bottom of `bereich` less the descent of the field's font).
    void paintLayer(QPainter &g, const QRect &bereich, const HTMLTextFeld &feld) const override;

    const QColor &getColor() const { return color; }

private:
    QColor color;
};

} // namespace komponenten::text
