# Map files: the dump tool vtqdump and the tests of the map-file reader and writer.
add_library(kardolin_test_kartenauszug STATIC werkzeuge/Kartenauszug.h werkzeuge/Kartenauszug.cpp)
target_link_libraries(kardolin_test_kartenauszug PUBLIC kardolin_kern)
target_include_directories(kardolin_test_kartenauszug PUBLIC ${CMAKE_CURRENT_LIST_DIR}/werkzeuge)

add_executable(vtqdump werkzeuge/vtqdump.cpp)
target_link_libraries(vtqdump PRIVATE kardolin_test_kartenauszug)

kardolin_test(karten_vorlagen_test KERN LIBS kardolin_kern SOURCES gemarkor/KartenVorlagenTest.cpp)
target_compile_definitions(karten_vorlagen_test PRIVATE VTQDUMP="$<TARGET_FILE:vtqdump>")
add_dependencies(karten_vorlagen_test vtqdump)
kardolin_test(kartenformat_test KERN LIBS kardolin_kern kardolin_test_kartenauszug
  SOURCES gemarkor/KartenformatTest.cpp gemarkor/ModifiziertesUtf8Test.cpp
  gemarkor/TextvorratTest.cpp gemarkor/daten/LokaleZoneTest.cpp)
