# The widget side of the input checkers' key filters.
kardolin_quellen(kardolin_dienste EingabeBlocker.h EingabeBlocker.cpp)
