# Tests of the view models and their undoable edits.
kardolin_test(tabellenmodelle_test GUI LIBS kardolin_tabellen kardolin_test_dialoge
  SOURCES gemarkor/tabellen/ZeilenArten.h gemarkor/tabellen/ZeilenArten.cpp
          gemarkor/tabellen/SpaltenTest.cpp gemarkor/tabellen/ZeilenaktionenTest.cpp
          gemarkor/tabellen/TabellenModellPunkteTest.cpp
          gemarkor/tabellen/TabellenModellWinkelTest.cpp
          gemarkor/tabellen/TabellenModellKoordinierungenTest.cpp
          gemarkor/tabellen/TabellenModellFehlerTest.cpp gemarkor/tabellen/TableModelAngabenTest.cpp)
