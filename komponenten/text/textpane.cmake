# The text pane with input help, and what it shares with the text field factory:
# the formula highlighter and the notice of text changes.
kardolin_quellen(kardolin_kit
  Textaenderungen.h Textaenderungen.cpp FormelHighlighter.h FormelHighlighter.cpp VTextPane.h VTextPane.cpp)
