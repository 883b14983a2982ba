// The dialog seam's installation and its never-blocking fallback.
#include "gemarkor/Dialoge.h"

#include <cstdio>

namespace gemarkor {

namespace {

// Used while no dialogs are installed: nobody is asked, nothing waits.
class OhneBenutzer final : public Dialoge
{
public:
    void information(const QString &titel, const QString &text) override
    {
        schreibe(titel, text);
    }
    void fehlermeldung(const QString &titel, const QString &text) override
    {
        schreibe(titel, text);
    }
    Antwort jaNeinFrage(const QString &titel, const QString &text) override
    {
        schreibe(titel, text);
        // The same answer as Enter gives in the real question, so work is not given up unasked.
        return Antwort::Nein;
    }
    Antwort okAbbrechenFrage(const QString &titel, const QString &text) override
    {
        schreibe(titel, text);
        return Antwort::Abbrechen;
    }
    std::optional<QString> dateiWaehlen(DateiModus, const QString &titel, const QString &,
                                        const QString &) override
    {
        // There is no message text here, so the line ends after the title and its colon.
        schreibe(titel, QString());
        return std::nullopt;
    }
    // Reports that printing was not chosen; unlike the questions, it writes nothing.
    bool druckdialog(QPrinter &) override { return false; }
    void signalton() override {}

private:
    static void schreibe(const QString &titel, const QString &text)
    {
        // The converted byte arrays are temporaries that live until the whole call ends, so both
        // pointers stay valid while fprintf reads them.
        std::fprintf(stderr, "%s: %s\n", titel.toLocal8Bit().constData(),
                     text.toLocal8Bit().constData());
    }
};

// Not owned; nullptr selects the fallback.
Dialoge *installiert = nullptr;

} // namespace

Dialoge &Dialoge::aktuell()
{
    static OhneBenutzer ohneBenutzer;
    return installiert ? *installiert : ohneBenutzer;
}

Dialoge *Dialoge::setze(Dialoge *dialoge)
{
    // Handed back so that the caller can reinstall it later, as Gemarkor::main does after its
    // event loop; passing nullptr returns to the fallback.
    Dialoge *vorher = installiert;
    installiert = dialoge;
    return vorher;
}

} // namespace gemarkor
