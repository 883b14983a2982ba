// The program's one undo history and its unsaved-changes flag.
#include "gemarkor/Rueckgaengig.h"

#include "gemarkor/Meldungen.h"
#include "gemarkor/RueckgaengigListe.h"

#include <mutex>
#include <utility>

namespace gemarkor {

namespace {

struct Verlauf
{
    std::recursive_mutex sperre;
    RueckgaengigListe liste;
    bool veraenderungen = false;
    int nr = -1;
    RueckgaengigAnzeige *anzeige = nullptr;
    VeraenderungsAnzeige *veraenderungsAnzeige = nullptr;
};

// The history's edit for a recorded kit event. It does not own the event; once
// the event is destroyed, its undo and redo do nothing and it has no name.
class EreignisAktion : public Aktion
{
public:
    explicit EreignisAktion(EreignisSchritte &ereignis)
        : m_ereignis(ereignis), m_lebenszeichen(ereignis.lebenszeichen())
    {
    }

    std::optional<QString> getPresentationName() const override
    {
        if (m_lebenszeichen.expired())
            return std::nullopt;
        return m_ereignis.ereignisName();
    }
    void redo() override { rufe(&EreignisSchritte::ausfuehren); }
    void undo() override { rufe(&EreignisSchritte::rueckgaengig); }

private:
    void rufe(void (EreignisSchritte::*haken)())
    {
        if (m_lebenszeichen.expired())
            return;
        (m_ereignis.*haken)();
        m_ereignis.darstellungAktualisieren();
    }

    EreignisSchritte &m_ereignis;
    std::weak_ptr<const void> m_lebenszeichen;
};

Verlauf &verlauf()
{
    static Verlauf verlauf;
    return verlauf;
}

// After the exercise has changed through the history: the flag is set, the
// menu and the main window are told.
void geaendert()
{
    Rueckgaengig::setVeraenderungen(true);
    Rueckgaengig::hauptMenuAktualisieren();
    if (VeraenderungsAnzeige *anzeige = verlauf().veraenderungsAnzeige)
        anzeige->praktikumGeaendert();
}

// One step of the list under the lock. False when no step was possible.
bool schritt(bool (RueckgaengigListe::*listenSchritt)())
{
    Verlauf &v = verlauf();
    std::lock_guard<std::recursive_mutex> gesperrt(v.sperre);
    if (!(v.liste.*listenSchritt)())
        return false;
    geaendert();
    return true;
}

} // namespace

void Rueckgaengig::fuegeAktionHinzu(std::unique_ptr<Aktion> aktion)
{
    Verlauf &v = verlauf();
    std::lock_guard<std::recursive_mutex> gesperrt(v.sperre);
    const std::shared_ptr<Aktion> geteilt = std::move(aktion);
    v.liste.hinzufuegen(geteilt);
    try {
        geteilt->redo();
    } catch (...) {
        // Never performed, so it must not be undone later. The undone edits it
        // replaced are gone, which the menu has to show.
        v.liste.entferne(*geteilt);
        hauptMenuAktualisieren();
        throw;
    }
    geaendert();
}

void Rueckgaengig::ereignisHinzufuegen(EreignisSchritte &ereignis)
{
    Verlauf &v = verlauf();
    std::lock_guard<std::recursive_mutex> gesperrt(v.sperre);
    v.liste.hinzufuegen(std::make_shared<EreignisAktion>(ereignis));
    geaendert();
}

void Rueckgaengig::hauptMenuAktualisieren()
{
    Verlauf &v = verlauf();
    std::lock_guard<std::recursive_mutex> gesperrt(v.sperre);
    if (v.anzeige) {
        v.anzeige->aktualisieren(v.liste.kannRueckgaengig(), v.liste.kannWiederherstellen(),
                                 v.liste.rueckgaengigText(), v.liste.wiederherstellenText());
    }
}

void Rueckgaengig::rueckgaengig()
{
    if (!schritt(&RueckgaengigListe::rueckgaengig))
        Meldungen::userMessage(QStringLiteral("Rückgängig nicht möglich"));
}

void Rueckgaengig::wiederherstellen()
{
    if (!schritt(&RueckgaengigListe::wiederherstellen))
        Meldungen::userMessage(QStringLiteral("Wiederherstellen nicht möglich"));
}

void Rueckgaengig::setzeListeZurueck()
{
    Verlauf &v = verlauf();
    std::lock_guard<std::recursive_mutex> gesperrt(v.sperre);
    v.liste.leeren();
}

bool Rueckgaengig::isVeraenderungen()
{
    return verlauf().veraenderungen;
}

void Rueckgaengig::setVeraenderungen(bool veraenderungen)
{
    Verlauf &v = verlauf();
    if (std::exchange(v.veraenderungen, veraenderungen) != veraenderungen && v.veraenderungsAnzeige)
        v.veraenderungsAnzeige->veraenderungenGeaendert(veraenderungen);
}

int Rueckgaengig::getNr()
{
    return verlauf().nr;
}

void Rueckgaengig::setNr(int nr)
{
    verlauf().nr = nr;
}

void Rueckgaengig::setAnzeige(RueckgaengigAnzeige *anzeige)
{
    verlauf().anzeige = anzeige;
}

void Rueckgaengig::setVeraenderungsAnzeige(VeraenderungsAnzeige *anzeige)
{
    verlauf().veraenderungsAnzeige = anzeige;
}

VeraenderungsAnzeige *Rueckgaengig::getVeraenderungsAnzeige()
{
    return verlauf().veraenderungsAnzeige;
}

void Rueckgaengig::zuruecksetzenFuerTests()
{
    Verlauf &v = verlauf();
    std::lock_guard<std::recursive_mutex> gesperrt(v.sperre);
    v.liste.leeren();
    v.veraenderungen = false;
    v.nr = -1;
    v.anzeige = nullptr;
    v.veraenderungsAnzeige = nullptr;
}

} // namespace gemarkor
