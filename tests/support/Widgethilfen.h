// Small helpers of the widget tests: letting posted events run, a widget of fixed preferred size, a button by its tool tip.
#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QWidget>

namespace kardolin_test {

// Lets layouts, posted events and deferred deletions run, as the event loop would.
inline void einpendeln()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The child of `wurzel` of the type with the tool tip, as the user finds a
// button by the hint it shows; none when there is none.
template <typename Knopf>
Knopf *mitTipp(const QWidget &wurzel, const QString &tipp)
{
    for (Knopf *kandidat : wurzel.findChildren<Knopf *>())
        if (kandidat->toolTip() == tipp)
            return kandidat;
    return nullptr;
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
