# The percentage pie that table cells and text panes draw.
kardolin_quellen(kardolin_kit Prozentdiagramm.h Prozentdiagramm.cpp)
