// The title link: sets the title that the current file name gives on the current main window.
#include "gemarkor/HauptfensterTitel.h"

#include "gemarkor/Gemarkor.h"
#include "gemarkor/Hauptfenster.h"

namespace gemarkor {

void HauptfensterTitel::setzeTitel(const QString &titel)
{
    if (Hauptfenster *fenster = Gemarkor::getHauptdialog())
        fenster->setzeTitel(titel);
}

} // namespace gemarkor
