// The program's main class: the process entry, the start task and the current main window.
#pragma once

namespace gemarkor {

class Hauptfenster;

// Only static members. Everything but main() runs on the user-interface thread.
class Gemarkor
{
public:
    Gemarkor() = delete;

    // The process entry. The command line is never read: the application is
    // built with the program's name alone, so Qt's own options (-style,
    // -reverse, -platform ...) change nothing either. Installs the German
    // texts of Qt's dialogs and the real dialogs behind the dialog seam, runs
    // einrichten() and serves events until the main window has been closed.
    static int main();

    // The start steps: loads the icons, installs the native look (a failure is
    // told to the user, and start-up goes on with the default look), then
    // posts the start task to the event loop. Writes nothing after posting.
    static void einrichten();

    // The start task, run once from the event loop: installs the title link,
    // gives the exercise its first, empty map and shows the first main window.
    static void startaufgabe();

    // The current main window; none before the start task has built one and
    // after it has been closed.
    static Hauptfenster *getHauptdialog();
    static void setHauptdialog(Hauptfenster *fenster);

    // Closes and releases the current main window (without asking anything),
    // builds a new one as at start, makes it the current one and shows it.
    static void neuesHauptfenster();

    // Releases the current main window at once and forgets it.
    static void zuruecksetzenFuerTests();
};

} // namespace gemarkor
