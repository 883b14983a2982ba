# Tests of the region panels, dialogs and hint panel.
kardolin_test(regionen_test GUI LIBS kardolin_kit SOURCES komponenten/RegionenTest.cpp komponenten/HinweisfeldTest.cpp)
