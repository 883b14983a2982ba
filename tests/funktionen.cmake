# Image and window helpers.
kardolin_test(kardolin_funktionen_test GUI LIBS kardolin_dienste
  SOURCES hilfsklassen/FunktionenTest.cpp)
