# Tests of the program entry, the main window, the main menu and the map file commands.
kardolin_test(programm_test GUI LIBS kardolin_shell kardolin_test_dialoge
  SOURCES gemarkor/StartTest.cpp gemarkor/HauptfensterTest.cpp gemarkor/HauptMenuTest.cpp
          gemarkor/SpeichernLadenTest.cpp gemarkor/BedienungTest.cpp)
if(TARGET programm_test)
  # The command-line test starts the real program.
  add_dependencies(programm_test gemarkor)
  target_compile_definitions(programm_test PRIVATE KARDOLIN_PROGRAMM="$<TARGET_FILE:gemarkor>")
endif()

# The program's application object replaces the test entry's, so this test has
# an entry of its own.
if(NOT KARDOLIN_NUR_KERN)
  add_executable(anwendung_test gemarkor/AnwendungTest.cpp)
  target_link_libraries(anwendung_test PRIVATE kardolin_shell GTest::gtest)
  gtest_discover_tests(anwendung_test
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8"
    DISCOVERY_TIMEOUT 60)
endif()
