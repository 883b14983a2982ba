# The multi-line and the editable table, their cell editor, and table printing.
kardolin_quellen(kardolin_kit
  Zellenfeld.h Zellenfeld.cpp MehrzeiligerZellenEditor.h MehrzeiligerZellenEditor.cpp
  MehrzeiligeTabelle.h MehrzeiligeTabelle.cpp VeraenderbareTabelle.h VeraenderbareTabelle.cpp
  Textmuster.h Textmuster.cpp TablePrintable.h TablePrintable.cpp TabellenDruck.h TabellenDruck.cpp)
