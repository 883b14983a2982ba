// A user action of the kit that records itself in the undo history each time it is performed.
#pragma once

#include "gemarkor/EreignisSchritte.h"

#include <QAction>
#include <QIcon>
#include <QString>

namespace aktionen {

// The name is the label of buttons and menu entries and the name of the event's
// entry in the undo history. Subclasses fill in the three hooks; the history
// undoes an event with rueckgaengig() and redoes it with ausfuehren(), each
// followed by darstellungAktualisieren().
class Ereignis : public QAction, public gemarkor::EreignisSchritte
{
    Q_OBJECT

public:
    explicit Ereignis(const QString &name, QObject *parent = nullptr);
    Ereignis(const QString &name, const QIcon &icon, QObject *parent = nullptr);

    // Runs when the action is triggered: ausfuehren(), then the record in the
    // undo history (which, as for every edit, sets the unsaved-changes flag and
    // tells the menu and the main window), then darstellungAktualisieren().
    // When ausfuehren() throws, nothing is recorded and the failure passes on.
    void actionPerformed();

    QString ereignisName() const override;
    // Performs the event; nothing here.
    void ausfuehren() override {}
    // Refreshes whatever shows the event's effect; nothing here.
    void darstellungAktualisieren() override {}
    // Reverts the event; nothing here.
    void rueckgaengig() override {}
};

} // namespace aktionen
