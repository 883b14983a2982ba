// A text label of plain text that paints itself with any painter, on the screen and on a printed sheet.
#pragma once

#include "komponenten/Selbstmaler.h"

#include <QLabel>

namespace komponenten {

// Laid out as a QLabel of plain text; markup in the text is shown as typed.
// It has no frame.
class Beschriftung : public QLabel, public Selbstmaler
{
    Q_OBJECT

public:
    explicit Beschriftung(QWidget *parent = nullptr);

    // The text in the contents rectangle, aligned as set, with the painter's font.
    void male(QPainter &maler) const override;

protected:
    void paintEvent(QPaintEvent *ereignis) override;
};

} // namespace komponenten
