// The classes of the data model, declared for headers that only name them.
#pragma once

namespace gemarkor::daten {
class Vermessungspraktikum;
class Karte;
class Vermessungspunkt;
class Messangabe;
class Laengenmessung;
class Winkelmessung;
class KoordinierungsLinie;
class KoordinierungsAngabe;
struct Gruppe;
struct Schueler;
struct Messgeraet;
} // namespace gemarkor::daten
