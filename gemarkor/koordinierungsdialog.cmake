# The modal dialog in which the offset readings of one measuring line are edited.
kardolin_quellen(kardolin_shell DialogKoordinierungslinie.h DialogKoordinierungslinie.cpp)
