// Where a table's rows come from and where the notice of a change to them goes.
#pragma once

#include "gemarkor/daten/Liste.h"
#include "gemarkor/tabellen/Anzeigeregister.h"
#include "gemarkor/tabellen/Listenschluessel.h"

#include <functional>
#include <memory>

namespace gemarkor::tabellen {

// Shared by a view model and all edits it made. The list is looked up anew on
// every use: the four lists of the active map through Gemarkordaten, the
// readings through their line, which the look-up keeps alive. A load replaces
// the exercise and empties the undo history, so no edit ever reaches a list of
// another exercise than the one it was made in.
template <typename T>
class Zeilenquelle
{
public:
    using Listenzugriff = std::function<daten::Liste<T> &()>;

    Zeilenquelle(Listenzugriff liste, Listenschluessel schluessel)
        : m_liste(std::move(liste)), m_schluessel(schluessel)
    {
    }

    // A list of the active map: `zugriff` is one of Gemarkordaten's look-ups
    // (getPunkte, getWinkel, ...), asked anew every time.
    static std::shared_ptr<const Zeilenquelle> ausDerKarte(daten::Liste<T> &(*zugriff)(),
                                                           Listenschluessel::Art art)
    {
        return std::make_shared<const Zeilenquelle>(zugriff, Listenschluessel::kartenliste(art));
    }

    daten::Liste<T> &liste() const { return m_liste(); }
    const Listenschluessel &schluessel() const { return m_schluessel; }

    // The row at position i now, or nullptr when i lies outside the list.
    std::shared_ptr<T> zeile(qsizetype i) const
    {
        const auto &l = liste();
        return l.enthaeltIndex(i) ? l.at(i) : nullptr;
    }

    // The change notice to the model that shows the list now, if any.
    void benachrichtigen() const { Anzeigeregister::benachrichtigen(m_schluessel); }

private:
    Listenzugriff m_liste;
    Listenschluessel m_schluessel;
};

} // namespace gemarkor::tabellen
