// Installs an input checker's key filter on a text widget: swallows the key presses the filter refuses.
#pragma once

#include "eingabehilfen/Tastenfilter.h"

#include <QObject>

namespace eingabehilfen {

// An event filter: install it on the text widget with installEventFilter. It
// hands every key press (key code and typed text) to the filter and consumes
// the press when the filter swallows it, so the widget never acts on it.
class EingabeBlocker : public QObject
{
    Q_OBJECT
public:
    explicit EingabeBlocker(Tastenfilter filter, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *beobachtet, QEvent *ereignis) override;

private:
    Tastenfilter m_filter;
};

} // namespace eingabehilfen
