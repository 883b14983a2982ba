# The kit's plain-text field with its own background layers and marks.
kardolin_quellen(kardolin_kit HTMLTextFeld.h HTMLTextFeld.cpp Hervorhebungsmaler.h)
