// Finds the measured length between two points by their names in constant time.
#pragma once

#include "gemarkor/NamensNummern.h"
#include "gemarkor/daten/Laengenmessung.h"
#include "gemarkor/daten/Liste.h"
#include "gemarkor/daten/Text.h"

#include <QHash>

#include <vector>

namespace gemarkor {

// The program's one rule for the length between two points: the `laenge` of
// the first measurement, in list order, that joins the two names in either
// order (exact, case-sensitive comparison); a length has no direction. An
// absent name joins nothing.
//
// Built once from a list and valid while that list is not changed. The names
// are numbered in `nummern`, which must outlive it.
class StreckenVerzeichnis
{
public:
    // The only signal for a missing length. Callers compare against it
    // exactly, so a length measured as exactly -1.0 counts as missing.
    static constexpr double KEINE_STRECKE = -1.0;

    StreckenVerzeichnis(const daten::Liste<daten::Laengenmessung> &laengen, NamensNummern &nummern);

    // KEINE_STRECKE when no measurement joins the names or one is absent.
    double strecke(const daten::Text &a, const daten::Text &b) const;
    // The same for names numbered in `nummern`.
    double streckeNachNummern(int a, int b) const;

    // Whether some measurement has the name of this number as its start or end point.
    bool nenntNummer(int nummer) const;

private:
    static quint64 paar(int a, int b);

    const NamensNummern &m_nummern;
    QHash<quint64, double> m_ersteLaenge;
    std::vector<bool> m_genannt; // per name number
};

} // namespace gemarkor
