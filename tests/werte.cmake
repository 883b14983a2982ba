# Small value helpers: numeral texts, the list of texts, the text buffer with
# its undoable edit, the plain value holders, the reading of WAV files and of
# files from outside.
kardolin_test(kardolin_werte_test KERN LIBS kardolin_kern kardolin_test_dialoge
  SOURCES hilfsklassen/ZifferSystemeTest.cpp hilfsklassen/StringArrayTest.cpp
          hilfsklassen/TextBufferTest.cpp hilfsklassen/KleineWerteTest.cpp hilfe/WavDateiTest.cpp
          hilfsklassen/EingabedateiTest.cpp)
# The WAV player, without a sound card.
kardolin_test(kardolin_wiedergabe_test GUI LIBS kardolin_bausteine SOURCES hilfe/WavePlayerTest.cpp)
