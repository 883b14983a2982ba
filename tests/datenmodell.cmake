# Tests of the exercise's data model.
kardolin_test(datenmodell_test KERN LIBS kardolin_kern SOURCES gemarkor/daten/DatenmodellTest.cpp)
