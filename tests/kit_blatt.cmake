# The A4 sheet of the kit, its printing and the page-printing job.
if(NOT KARDOLIN_NUR_KERN)
  add_library(kardolin_test_pdf STATIC support/PdfSeiten.h support/PdfSeiten.cpp)
  target_link_libraries(kardolin_test_pdf PUBLIC Qt6::Gui)
  target_include_directories(kardolin_test_pdf PUBLIC ${CMAKE_CURRENT_LIST_DIR})
endif()
kardolin_test(dinblatt_test GUI LIBS kardolin_kit kardolin_test_pdf
  SOURCES komponenten/DinBlattTest.cpp komponenten/SeitendruckTest.cpp)
