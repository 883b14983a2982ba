# The undoable edit of a text buffer (no widgets).
kardolin_quellen(kardolin_kern TextAktion.h TextAktion.cpp)
