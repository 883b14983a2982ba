// Test double for the dialog seam: records every question and answers from a script.
#include "support/SkriptDialoge.h"

namespace kardolin_test {

std::vector<QString> SkriptDialoge::informationen() const
{
    std::vector<QString> texte;
    for (const Aufruf &aufruf : m_aufrufe) {
        if (aufruf.art == Art::Information)
            texte.push_back(aufruf.text);
    }
    return texte;
}

// Fills only what the kinds of call share; dateiWaehlen() adds its three fields before recording.
SkriptDialoge::Aufruf SkriptDialoge::frage(Art art, const QString &titel, const QString &text)
{
    Aufruf aufruf;
    aufruf.art = art;
    aufruf.titel = titel;
    aufruf.text = text;
    return aufruf;
}

// The call is stored before the handler runs, so the handler already finds it in aufrufe().
void SkriptDialoge::zeichneAuf(Aufruf aufruf)
{
    m_aufrufe.push_back(std::move(aufruf));
    if (m_beimAufruf) {
        // A copy: the handler may ask further questions, which grow the list.
        const Aufruf letzter = m_aufrufe.back();
        m_beimAufruf(letzter);
    }
}

// All yes/no and OK/cancel questions draw from one queue, so answers must be queued in the order
// the questions come. An empty queue gives the caller's fallback.
SkriptDialoge::Antwort SkriptDialoge::naechsteAntwort(Antwort sonst)
{
    if (m_antworten.empty())
        return sonst;
    const Antwort antwort = m_antworten.front();
    m_antworten.pop_front();
    return antwort;
}

void SkriptDialoge::information(const QString &titel, const QString &text)
{
    zeichneAuf(frage(Art::Information, titel, text));
}

void SkriptDialoge::fehlermeldung(const QString &titel, const QString &text)
{
    zeichneAuf(frage(Art::Fehlermeldung, titel, text));
}

SkriptDialoge::Antwort SkriptDialoge::jaNeinFrage(const QString &titel, const QString &text)
{
    // Recording comes first and runs the handler, which can therefore still queue the answer to
    // this very question. A question asked inside the handler takes its answer before this one
    // does.
    zeichneAuf(frage(Art::JaNeinFrage, titel, text));
    return naechsteAntwort(Antwort::Nein);
}

SkriptDialoge::Antwort SkriptDialoge::okAbbrechenFrage(const QString &titel, const QString &text)
{
    zeichneAuf(frage(Art::OkAbbrechenFrage, titel, text));
    return naechsteAntwort(Antwort::Abbrechen);
}

std::optional<QString> SkriptDialoge::dateiWaehlen(DateiModus modus, const QString &titel,
                                                   const QString &knopfText, const QString &filter)
{
    Aufruf aufruf = frage(Art::DateiWaehlen, titel, QString());
    aufruf.modus = modus;
    aufruf.knopfText = knopfText;
    aufruf.filter = filter;
    zeichneAuf(std::move(aufruf));
    // A queued empty optional and an empty queue both return no file, but only the first uses up
    // an entry.
    if (m_dateien.empty())
        return std::nullopt;
    const std::optional<QString> pfad = m_dateien.front();
    m_dateien.pop_front();
    return pfad;
}

// The general handler runs first, then the one for the printer, and only then is the answer taken.
// Settings made on the printer stay even when the answer is false.
bool SkriptDialoge::druckdialog(QPrinter &drucker)
{
    zeichneAuf(frage(Art::Druckdialog, QString(), QString()));
    if (m_beimDruckdialog)
        m_beimDruckdialog(drucker);
    if (m_drucken.empty())
        return false;
    const bool drucken = m_drucken.front();
    m_drucken.pop_front();
    return drucken;
}

// Recorded like a question, but takes nothing from the queues.
void SkriptDialoge::signalton()
{
    zeichneAuf(frage(Art::Signalton, QString(), QString()));
}

} // namespace kardolin_test
