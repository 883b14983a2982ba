# Input checkers: text of a cell or field -> value of one kind, and their key filters.
kardolin_quellen(kardolin_kern
  EingabePruefer.h Tastenfilter.h Tastenfilter.cpp Ziffern.h Ziffern.cpp
  EingabePrueferInt.h EingabePrueferInt.cpp EingabePrueferFloat.h EingabePrueferFloat.cpp
  EingabePrueferDatum.h EingabePrueferDatum.cpp EingabePrueferUhrzeit.h EingabePrueferUhrzeit.cpp
  FloatAlsDouble.h FloatAlsDouble.cpp)
