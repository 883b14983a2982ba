# Tests of the number texts.
kardolin_test(format_test KERN LIBS kardolin_kern SOURCES lokalisationsschicht/FormatTest.cpp)
