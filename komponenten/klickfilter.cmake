# Presses and clicks of a widget reported with their click count.
kardolin_quellen(kardolin_bausteine Klickfilter.h Klickfilter.cpp)
