# The real Qt dialogs behind the dialog seam.
kardolin_quellen(kardolin_dienste QtDialoge.h QtDialoge.cpp)
if(TARGET kardolin_dienste)
  target_link_libraries(kardolin_dienste PUBLIC Qt6::PrintSupport)
endif()
