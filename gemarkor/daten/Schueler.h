// A pupil; carried in map files, never created by the program.
#pragma once

#include "gemarkor/daten/Text.h"

namespace gemarkor::daten {

// A plain record without accessors: only the map file reads and writes it.
struct Schueler
{
    static constexpr qint64 KLASSENVERSION = 6224742108836055152LL;

    Text vorname;
    Text nachname;
};

} // namespace gemarkor::daten
