// A user action of the kit that can be undone: what performing, undoing and refreshing do.
#pragma once

#include <QAction>
#include <QIcon>
#include <QString>

namespace aktionen {

// The name is the label of buttons and menu entries and the name of the event's
// entry in the undo history; the history undoes an event with rueckgaengig() and
// redoes it with ausfuehren(), each followed by darstellungAktualisieren().
class Ereignis : public QAction
{
public:
    explicit Ereignis(const QString &name, QObject *parent = nullptr) : QAction(name, parent) {}
    Ereignis(const QString &name, const QIcon &icon, QObject *parent = nullptr)
        : QAction(icon, name, parent)
    {
    }

    // Performs the event.
    virtual void ausfuehren() {}
    // Refreshes whatever shows the event's effect.
    virtual void darstellungAktualisieren() {}
    // Reverts the event.
    virtual void rueckgaengig() {}
};

} // namespace aktionen
