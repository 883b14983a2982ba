# Kit events and the text buffer with the real main window and its menu.
kardolin_test(kardolin_aktionen_test GUI LIBS kardolin_shell kardolin_bausteine kardolin_test_dialoge
  SOURCES aktionen/EreignisTest.cpp)
