// A measuring instrument; carried in map files, never created by the program.
#pragma once

#include "gemarkor/daten/Text.h"

namespace gemarkor::daten {

// A plain record without accessors: only the map file reads and writes it.
struct Messgeraet
{
    static constexpr qint64 KLASSENVERSION = 8147122907375935206LL;
    static constexpr int THEODOLIT = 1;
    static constexpr int MASSBAND = 2;
    static constexpr int STATIV = 3;

    int typ = 0;
    Text bezeichnung;
};

} // namespace gemarkor::daten
