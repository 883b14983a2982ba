# The look: borders, the native look and its failure message, program settings.
kardolin_test(kardolin_look_test GUI LIBS kardolin_dienste kardolin_test_dialoge
  SOURCES lokalisationsschicht/StyleTest.cpp)
