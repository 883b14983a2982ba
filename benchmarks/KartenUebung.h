// Exercises for the map-file benchmarks: a fixture, and a generated large class exercise.
#pragma once

#include "gemarkor/daten/Vermessungspraktikum.h"

#include <QByteArray>

#include <memory>

class KartenUebung
{
public:
    // The bytes of a map-file fixture.
    static QByteArray vorlage(const char *name);

    // One map of `anzahl` points in a ring, a length between each point and
    // the next and an angle at each point, the lengths and angles with a date
    // in one zone: the kind of file a class writes, scaled up.
    static std::shared_ptr<gemarkor::daten::Vermessungspraktikum> ring(int anzahl);
};
