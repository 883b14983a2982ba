# Input checkers: tables of accepted and rejected texts, key filters, messages.
kardolin_test(kardolin_eingabepruefer_test KERN LIBS kardolin_kern kardolin_test_dialoge
  SOURCES eingabehilfen/EingabePrueferTest.cpp)
kardolin_test(kardolin_eingabeblocker_test GUI LIBS kardolin_bausteine
  SOURCES eingabehilfen/EingabeBlockerTest.cpp)
