# The kit's plain-text field with its own background layers and marks, and its format menu.
kardolin_quellen(kardolin_kit HTMLTextFeld.h HTMLTextFeld.cpp Hervorhebungsmaler.h Formatmenue.h Formatmenue.cpp)
