# Tests of the kit's buttons, tool bar and overflow button.
kardolin_test(werkzeugleiste_test GUI LIBS kardolin_kit SOURCES komponenten/WerkzeugleisteTest.cpp)
