// The drawing surface of the scale drawing: paints a list of primitives on white.
#pragma once

#include "gemarkor/Zeichenelement.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace gemarkor {

// Asks for the primitives at every repaint, so the screen and a print of the
// surface always show the current data and view. The mouse is handled by
// whoever installs an event filter on it (the drawing).
class Zeichenflaeche : public QWidget
{
    Q_OBJECT

public:
    using Zeichnung = std::function<std::vector<Zeichenelement>()>;

    explicit Zeichenflaeche(Zeichnung zeichnung, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    Zeichnung m_zeichnung;
};

} // namespace gemarkor
