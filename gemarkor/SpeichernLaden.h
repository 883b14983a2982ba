// The map file commands of the main menu: load, save under a chosen name, save.
#pragma once

#include <QString>

namespace gemarkor {

// Only static operations, no state of its own; run on the user-interface
// thread. Every question goes through the dialog seam; a file that cannot be
// read or written is told with Meldungen::userMessage.
class SpeichernLaden
{
public:
    SpeichernLaden() = delete;

    // The extension of map files, and the one filter of both file dialogs.
    static inline const QString ENDUNG = QStringLiteral("vtq");
    static inline const QString FILTER = QStringLiteral("Gemarkor-Karten (*.vtq)");

    // With unsaved changes, asks first whether to load anyway ("Laden?"); only
    // the yes answer goes on. Lets the user choose a map file; a chosen file
    // that does not exist is ignored. A file that cannot be read as an
    // exercise with an active map gives "Laden nicht möglich." and changes
    // nothing. On success the read exercise becomes the live one in a new main
    // window, the file becomes the current file and save target, the undo
    // history is emptied and the unsaved-changes flag cleared (the live
    // exercise equals its file), and the coordinates are computed.
    static void load();

    // Lets the user choose a file (".vtq" is added to a name without an
    // extension; another extension is kept), asks before overwriting an
    // existing one (only OK goes on), writes the exercise and makes the file
    // the save target, also when the write failed.
    static void speichernUnter();

    // Writes to the save target without any dialog; without one, acts as
    // speichernUnter().
    static void speichern();

private:
    // Writes the live exercise to `pfad` through a temporary file that
    // replaces the target only once it is complete, so a failed write keeps
    // the old file. On success the file name (and with it the title) is set
    // and the unsaved-changes flag cleared; on failure "Schreiben nicht
    // möglich." and nothing else changes.
    static void speichere(const QString &pfad);
};

} // namespace gemarkor
