# Tests of the multi-line and the editable table, and of table printing.
kardolin_test(tabellenansicht_test GUI LIBS kardolin_kit kardolin_test_dialoge kardolin_test_pdf
  SOURCES komponenten/tabelle/Malprotokoll.h komponenten/tabelle/Malprotokoll.cpp
          komponenten/tabelle/ProtokollModell.h
          komponenten/tabelle/MehrzeiligeTabelleTest.cpp komponenten/tabelle/VeraenderbareTabelleTest.cpp
          komponenten/tabelle/TablePrintableTest.cpp)
