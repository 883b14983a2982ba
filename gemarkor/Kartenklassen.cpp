// The class descriptors that a map file may hold, and the lookup by name.
#include "gemarkor/Kartenklassen.h"

#include "gemarkor/daten/Gruppe.h"
#include "gemarkor/daten/Karte.h"
#include "gemarkor/daten/KoordinierungsAngabe.h"
#include "gemarkor/daten/KoordinierungsLinie.h"
#include "gemarkor/daten/Laengenmessung.h"
#include "gemarkor/daten/Messangabe.h"
#include "gemarkor/daten/Messgeraet.h"
#include "gemarkor/daten/Schueler.h"
#include "gemarkor/daten/Vermessungspraktikum.h"
#include "gemarkor/daten/Vermessungspunkt.h"
#include "gemarkor/daten/Winkelmessung.h"

#include <algorithm>

namespace gemarkor {

namespace {

// Describes as constant tables the classes of a Java object stream that a map file may hold:
// stream name, class version, flags, own fields and, where there is one, the base class. The
// descriptors point to each other by address, and NUMMERIERT gives each a small number. finde
// leads from a name in the stream to its descriptor, nummer from a descriptor to its number.
// Names, versions, field types and field order are part of the file format, so a change here
// changes which files fit.
constexpr quint8 FELDWEISE = Klassenbeschreibung::SERIALISIERBAR;
// In the Java stream format, a class with a write method of its own can add data after its fields,
// closed by an end mark; a reader has to expect that part.
constexpr quint8 EIGENE = Klassenbeschreibung::SERIALISIERBAR | Klassenbeschreibung::EIGENE_SCHREIBMETHODE;

// Field types are written with slashes and a closing semicolon, class names with dots: the list is
// "Ljava/util/Vector;" as a field type but "java.util.Vector" as the name in LISTE.
constexpr const char *TEXT_SIGNATUR = "Ljava/lang/String;";
constexpr const char *LISTEN_SIGNATUR = "Ljava/util/Vector;";
constexpr const char *DATUMS_SIGNATUR = "Lorg/joda/time/DateTime;";

} // namespace

using namespace daten;

// Field values in the stream carry no names and follow the descriptor's order: primitive fields
// first, then references, each group sorted by name. Since an object stream writes a repeated
// object only as a back reference, a map that is both active and in `karten` has its full record
// at `aktiveKarte`.
const Klassenbeschreibung Kartenklassen::PRAKTIKUM{
    "gemarkor.daten.Vermessungspraktikum", Vermessungspraktikum::KLASSENVERSION, FELDWEISE,
    {{'L', "aktiveKarte", "Lgemarkor/daten/Karte;"}, {'L', "gruppen", LISTEN_SIGNATUR}, {'L', "karten", LISTEN_SIGNATUR}}};

// The four lists have the same signature, so the descriptor does not tell which element class
// belongs in which list.
const Klassenbeschreibung Kartenklassen::KARTE{"gemarkor.daten.Karte", Karte::KLASSENVERSION, FELDWEISE,
                                               {{'L', "koordinierungen", LISTEN_SIGNATUR},
                                                {'L', "laengen", LISTEN_SIGNATUR},
                                                {'L', "name", TEXT_SIGNATUR},
                                                {'L', "punkte", LISTEN_SIGNATUR},
                                                {'L', "winkel", LISTEN_SIGNATUR}}};

// A primitive field needs only its type letter; reference and array fields also name their class.
const Klassenbeschreibung Kartenklassen::VERMESSUNGSPUNKT{
    "gemarkor.daten.Vermessungspunkt", Vermessungspunkt::KLASSENVERSION, FELDWEISE,
    {{'Z', "hauptpolygon"}, {'L', "beschreibung", TEXT_SIGNATUR}, {'L', "name", TEXT_SIGNATUR}}};

// Base of the two kinds of measurement. In the stream the base's values come before those of the
// derived class: a Laengenmessung has these seven fields first, then `laenge` and `endpunkt`.
const Klassenbeschreibung Kartenklassen::MESSANGABE{"gemarkor.daten.Messangabe", Messangabe::KLASSENVERSION,
                                                    FELDWEISE,
                                                    {{'F', "gewichtung"},
                                                     {'I', "kontrollstatus"},
                                                     {'L', "bemerkung", TEXT_SIGNATUR},
                                                     {'L', "datum", DATUMS_SIGNATUR},
                                                     {'L', "gruppe", TEXT_SIGNATUR},
                                                     {'L', "messgeraete", LISTEN_SIGNATUR},
                                                     {'L', "standpunkt", TEXT_SIGNATUR}}};

const Klassenbeschreibung Kartenklassen::LAENGENMESSUNG{"gemarkor.daten.Laengenmessung",
                                                        Laengenmessung::KLASSENVERSION,
                                                        FELDWEISE,
                                                        {{'D', "laenge"}, {'L', "endpunkt", TEXT_SIGNATUR}},
                                                        &MESSANGABE};

// Only `von` and `bis` are listed as points here; the station of the angle is `standpunkt` in
// MESSANGABE.
const Klassenbeschreibung Kartenklassen::WINKELMESSUNG{
    "gemarkor.daten.Winkelmessung",
    Winkelmessung::KLASSENVERSION,
    FELDWEISE,
    {{'I', "grad"}, {'I', "minuten"}, {'I', "sekunden"}, {'L', "bis", TEXT_SIGNATUR}, {'L', "von", TEXT_SIGNATUR}},
    &MESSANGABE};

// Has no base descriptor, so its `gruppe` is a field of its own and not the one of MESSANGABE.
const Klassenbeschreibung Kartenklassen::KOORDINIERUNGSLINIE{"gemarkor.daten.KoordinierungsLinie",
                                                             KoordinierungsLinie::KLASSENVERSION,
                                                             FELDWEISE,
                                                             {{'I', "typ"},
                                                              {'L', "beschriftung", TEXT_SIGNATUR},
                                                              {'L', "bezeichnung", TEXT_SIGNATUR},
                                                              {'L', "endpunkt", TEXT_SIGNATUR},
                                                              {'L', "gruppe", TEXT_SIGNATUR},
                                                              {'L', "punkte", LISTEN_SIGNATUR},
                                                              {'L', "startpunkt", TEXT_SIGNATUR}}};

const Klassenbeschreibung Kartenklassen::KOORDINIERUNGSANGABE{
    "gemarkor.daten.KoordinierungsAngabe", KoordinierungsAngabe::KLASSENVERSION, FELDWEISE,
    {{'D', "x"}, {'D', "y"}, {'L', "endpunkt", TEXT_SIGNATUR}, {'L', "startpunkt", TEXT_SIGNATUR}}};

// The `gruppe` fields of measurements and lines are texts, not references to an object of this
// class.
const Klassenbeschreibung Kartenklassen::GRUPPE{"gemarkor.daten.Gruppe", Gruppe::KLASSENVERSION, FELDWEISE,
                                                {{'L', "schueler", LISTEN_SIGNATUR}}};

const Klassenbeschreibung Kartenklassen::SCHUELER{"gemarkor.daten.Schueler", Schueler::KLASSENVERSION, FELDWEISE,
                                                  {{'L', "nachname", TEXT_SIGNATUR}, {'L', "vorname", TEXT_SIGNATUR}}};

const Klassenbeschreibung Kartenklassen::MESSGERAET{"gemarkor.daten.Messgeraet", Messgeraet::KLASSENVERSION,
                                                    FELDWEISE, {{'I', "typ"}, {'L', "bezeichnung", TEXT_SIGNATUR}}};

// The array can be longer than the list: a Java Vector of default capacity 10 with three elements
// has an `elementCount` of 3 and seven empty slots in `elementData`.
const Klassenbeschreibung Kartenklassen::LISTE{
    "java.util.Vector", -2767605614048989439LL, EIGENE,
    {{'I', "capacityIncrement"}, {'I', "elementCount"}, {'[', "elementData", "[Ljava/lang/Object;"}}};

// An array class keeps the dots inside its bracketed name, while the field type of `elementData`
// has slashes; the two spellings must not be unified. It has no fields, as its content is a length
// and the elements.
const Klassenbeschreibung Kartenklassen::ELEMENTFELD{"[Ljava.lang.Object;", -8012369246846506644LL, FELDWEISE, {}};

// Shows the order rule: `iMillis` precedes `iChronology` because it is primitive, although the
// names alone would sort the other way.
const Klassenbeschreibung Kartenklassen::DATUMSBASIS{
    "org.joda.time.base.BaseDateTime", -6728882245981LL, FELDWEISE,
    {{'J', "iMillis"}, {'L', "iChronology", "Lorg/joda/time/Chronology;"}}};

// Adds no fields to its base; the time and the chronology are both stored in DATUMSBASIS.
const Klassenbeschreibung Kartenklassen::DATUM{"org.joda.time.DateTime", -5171125899451703815LL, FELDWEISE, {},
                                               &DATUMSBASIS};

// The stored object is of this class, not of the type that `iChronology` declares. Like ZONE it
// has no fields, so its content lies wholly in what its write method adds.
const Klassenbeschreibung Kartenklassen::CHRONOLOGIE{"org.joda.time.chrono.ISOChronology$Stub",
                                                     -6212696554273812441LL, EIGENE, {}};

const Klassenbeschreibung Kartenklassen::ZONE{"org.joda.time.DateTimeZone$Stub", -6471952376487863581LL, EIGENE,
                                              {}};

// The position is the number, from 1 for PRAKTIKUM to 17 for ZONE, with slot 0 kept for "no
// class". Moving an entry changes the results of nummer. A new class needs a larger array size
// too.
const std::array<const Klassenbeschreibung *, 18> Kartenklassen::NUMMERIERT{
    nullptr,    &PRAKTIKUM,   &KARTE, &VERMESSUNGSPUNKT, &MESSANGABE,  &LAENGENMESSUNG,
    &WINKELMESSUNG, &KOORDINIERUNGSLINIE, &KOORDINIERUNGSANGABE, &GRUPPE, &SCHUELER, &MESSGERAET,
    &LISTE,     &ELEMENTFELD, &DATUM, &DATUMSBASIS,      &CHRONOLOGIE, &ZONE};

// Compares the whole name exactly, including case; a name outside the table gives null.
const Klassenbeschreibung *Kartenklassen::finde(QByteArrayView name)
{
    // The null check passes over slot 0, which has no name to compare.
    for (const Klassenbeschreibung *klasse : NUMMERIERT)
        if (klasse && name == QByteArrayView(klasse->name))
            return klasse;
    return nullptr;
}

// Compares addresses, so a copy of a descriptor is not recognised. &KARTE gives 2, a null pointer
// matches slot 0 and gives 0, and a pointer outside the table gives 18, one past the last valid
// number.
quint8 Kartenklassen::nummer(const Klassenbeschreibung *klasse)
{
    return quint8(std::find(NUMMERIERT.begin(), NUMMERIERT.end(), klasse) - NUMMERIERT.begin());
}

} // namespace gemarkor
