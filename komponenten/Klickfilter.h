// Reports the presses and clicks that a widget receives, each with its click count.
#pragma once

#include "hilfsklassen/Klickzaehler.h"

#include <QObject>

class QMouseEvent;
class QWidget;

namespace komponenten {

// Qt reports no more than a double click; this filter counts on (a triple
// click gives presses and clicks with the counts 1, 2 and 3). It watches the
// widget it is made for and lives as that widget's child. The mouse events of
// a scroll area such as a text pane arrive at its viewport: watch that.
// The events go on to the widget unchanged.
class Klickfilter : public QObject
{
    Q_OBJECT

public:
    explicit Klickfilter(QWidget &beobachtet);

signals:
    void gedrueckt(const QMouseEvent &ereignis, int anzahl);
    void geklickt(const QMouseEvent &ereignis, int anzahl);

protected:
    bool eventFilter(QObject *beobachtet, QEvent *ereignis) override;

private:
    hilfsklassen::Klickzaehler zaehler;
};

} // namespace komponenten
