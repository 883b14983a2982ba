# Tests of the collapsible section.
kardolin_test(ausklappbarerbereich_test GUI LIBS kardolin_bausteine SOURCES komponenten/AusklappbarerBereichTest.cpp)
