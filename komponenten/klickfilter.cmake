# Presses and clicks of a widget reported with their click count.
kardolin_quellen(kardolin_kit Klickfilter.h Klickfilter.cpp)
