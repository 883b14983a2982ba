# Tests of the program entry, the main window, the main menu and the map file commands.
kardolin_test(programm_test GUI LIBS kardolin_shell kardolin_test_dialoge kardolin_test_pdf kardolin_test_kartenauszug
  SOURCES gemarkor/StartTest.cpp gemarkor/HauptfensterTest.cpp gemarkor/HauptMenuTest.cpp
          gemarkor/SpeichernLadenTest.cpp gemarkor/BedienungTest.cpp)
if(TARGET programm_test)
  # The command-line test starts the real program.
  add_dependencies(programm_test gemarkor)
  target_compile_definitions(programm_test PRIVATE KARDOLIN_PROGRAMM="$<TARGET_FILE:gemarkor>")
endif()

# The program's application object replaces the test entry's, so this test has
# an entry of its own.
kardolin_test(anwendung_test ANWENDUNG LIBS kardolin_shell SOURCES gemarkor/AnwendungTest.cpp)
