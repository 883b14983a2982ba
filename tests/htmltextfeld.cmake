# Tests of the plain-text field.
kardolin_test(htmltextfeld_test GUI LIBS kardolin_kit SOURCES komponenten/text/HTMLTextFeldTest.cpp)
