# Tests of the text pane with input help, the formula highlighter and the text field factory.
kardolin_test(textpane_test GUI LIBS kardolin_bausteine
  SOURCES komponenten/text/VTextPaneTest.cpp komponenten/text/TextFeldErzeugerTest.cpp)
