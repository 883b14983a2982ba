# Tests of the traverse.
kardolin_test(traverse_test KERN LIBS kardolin_kern SOURCES gemarkor/TraverseTest.cpp)
kardolin_test(traverse_hauptfenster_test GUI LIBS kardolin_shell kardolin_test_dialoge
  SOURCES gemarkor/TraverseImHauptfensterTest.cpp)
