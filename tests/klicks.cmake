# Counting multiple clicks, and reporting them for a widget.
kardolin_test(klicks_test GUI LIBS kardolin_bausteine kardolin_test_dialoge
  SOURCES hilfsklassen/KlickzaehlerTest.cpp komponenten/KlickfilterTest.cpp)
