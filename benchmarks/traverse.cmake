# Speed of the traverse: 10,000 points must stay under 20 ms and grow linearly.
kardolin_benchmark(traverse_benchmark LIBS kardolin_kern SOURCES TraverseBenchmark.cpp)
