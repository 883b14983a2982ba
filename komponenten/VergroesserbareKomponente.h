// A wrapper that lets the user move a component and change its size with the mouse.
#pragma once

#include "komponenten/Selbstmaler.h"
#include "komponenten/VergroesserbarerRahmen.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>

class QKeyEvent;

namespace komponenten {

// Meant for a parent that places its children by their bounds (no layout of
// its own). The frame (VergroesserbarerRahmen) surrounds the wrapped
// component; while the wrapper or the component has the keyboard focus it
// shows its handles. Dragging a handle resizes, dragging anywhere else on the
// frame moves, a click on the north-east handle reports onDelete. No size
// falls below 50 pixels through a handle.
//
// The screen shows the frame; a printed sheet (see Selbstmaler) shows only
// what printBorder paints, nothing by default, and the wrapped component.
class VergroesserbareKomponente : public QWidget, public Selbstmaler
{
    Q_OBJECT

public:
    static constexpr int MINDESTGROESSE = 50;

    explicit VergroesserbareKomponente(QWidget *comp, QWidget *parent = nullptr);
    VergroesserbareKomponente(QWidget *comp, const VergroesserbarerRahmen &border, QWidget *parent = nullptr);

    QWidget *getComp() const { return m_comp; }
    const VergroesserbarerRahmen &getBorder() const { return m_border; }

    // The wrapper's own painting on paper: printBorder.
    void male(QPainter &maler) const override;
    // Prints nothing, so that frame and handles never reach paper.
    virtual void printBorder(QPainter &g) const;
    // Hook: the delete handle was clicked; nothing by default.
    virtual void onDelete();
    // Hook: a key was pressed on the wrapper itself; nothing by default.
    virtual void onKeyPressed(QKeyEvent *keyEvent);
    // Hook: a drag has ended, with the wrapper's bounds; nothing by default.
    virtual void onResizing(const QRect &bounds);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void leaveEvent(QEvent *ereignis) override;
    void focusOutEvent(QFocusEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    bool eventFilter(QObject *beobachtet, QEvent *ereignis) override;

private:
    void ziehe(const QPoint &punkt);
    void zeigeGriffeNeu();
    bool ueberComp(const QPoint &punkt) const;
    bool hatFokus() const;

    QPointer<QWidget> m_comp;
    VergroesserbarerRahmen m_border;
    // What the last press chose, and the drag origin while a button is down.
    VergroesserbarerRahmen::Cursor m_cursor = VergroesserbarerRahmen::Cursor::Move;
    std::optional<QPoint> m_startPos;
    bool m_dragged = false;
};

} // namespace komponenten
