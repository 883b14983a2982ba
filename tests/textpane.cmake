# Tests of the text pane with input help and of the formula highlighter.
kardolin_test(textpane_test GUI LIBS kardolin_kit SOURCES komponenten/text/VTextPaneTest.cpp)
