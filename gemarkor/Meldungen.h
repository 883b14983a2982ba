// Messages to the user and the record of failures the user is not told about,
// with the error log file "ErrorLogfile.txt" in the working directory.
#pragma once

#include <QString>
#include <QStringList>
#include <exception>

namespace gemarkor {

// The lists only grow while the program runs. Every call comes from one thread
// at a time (the start thread before the user-interface thread takes over), so
// nothing here is locked.
class Meldungen
{
public:
    Meldungen() = delete;

    // Records "k:mm:ss: text" and shows the text in a modal information dialog
    // (through the dialog seam); returns when the user has closed it.
    static void userMessage(const QString &text);
    // Records the failure with the current date and its description, then
    // rewrites the error log file with every entry recorded so far. Shows nothing;
    // a file that cannot be written is reported on the standard error stream.
    // Only a regular file of that name is written: a FIFO, a link or anything
    // else in its place is left alone.
    static void exceptionLog(std::exception_ptr fehler);
    // Records "k:mm:ss: text"; the file is not touched until the next failure.
    static void exceptionLog(const QString &text);
    static void latexLog(const QString &text);
    // A modal error dialog titled "Hinweis"; records nothing.
    static void fehler(const QString &text);
    // The system's alert sound.
    static void beep();

    // The reason of a failed file operation as the user reads it: the C
    // library's text of the error number `fehlernummer` (errno, taken right
    // after the failing call), which speaks the language of the user's
    // locale; `sonst` when the system named none (0). Qt's errorString() is
    // no substitute: it is English, and "Unknown error" after a write that
    // stopped part-way on a full disk.
    static QString systemgrund(int fehlernummer, const QString &sonst);

    // The lists themselves, oldest entry first.
    static QStringList &getUserMessages();
    static QStringList &getNonUserMessages();
    static QStringList &getLatexMessages();

    // Empties the three lists.
    static void zuruecksetzenFuerTests();
};

} // namespace gemarkor
