# The look: colours, fonts, sizes, borders, the native look; the program's settings while it runs.
kardolin_quellen(kardolin_dienste
  Rahmen.h Rahmen.cpp Style.h Style.cpp TabellenLook.h TabellenLook.cpp
  ProgrammEinstellungen.h ProgrammEinstellungen.cpp Groessen.h)
