// A wrapper that lets the user move a component and change its size with the mouse.
#include "komponenten/VergroesserbareKomponente.h"

#include "komponenten/BorderLayout.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace komponenten {

using Cursor = VergroesserbarerRahmen::Cursor;

namespace {

constexpr int GRIFFGROESSE = 8;

} // namespace

VergroesserbareKomponente::VergroesserbareKomponente(QWidget *comp, QWidget *parent)
    : VergroesserbareKomponente(comp, VergroesserbarerRahmen(GRIFFGROESSE, comp), parent)
{
}

VergroesserbareKomponente::VergroesserbareKomponente(QWidget *comp, const VergroesserbarerRahmen &border,
                                                     QWidget *parent)
    : QWidget(parent), m_comp(comp), m_border(border)
{
    auto *bereiche = new BorderLayout(this);
    bereiche->setzeWidget(comp, BorderLayout::Center);
    // Moves without a button reach the wrapper only with tracking on.
    setMouseTracking(true);
    comp->installEventFilter(this);
    setContentsMargins(m_border.getBorderInsets(this));
}

void VergroesserbareKomponente::male(QPainter &maler) const
{
    printBorder(maler);
}

void VergroesserbareKomponente::printBorder(QPainter &) const {}

void VergroesserbareKomponente::onDelete() {}

void VergroesserbareKomponente::onKeyPressed(QKeyEvent *) {}

void VergroesserbareKomponente::onResizing(const QRect &) {}

void VergroesserbareKomponente::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    m_border.paintBorder(this, g, 0, 0, width(), height());
}

// Mouse events over the wrapped component belong to it: Qt hands those it
// ignores on to the wrapper, which ignores them in turn (a drag that started
// on the frame goes on over the component).
void VergroesserbareKomponente::mousePressEvent(QMouseEvent *ereignis)
{
    const QPoint punkt = ereignis->position().toPoint();
    if (ueberComp(punkt)) {
        ereignis->ignore();
        return;
    }
    m_cursor = m_border.getCursor(this, punkt);
    m_startPos = punkt;
    setFocus(Qt::MouseFocusReason);
    update();
}

void VergroesserbareKomponente::mouseMoveEvent(QMouseEvent *ereignis)
{
    const QPoint punkt = ereignis->position().toPoint();
    if (ereignis->buttons() != Qt::NoButton) {
        ziehe(punkt);
    } else if (ueberComp(punkt)) {
        ereignis->ignore();
    } else if (hatFokus()) {
        setCursor(VergroesserbarerRahmen::form(m_border.getCursor(this, punkt)));
    }
}

// The sides and corners that a handle moves change the size, unless a size
// would fall below the minimum. Where the edge under the mouse moves with the
// wrapper's origin, the drag origin stays where it is in the wrapper's own
// coordinates; where it moves away from the origin, the origin follows the mouse.
void VergroesserbareKomponente::ziehe(const QPoint &punkt)
{
    if (!m_startPos)
        return;
    m_dragged = true;
    const int x = this->x();
    const int y = this->y();
    const int w = width();
    const int h = height();
    const int dx = punkt.x() - m_startPos->x();
    const int dy = punkt.y() - m_startPos->y();
    const auto reicht = [](int groesse) { return groesse >= MINDESTGROESSE; };
    std::optional<QRect> neu;
    std::optional<QPoint> neuerStart;
    switch (m_cursor) {
    case Cursor::Move:
        neu = QRect(x + dx, y + dy, w, h);
        break;
    case Cursor::EResize:
        if (reicht(w + dx)) {
            neu = QRect(x, y, w + dx, h);
            neuerStart = punkt;
        }
        break;
    case Cursor::WResize:
        if (reicht(w - dx))
            neu = QRect(x + dx, y, w - dx, h);
        break;
    case Cursor::SResize:
        if (reicht(h + dy)) {
            neu = QRect(x, y, w, h + dy);
            neuerStart = punkt;
        }
        break;
    case Cursor::NResize:
        if (reicht(h - dy))
            neu = QRect(x, y + dy, w, h - dy);
        break;
    case Cursor::NWResize:
        if (reicht(w - dx) && reicht(h - dy))
            neu = QRect(x + dx, y + dy, w - dx, h - dy);
        break;
    case Cursor::SEResize:
        if (reicht(w + dx) && reicht(h + dy)) {
            neu = QRect(x, y, w + dx, h + dy);
            neuerStart = punkt;
        }
        break;
    case Cursor::SWResize:
        if (reicht(w - dx) && reicht(h + dy)) {
            neu = QRect(x + dx, y, w - dx, h + dy);
            neuerStart = QPoint(m_startPos->x(), punkt.y());
        }
        break;
    case Cursor::Hand:
        break;
    }
    if (neu) {
        setGeometry(*neu);
        if (neuerStart)
            m_startPos = neuerStart;
        if (QWidget *eltern = parentWidget(); eltern != nullptr && eltern->layout() != nullptr)
            eltern->layout()->invalidate();
    }
    setCursor(VergroesserbarerRahmen::form(m_cursor));
}

// A release without a drag since the press is a click.
void VergroesserbareKomponente::mouseReleaseEvent(QMouseEvent *)
{
    const bool klick = m_startPos.has_value() && !m_dragged;
    m_startPos.reset();
    if (m_dragged)
        onResizing(geometry());
    m_dragged = false;
    if (klick && m_cursor == Cursor::Hand)
        onDelete();
}

void VergroesserbareKomponente::leaveEvent(QEvent *ereignis)
{
    QWidget::leaveEvent(ereignis);
    setCursor(Qt::ArrowCursor);
}

void VergroesserbareKomponente::focusOutEvent(QFocusEvent *ereignis)
{
    QWidget::focusOutEvent(ereignis);
    zeigeGriffeNeu();
}

// Keys that the wrapped component leaves unused come on to the wrapper; only
// those pressed on the wrapper itself count.
void VergroesserbareKomponente::keyPressEvent(QKeyEvent *ereignis)
{
    if (hasFocus())
        onKeyPressed(ereignis);
    else
        QWidget::keyPressEvent(ereignis);
}

// The mouse entering the wrapped component leaves the frame: the component
// would otherwise show the frame's cursor, which it inherits.
bool VergroesserbareKomponente::eventFilter(QObject *beobachtet, QEvent *ereignis)
{
    if (beobachtet == m_comp) {
        if (ereignis->type() == QEvent::FocusOut || ereignis->type() == QEvent::MouseButtonPress)
            zeigeGriffeNeu();
        else if (ereignis->type() == QEvent::Enter)
            setCursor(Qt::ArrowCursor);
    }
    return QWidget::eventFilter(beobachtet, ereignis);
}

// The handles come and go with the focus.
void VergroesserbareKomponente::zeigeGriffeNeu()
{
    layout()->invalidate();
    update();
}

bool VergroesserbareKomponente::ueberComp(const QPoint &punkt) const
{
    return m_comp != nullptr && m_comp->isVisible() && m_comp->geometry().contains(punkt);
}

bool VergroesserbareKomponente::hatFokus() const
{
    return hasFocus() || (m_comp != nullptr && m_comp->hasFocus());
}

} // namespace komponenten
