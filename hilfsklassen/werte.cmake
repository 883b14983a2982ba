# Small value helpers: numeral texts, a list of texts with a one-text form, a
# whole-number holder and a text holder with undoable changes.
kardolin_quellen(kardolin_kern
  ZifferSysteme.h ZifferSysteme.cpp StringArray.h StringArray.cpp IntegerReference.h
  TextBuffer.h TextBuffer.cpp)
