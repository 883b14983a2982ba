# Speed of the program shell: start-up to the first window (well under 0.2 s) and
# loading and drawing a 1,000-point exercise (a load under 0.1 s).
kardolin_benchmark(programm_benchmark LIBS kardolin_shell
  SOURCES ProgrammBenchmark.cpp BenchmarkMitAnwendung.cpp KartenUebung.h KartenUebung.cpp)
