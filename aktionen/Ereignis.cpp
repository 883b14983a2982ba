// A user action of the kit that records itself in the undo history each time it is performed.
#include "aktionen/Ereignis.h"

#include "gemarkor/Befehl.h"
#include "gemarkor/Rueckgaengig.h"

namespace aktionen {

Ereignis::Ereignis(const QString &name, QObject *parent) : Ereignis(name, QIcon(), parent) {}

Ereignis::Ereignis(const QString &name, const QIcon &icon, QObject *parent) : QAction(icon, name, parent)
{
    connect(this, &QAction::triggered, this, gemarkor::Befehl::slot(&Ereignis::actionPerformed, this));
}

void Ereignis::actionPerformed()
{
    ausfuehren();
    gemarkor::Rueckgaengig::ereignisHinzufuegen(*this);
    darstellungAktualisieren();
}

QString Ereignis::ereignisName() const
{
    return text();
}

} // namespace aktionen
