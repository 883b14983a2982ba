# Map files: read and write speed, and the memory that reading takes (counted
# by replacing malloc and free, in a program of its own so that the counting
# does not slow the timed runs).
kardolin_benchmark(karten_benchmark LIBS kardolin_kern SOURCES KartenBenchmark.cpp KartenUebung.h KartenUebung.cpp)
kardolin_benchmark(karten_speicher_benchmark LIBS kardolin_kern
  SOURCES KartenSpeicherBenchmark.cpp KartenUebung.h KartenUebung.cpp Speicherzaehler.h Speicherzaehler.cpp)
