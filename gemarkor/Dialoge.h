// The one seam through which the program asks the user anything modal: messages,
// questions, file choosers, the print dialog (and the alert sound).
#pragma once

#include <QString>
#include <optional>

class QPrinter;

namespace gemarkor {

// The real program installs the Qt dialogs at start; tests install a scripted
// fake. When nothing is installed, a fallback answers at once without asking
// anybody (see aktuell()), so core code and tests can never block on a dialog.
class Dialoge
{
public:
    // How the user left a question. Geschlossen: the question was closed
    // without choosing one of its buttons (Escape, the window's close box).
    enum class Antwort { Ja, Nein, Ok, Abbrechen, Geschlossen };

    enum class DateiModus { Oeffnen, Speichern };

    Dialoge() = default;
    Dialoge(const Dialoge &) = delete;
    Dialoge &operator=(const Dialoge &) = delete;
    virtual ~Dialoge() = default;

    // A modal information message with one confirming button; returns once closed.
    virtual void information(const QString &titel, const QString &text) = 0;
    // A modal error message with one confirming button; returns once closed.
    virtual void fehlermeldung(const QString &titel, const QString &text) = 0;
    // Answers Ja, Nein or Geschlossen. The questions ask before work is lost:
    // Enter answers Nein, Escape Geschlossen.
    virtual Antwort jaNeinFrage(const QString &titel, const QString &text) = 0;
    // Answers Ok, Abbrechen or Geschlossen; Enter answers Abbrechen, Escape
    // Geschlossen.
    virtual Antwort okAbbrechenFrage(const QString &titel, const QString &text) = 0;
    // A file chooser with the given title, approve-button text and one filter such
    // as "Gemarkor-Karten (*.vtq)". It never asks before overwriting and never
    // adds an extension: the path is returned exactly as chosen. None when the
    // user cancelled.
    virtual std::optional<QString> dateiWaehlen(DateiModus modus, const QString &titel,
                                                const QString &knopfText,
                                                const QString &filter) = 0;
    // The print dialog for this printer; true when the user chose to print.
    virtual bool druckdialog(QPrinter &drucker) = 0;
    // The system's alert sound.
    virtual void signalton() = 0;

    // The installed dialogs, or the fallback that writes each message to the
    // standard error stream and answers Nein / Abbrechen / none / false.
    static Dialoge &aktuell();
    // Installs `dialoge` (not owned; it must outlive its installation) and returns
    // the one installed before, nullptr standing for the fallback.
    static Dialoge *setze(Dialoge *dialoge);
};

} // namespace gemarkor
