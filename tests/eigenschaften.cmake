# Tests of the property view.
kardolin_test(eigenschaften_test GUI LIBS kardolin_bausteine SOURCES komponenten/EigenschaftenDarstellungTest.cpp)
