# An error message with a help identifier, and reading WAV files for the player.
kardolin_quellen(kardolin_kern VError.h WavDatei.h WavDatei.cpp Stereoseite.h Stereoseite.cpp)
