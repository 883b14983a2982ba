# Counting multiple clicks, and reporting them for a widget.
kardolin_test(klicks_test GUI LIBS kardolin_bausteine
  SOURCES hilfsklassen/KlickzaehlerTest.cpp komponenten/KlickfilterTest.cpp)
