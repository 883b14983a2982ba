// Counts the heap memory of the process: in use now, and the peak since a mark.
#pragma once

#include <QtGlobal>

// Linked into a benchmark program, it takes the place of malloc and free (and
// their relatives), so that every allocation is counted, Qt's included, with
// the usable size that the allocator hands out.
class Speicherzaehler
{
public:
    static qint64 belegt();
    static qint64 spitze();
    // From now on the peak starts at what is in use now.
    static void spitzeZuruecksetzen();
};
