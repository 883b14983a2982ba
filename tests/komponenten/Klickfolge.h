// Mouse clicks with time stamps of the test's own, so that they form multiple clicks as a user's do.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace kardolin_test {

// What Qt delivers for `anzahl` clicks of `knopf` at `ort` (in `ziel`), 100 ms
// apart from `startMs` on: a press and a release each, the second press of
// every pair coming as a double click. For a text pane, `ziel` is its viewport.
inline void klickfolge(QWidget &ziel, QPoint ort, int anzahl, quint64 startMs,
                       Qt::MouseButton knopf = Qt::LeftButton)
{
    const QPointF global = ziel.mapToGlobal(QPointF(ort));
    for (int i = 0; i < anzahl; ++i) {
        const QEvent::Type druck = i % 2 == 1 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
        QMouseEvent drueck(druck, QPointF(ort), global, knopf, knopf, Qt::NoModifier);
        drueck.setTimestamp(startMs + 100 * quint64(i));
        QApplication::sendEvent(&ziel, &drueck);
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(ort), global, knopf, Qt::NoButton, Qt::NoModifier);
        los.setTimestamp(startMs + 100 * quint64(i) + 20);
        QApplication::sendEvent(&ziel, &los);
    }
}

} // namespace kardolin_test
