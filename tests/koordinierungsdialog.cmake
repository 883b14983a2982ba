# Tests of the measuring-line dialog.
kardolin_test(koordinierungsdialog_test GUI LIBS kardolin_shell kardolin_test_dialoge
  SOURCES gemarkor/DialogKoordinierungslinieTest.cpp)
