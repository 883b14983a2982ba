# Undo history, user messages, error log, time stamps and the dialog seam.
kardolin_test(kardolin_dialoge_test KERN LIBS kardolin_kern kardolin_test_dialoge
  SOURCES gemarkor/DialogeTest.cpp)
kardolin_test(kardolin_qtdialoge_test GUI LIBS kardolin_dienste
  SOURCES gemarkor/QtDialogeTest.cpp)
kardolin_test(kardolin_meldungen_test KERN LIBS kardolin_kern kardolin_test_dialoge
  SOURCES gemarkor/MeldungenTest.cpp lokalisationsschicht/TerminFormatTest.cpp)
kardolin_test(kardolin_rueckgaengig_test KERN LIBS kardolin_kern kardolin_test_dialoge
  SOURCES gemarkor/RueckgaengigTest.cpp)
