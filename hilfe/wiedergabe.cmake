# Playing a WAV file on a thread of its own through Qt Multimedia.
kardolin_quellen(kardolin_dienste WavePlayer.h WavePlayer.cpp)
if(TARGET kardolin_dienste)
  target_link_libraries(kardolin_dienste PUBLIC Qt6::Multimedia)
endif()
