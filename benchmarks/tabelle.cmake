# Speed of the editable table with several hundred rows: a change notice and
# scrolling must each stay well under 100 ms.
kardolin_benchmark(tabelle_benchmark LIBS kardolin_kit Qt6::Test SOURCES TabelleBenchmark.cpp BenchmarkMitAnwendung.cpp)
