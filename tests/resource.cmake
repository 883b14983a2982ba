# The icon registry: look-up order, silent empty icons, built-in sizes, window symbol.
kardolin_test(kardolin_resource_test GUI LIBS kardolin_dienste kardolin_test_dialoge
  SOURCES lokalisationsschicht/ResourceTest.cpp)
