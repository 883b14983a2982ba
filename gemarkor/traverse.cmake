# The traverse and the look-up of lengths by point names.
kardolin_quellen(kardolin_kern
  Mathematik.h Mathematik.cpp StreckenVerzeichnis.h StreckenVerzeichnis.cpp)
