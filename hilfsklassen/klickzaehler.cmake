# Counting the clicks of multiple clicks with the platform's interval and distance.
kardolin_quellen(kardolin_dienste Klickzaehler.h Klickzaehler.cpp)
