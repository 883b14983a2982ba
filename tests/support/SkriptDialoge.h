// Test double for the dialog seam: records every question and answers from a script.
#pragma once

#include "gemarkor/Dialoge.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace kardolin_test {

class SkriptDialoge : public gemarkor::Dialoge
{
public:
    enum class Art { Information, Fehlermeldung, JaNeinFrage, OkAbbrechenFrage, DateiWaehlen, Druckdialog, Signalton };

    // One call as it was asked. modus, knopfText and filter are set for
    // DateiWaehlen only.
    struct Aufruf
    {
        Art art = Art::Information;
        QString titel;
        QString text;
        DateiModus modus = DateiModus::Oeffnen;
        QString knopfText;
        QString filter;
    };

    // Queued answers, taken oldest first. An empty queue answers as the
    // fallback does: Nein, Abbrechen, none, false.
    void antworte(Antwort antwort) { m_antworten.push_back(antwort); }
    void waehleDatei(std::optional<QString> pfad) { m_dateien.push_back(std::move(pfad)); }
    void druckeBeiDialog(bool drucken) { m_drucken.push_back(drucken); }

    // Runs for every call while the "dialog is open", after the call has been
    // recorded: stands for what the user can do meanwhile (the modal event loop
    // still serves menus and tables). Questions that the handler asks in turn
    // are recorded and reach the handler as well.
    void beimAufruf(std::function<void(const Aufruf &)> handlung) { m_beimAufruf = std::move(handlung); }
    // Runs on the printer of every print dialog, after the handler above and
    // before the answer: stands for what the user sets in the dialog (the
    // output file, the pages, the orientation).
    void beimDruckdialog(std::function<void(QPrinter &)> einstellen) { m_beimDruckdialog = std::move(einstellen); }

    const std::vector<Aufruf> &aufrufe() const { return m_aufrufe; }
    // The texts of every information message, in order.
    std::vector<QString> informationen() const;
    void vergiss() { m_aufrufe.clear(); }

    void information(const QString &titel, const QString &text) override;
    void fehlermeldung(const QString &titel, const QString &text) override;
    Antwort jaNeinFrage(const QString &titel, const QString &text) override;
    Antwort okAbbrechenFrage(const QString &titel, const QString &text) override;
    std::optional<QString> dateiWaehlen(DateiModus modus, const QString &titel,
                                        const QString &knopfText, const QString &filter) override;
    bool druckdialog(QPrinter &drucker) override;
    void signalton() override;

private:
    static Aufruf frage(Art art, const QString &titel, const QString &text);
    void zeichneAuf(Aufruf aufruf);
    Antwort naechsteAntwort(Antwort sonst);

    std::vector<Aufruf> m_aufrufe;
    std::deque<Antwort> m_antworten;
    std::deque<std::optional<QString>> m_dateien;
    std::deque<bool> m_drucken;
    std::function<void(const Aufruf &)> m_beimAufruf;
    std::function<void(QPrinter &)> m_beimDruckdialog;
};

// Installs a SkriptDialoge for its lifetime and restores what was installed before.
class SkriptDialogeInstalliert
{
public:
    SkriptDialogeInstalliert() : m_vorher(gemarkor::Dialoge::setze(&m_dialoge)) {}
    ~SkriptDialogeInstalliert() { gemarkor::Dialoge::setze(m_vorher); }
    SkriptDialogeInstalliert(const SkriptDialogeInstalliert &) = delete;
    SkriptDialogeInstalliert &operator=(const SkriptDialogeInstalliert &) = delete;

    SkriptDialoge &operator*() { return m_dialoge; }
    SkriptDialoge *operator->() { return &m_dialoge; }

private:
    SkriptDialoge m_dialoge;
    gemarkor::Dialoge *m_vorher;
};

} // namespace kardolin_test
