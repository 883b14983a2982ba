# The information dialog of the "Info" menu entry.
kardolin_test(programminfo_test GUI LIBS kardolin_shell SOURCES gemarkor/ProgramminfoTest.cpp)
