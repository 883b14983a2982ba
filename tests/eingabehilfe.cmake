# Tests of the input helps and of how the kit shows them.
kardolin_test(eingabehilfe_test GUI LIBS kardolin_bausteine
  SOURCES eingabehilfen/EingabeHilfeTest.cpp eingabehilfen/EingabeHilfeListenerTest.cpp
          komponenten/tabelle/TabellenEingabeHilfeTest.cpp)
