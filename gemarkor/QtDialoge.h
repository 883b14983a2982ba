// The real dialogs of the program behind the dialog seam: Qt message boxes,
// file dialog and print dialog, all modal and without an owner window.
#pragma once

#include "gemarkor/Dialoge.h"

class QCoreApplication;

namespace gemarkor {

class QtDialoge final : public Dialoge
{
public:
    void information(const QString &titel, const QString &text) override;
    void fehlermeldung(const QString &titel, const QString &text) override;
    Antwort jaNeinFrage(const QString &titel, const QString &text) override;
    Antwort okAbbrechenFrage(const QString &titel, const QString &text) override;
    std::optional<QString> dateiWaehlen(DateiModus modus, const QString &titel,
                                        const QString &knopfText, const QString &filter) override;
    bool druckdialog(QPrinter &drucker) override;
    void signalton() override;

    // Installs Qt's German translation (qtbase_de), so that the buttons and
    // labels of Qt's own dialogs read "Ja", "Nein", "Abbrechen" ...; false when
    // the translation is not installed (the texts then stay English).
    static bool deutscheTexteLaden(QCoreApplication &anwendung);
};

} // namespace gemarkor
