# Tests of the table model base and its Qt item model.
kardolin_test(tabellenmodell_test GUI LIBS kardolin_kit kardolin_test_dialoge
  SOURCES komponenten/tabelle/TabellenModellTest.cpp)
