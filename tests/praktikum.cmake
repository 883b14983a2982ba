# Tests of the live exercise and the current file name.
kardolin_test(praktikum_test KERN LIBS kardolin_kern SOURCES gemarkor/PraktikumTest.cpp)
