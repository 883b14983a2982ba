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

    // Lets the user choose a file (".vtq" is added to every name that does not
    // end in it, whatever its case, so that the load dialog shows the file),
    // asks before overwriting an existing one (only OK goes on), writes the
    // exercise and, when the write succeeded, makes the file the save target.
    static void speichernUnter();

    // Writes to the save target without any dialog; without one, acts as
    // speichernUnter().
    static void speichern();

private:
    // `pfad`, with ".vtq" added unless it ends in it (in any case).
    static QString mitEndung(const QString &pfad);

    // Writes the live exercise to `pfad` through a temporary file that
    // replaces the target only once it is complete, so a failed write keeps
    // the old file. On success the file name (and with it the title) is set
    // and the unsaved-changes flag cleared; on failure the user reads
    // "Schreiben nicht möglich." with the file and the reason below it (the
    // system's, in the language of the user's locale, or the program's own
    // German one), and nothing else changes. True when the file was written.
    static bool speichere(const QString &pfad);
};

} // namespace gemarkor
