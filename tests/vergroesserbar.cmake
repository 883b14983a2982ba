# Tests of the resizable component and its frame.
kardolin_test(vergroesserbar_test GUI LIBS kardolin_bausteine SOURCES komponenten/VergroesserbarTest.cpp)
