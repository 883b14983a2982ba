# Number texts: short and long decimal texts and the plain text of a double.
kardolin_quellen(kardolin_kern
  Format.h Format.cpp DezimalMuster.h DezimalMuster.cpp Zahlzeichen.h Zahlzeichen.cpp)
