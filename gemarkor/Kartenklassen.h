// The class descriptors that a map file may hold, and the lookup by name.
#pragma once

#include "gemarkor/Klassenbeschreibung.h"
#include "gemarkor/daten/Modellklassen.h"

#include <QByteArrayView>

#include <array>

namespace gemarkor {

// The model classes of an exercise and the platform entries behind lists and
// date-times. The platform entries carry the names, version numbers and fields
// of the JVM classes whose stored form they share, so that map files
// interchange with JVM programs.
class Kartenklassen
{
public:
    static const Klassenbeschreibung PRAKTIKUM;
    static const Klassenbeschreibung KARTE;
    static const Klassenbeschreibung VERMESSUNGSPUNKT;
    static const Klassenbeschreibung MESSANGABE;
    static const Klassenbeschreibung LAENGENMESSUNG;
    static const Klassenbeschreibung WINKELMESSUNG;
    static const Klassenbeschreibung KOORDINIERUNGSLINIE;
    static const Klassenbeschreibung KOORDINIERUNGSANGABE;
    static const Klassenbeschreibung GRUPPE;
    static const Klassenbeschreibung SCHUELER;
    static const Klassenbeschreibung MESSGERAET;

    // The growable list behind every list field, and its element array.
    static const Klassenbeschreibung LISTE;
    static const Klassenbeschreibung ELEMENTFELD;
    // The date-time of a measurement, its base class, and the substitutes
    // written for its chronology and its time zone.
    static const Klassenbeschreibung DATUM;
    static const Klassenbeschreibung DATUMSBASIS;
    static const Klassenbeschreibung CHRONOLOGIE;
    static const Klassenbeschreibung ZONE;

    // The descriptor with this class name, or none.
    static const Klassenbeschreibung *finde(QByteArrayView name);

    // Every descriptor by a number of one byte, so that a reader can keep the
    // class of a record in little room; number 0 is none.
    static const std::array<const Klassenbeschreibung *, 18> NUMMERIERT;
    static quint8 nummer(const Klassenbeschreibung *klasse);

    // The descriptor of a model class, chosen by the pointer's type.
    static const Klassenbeschreibung &von(const daten::Vermessungspraktikum *) { return PRAKTIKUM; }
    static const Klassenbeschreibung &von(const daten::Karte *) { return KARTE; }
    static const Klassenbeschreibung &von(const daten::Vermessungspunkt *) { return VERMESSUNGSPUNKT; }
    static const Klassenbeschreibung &von(const daten::Laengenmessung *) { return LAENGENMESSUNG; }
    static const Klassenbeschreibung &von(const daten::Winkelmessung *) { return WINKELMESSUNG; }
    static const Klassenbeschreibung &von(const daten::KoordinierungsLinie *) { return KOORDINIERUNGSLINIE; }
    static const Klassenbeschreibung &von(const daten::KoordinierungsAngabe *) { return KOORDINIERUNGSANGABE; }
    static const Klassenbeschreibung &von(const daten::Gruppe *) { return GRUPPE; }
    static const Klassenbeschreibung &von(const daten::Schueler *) { return SCHUELER; }
    static const Klassenbeschreibung &von(const daten::Messgeraet *) { return MESSGERAET; }
};

} // namespace gemarkor
