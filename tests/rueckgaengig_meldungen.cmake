# Undo history, user messages, error log, time stamps and the dialog seam.
kardolin_test(kardolin_dialoge_test KERN LIBS kardolin_kern kardolin_test_dialoge
  SOURCES gemarkor/DialogeTest.cpp)
