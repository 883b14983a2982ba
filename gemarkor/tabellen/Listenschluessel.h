// Names one list that a table shows, so that an edit of that list can find the table model showing it now.
#pragma once

namespace gemarkor::daten {
class KoordinierungsLinie;
}

namespace gemarkor::tabellen {

// One of the four lists of the active map, whichever map is active when the key
// is used, or the readings of one measuring line (by identity of the line).
class Listenschluessel
{
public:
    enum class Art { Punkte, Winkel, Laengen, KoordinierungsLinien, Angaben };

    static Listenschluessel kartenliste(Art art) { return Listenschluessel(art, nullptr); }
    static Listenschluessel angabenVon(const daten::KoordinierungsLinie *linie)
    {
        return Listenschluessel(Art::Angaben, linie);
    }

    bool operator==(const Listenschluessel &) const = default;

private:
    Listenschluessel(Art art, const daten::KoordinierungsLinie *linie) : m_art(art), m_linie(linie) {}

    Art m_art;
    const daten::KoordinierungsLinie *m_linie;
};

} // namespace gemarkor::tabellen
