# The data model of an exercise.
kardolin_quellen(kardolin_kern
  Datum.h Datum.cpp LokaleZone.h LokaleZone.cpp Text.h Liste.h Punkt.h Punkt.cpp
  Vermessungspunkt.h Messgeraet.h Schueler.h Gruppe.h Messangabe.h
  Laengenmessung.h Laengenmessung.cpp Winkelmessung.h Winkelmessung.cpp
  KoordinierungsAngabe.h KoordinierungsLinie.h KoordinierungsLinie.cpp
  Karte.h Vermessungspraktikum.h Modellklassen.h)
