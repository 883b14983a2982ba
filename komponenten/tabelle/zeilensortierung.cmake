# The order of the rows of a table that sorts them itself.
kardolin_quellen(kardolin_kit Zeilensortierung.h Zeilensortierung.cpp)
