# The live exercise, the current file name and the look-up of points by name.
kardolin_quellen(kardolin_kern
  Gemarkordaten.h Gemarkordaten.cpp Daten.h Daten.cpp TitelAnzeige.h
  PunktVerzeichnis.h PunktVerzeichnis.cpp NamensNummern.h NamensNummern.cpp Angabe.h Angabe.cpp)
