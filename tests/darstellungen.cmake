# Tests of the vertical panel, the object view and the OK/cancel dialog.
kardolin_test(darstellungen_test GUI LIBS kardolin_bausteine SOURCES komponenten/DarstellungenTest.cpp)
