// A pupil group; part of the stored exercise, never filled by the program.
#pragma once

#include "gemarkor/daten/Liste.h"
#include "gemarkor/daten/Schueler.h"

namespace gemarkor::daten {

// A plain record without accessors: only the map file reads and writes it.
struct Gruppe
{
    static constexpr qint64 KLASSENVERSION = -1106193649676096025LL;

    Liste<Schueler> schueler;
};

} // namespace gemarkor::daten
