# Map files: the object-stream writer and reader of an exercise.
kardolin_quellen(kardolin_kern
  Objektstrom.h KartenformatFehler.h ModifiziertesUtf8.h ModifiziertesUtf8.cpp
  Klassenbeschreibung.h Kartenklassen.h Kartenklassen.cpp
  Objektstromschreiber.h Objektstromschreiber.cpp Objektstromleser.h Objektstromleser.cpp
  Textvorrat.h Textvorrat.cpp Kartenschreiber.h Kartenschreiber.cpp
  Kartenleser.h Kartenleser.cpp Kartenformat.h Kartenformat.cpp)
