// Re-marks the unknown words of a text field after every change of its text.
#include "komponenten/text/KorrekturReaktion.h"

#include "komponenten/text/HTMLTextFeld.h"
#include "komponenten/text/Woerterbuch.h"

#include <QTextDocument>

namespace komponenten::text {

KorrekturReaktion::KorrekturReaktion() = default;

void KorrekturReaktion::beobachte(QTextDocument &dokument)
{
    // Qt has no notice of its own for changed attributes: it reports them as the
    // same characters removed and added again. That posts a re-marking too, which
    // finds the same marks.
    connect(&dokument, &QTextDocument::contentsChange, this,
            [this](int, int entfernt, int eingefuegt) {
                if (entfernt > 0)
                    removeUpdate();
                if (eingefuegt > 0)
                    insertUpdate();
            });
}

void KorrekturReaktion::enable(HTMLTextFeld *field)
{
    comp = field;
}

void KorrekturReaktion::disable()
{
    comp = nullptr;
}

HTMLTextFeld *KorrekturReaktion::getComp() const
{
    return comp;
}

void KorrekturReaktion::insertUpdate()
{
    markiereSpaeter();
}

void KorrekturReaktion::removeUpdate()
{
    markiereSpaeter();
}

void KorrekturReaktion::markiereSpaeter()
{
    if (comp.isNull())
        return;
    // Bound to this listener: a task still pending when it is destroyed is dropped.
    QMetaObject::invokeMethod(
        this, [this] { Woerterbuch::highlight(comp); }, Qt::QueuedConnection);
}

} // namespace komponenten::text
