// Small helpers of the widget tests: letting posted events run, a widget of fixed preferred size.
#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QWidget>

namespace kardolin_test {

// Lets layouts, posted events and deferred deletions run, as the event loop would.
inline void einpendeln()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A widget with a fixed preferred size, as small as layouts like.
class Kasten : public QWidget
{
public:
    explicit Kasten(QSize groesse) : m_groesse(groesse) {}
    QSize sizeHint() const override { return m_groesse; }
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    QSize m_groesse;
};

} // namespace kardolin_test
