# The spell checker: word lists, index, look-up, text splitting, re-marking and the underline.
kardolin_quellen(kardolin_kit
  Woerterbuch.h Woerterbuch.cpp WoerterbuchIndex.h WoerterbuchIndex.cpp
  Trennerlauf.h Trennerlauf.cpp Wort.h Wort.cpp Satz.h Satz.cpp
  DokumentAusWoertern.h DokumentAusWoertern.cpp
  KorrekturReaktion.h KorrekturReaktion.cpp
  FalschesWortUnterstreicher.h FalschesWortUnterstreicher.cpp)
