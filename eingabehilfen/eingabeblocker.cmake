# The widget side of the input checkers' key filters, which only the text pane installs.
kardolin_quellen(kardolin_bausteine EingabeBlocker.h EingabeBlocker.cpp)
