# Tests of the spell checker with small word lists of their own.
kardolin_test(rechtschreibung_test GUI LIBS kardolin_kit kardolin_test_dialoge
  SOURCES komponenten/text/WoerterbuchTest.cpp)
