# Tests of the traverse.
kardolin_test(traverse_test KERN LIBS kardolin_kern SOURCES gemarkor/TraverseTest.cpp)
