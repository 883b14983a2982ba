// Installs an input checker's key filter on a text widget.
#include "eingabehilfen/EingabeBlocker.h"

#include <QKeyEvent>

namespace eingabehilfen {

EingabeBlocker::EingabeBlocker(Tastenfilter filter, QObject *parent)
    : QObject(parent), m_filter(std::move(filter))
{
}

bool EingabeBlocker::eventFilter(QObject *beobachtet, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        if (m_filter.verschluckt({taste->key(), taste->text()}))
            return true;
    }
    return QObject::eventFilter(beobachtet, ereignis);
}

} // namespace eingabehilfen
