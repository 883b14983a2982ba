# Input checkers: text of a cell or field -> value of one kind, and their key filters.
kardolin_quellen(kardolin_kern EingabePruefer.h Tastenfilter.h Tastenfilter.cpp)
