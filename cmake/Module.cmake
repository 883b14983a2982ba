# Helpers that let every module folder list its own sources.
#
# A module folder holds one or more fragments `*.cmake`; each fragment adds the
# files of one topic to one of the libraries with kardolin_quellen(). Fragments
# of libraries that are not built (KARDOLIN_NUR_KERN) are skipped.

set(KARDOLIN_BIBLIOTHEKEN "" CACHE INTERNAL "")

function(kardolin_bibliothek name)
  add_library(${name} STATIC)
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set(KARDOLIN_BIBLIOTHEKEN ${KARDOLIN_BIBLIOTHEKEN} ${name} CACHE INTERNAL "")
endfunction()

# kardolin_quellen(<library> <files...>): paths relative to the calling fragment.
function(kardolin_quellen bibliothek)
  if(NOT TARGET ${bibliothek})
    return()
  endif()
  set(dateien "")
  foreach(datei ${ARGN})
    list(APPEND dateien ${CMAKE_CURRENT_LIST_DIR}/${datei})
  endforeach()
  target_sources(${bibliothek} PRIVATE ${dateien})
endfunction()

macro(kardolin_modul ordner)
  file(GLOB _fragmente CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ordner}/*.cmake)
  list(SORT _fragmente)
  foreach(_fragment ${_fragmente})
    include(${_fragment})
  endforeach()
endmacro()

# A library that no fragment has filled yet still has to build.
function(kardolin_bibliotheken_abschliessen)
  foreach(name ${KARDOLIN_BIBLIOTHEKEN})
    get_target_property(quellen ${name} SOURCES)
    if(NOT quellen)
      set(leer ${PROJECT_BINARY_DIR}/${name}_leer.cpp)
      file(WRITE ${leer} "// ${name} has no sources yet.\n")
      target_sources(${name} PRIVATE ${leer})
    endif()
  endforeach()
endfunction()
