# Tests of the collapsible section.
kardolin_test(ausklappbarerbereich_test GUI LIBS kardolin_kit SOURCES komponenten/AusklappbarerBereichTest.cpp)
