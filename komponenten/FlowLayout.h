// Layout that lines its widgets up from the left in rows, without gaps.
#pragma once

#include "komponenten/Listenlayout.h"

namespace komponenten {

// Every widget gets its preferred size. A row takes widgets while they fit
// into the width; the next one opens a new row below (the first widget of a
// row always goes in). Within a row the widgets are centred vertically.
// The preferred size is a single row holding everything: a flow that is
// narrower than that wraps its last widgets into rows that a parent giving it
// one row's height cuts off. There is deliberately no height-for-width.
class FlowLayout : public Listenlayout
{
    Q_OBJECT

public:
    explicit FlowLayout(QWidget *parent = nullptr);

    Qt::Orientations expandingDirections() const override;
    QSize sizeHint() const override;
    // As small as the largest single widget, so that the flow can be
    // narrowed below its row and wrap.
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QSize mitRaendern(QSize groesse) const;
};

} // namespace komponenten
