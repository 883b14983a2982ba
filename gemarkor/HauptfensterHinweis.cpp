// The main window's hint panel: a fixed help text on using the drawing, without hint lines.
#include "gemarkor/HauptfensterHinweis.h"

namespace gemarkor {

QString HauptfensterHinweis::getMessage() const
{
    return QStringLiteral("Zu jedem Punkt \n"
                          "den Innenwikel angeben,\n"
                          "sowie die Streckenlänge \n"
                          "bis zum nächsten Punkt \n"
                          "im Polygon.\n"
                          "Zoom: Mausrad\n"
                          "Drehen: STRG/ALT + Mausrad\n"
                          "Schieben: Maus-drag");
}

} // namespace gemarkor
