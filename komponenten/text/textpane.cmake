# The text pane with input help and the text field factory, and what they share:
# the formula highlighter and the notice of text changes.
kardolin_quellen(kardolin_bausteine
  Textaenderungen.h Textaenderungen.cpp FormelHighlighter.h FormelHighlighter.cpp VTextPane.h VTextPane.cpp
  TextFeldErzeuger.h TextFeldErzeuger.cpp)
