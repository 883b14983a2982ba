# Tests of the resizable component and its frame.
kardolin_test(vergroesserbar_test GUI LIBS kardolin_kit kardolin_test_pdf SOURCES komponenten/VergroesserbarTest.cpp)
