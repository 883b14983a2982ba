# The scripted dialog double that every test (core or widget) links to keep
# modal questions from blocking.
add_library(kardolin_test_dialoge STATIC support/SkriptDialoge.h support/SkriptDialoge.cpp)
target_link_libraries(kardolin_test_dialoge PUBLIC kardolin_kern)
target_include_directories(kardolin_test_dialoge PUBLIC ${CMAKE_CURRENT_LIST_DIR})
