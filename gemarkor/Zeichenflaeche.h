// The drawing surface of the scale drawing: paints a list of primitives on white.
#pragma once

#include "gemarkor/Zeichenelement.h"
#include "komponenten/Selbstmaler.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace gemarkor {

// Asks for the primitives at every repaint, so the screen and a print of the
// surface always show the current data and view. The mouse is handled by
// whoever installs an event filter on it (the drawing).
class Zeichenflaeche : public QWidget, public komponenten::Selbstmaler
{
    Q_OBJECT

public:
    using Zeichnung = std::function<std::vector<Zeichenelement>()>;

    explicit Zeichenflaeche(Zeichnung zeichnung, QWidget *parent = nullptr);

    // The primitives, smoothed, with the painter's font.
    void male(QPainter &maler) const override;

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    Zeichnung m_zeichnung;
};

} // namespace gemarkor
