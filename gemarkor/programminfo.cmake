# The information dialog of the "Info" menu entry.
kardolin_quellen(kardolin_shell Programminfo.h Programminfo.cpp)
