# Image and window helpers and the picture-backed icon they work on.
kardolin_quellen(kardolin_dienste BildIcon.h BildIcon.cpp Funktionen.h Funktionen.cpp)
