# Playing a WAV file on a thread of its own through Qt Multimedia.
kardolin_quellen(kardolin_bausteine WavePlayer.h WavePlayer.cpp)
