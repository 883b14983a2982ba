# The program entry, the main window with its menu, and the map file commands.
kardolin_quellen(kardolin_shell
  Anwendung.h Anwendung.cpp Gemarkor.h Gemarkor.cpp HauptfensterTitel.h HauptfensterTitel.cpp
  Hauptfenster.h Hauptfenster.cpp HauptfensterHinweis.h HauptfensterHinweis.cpp
  HauptMenu.h HauptMenu.cpp MenuMnemonik.h MenuMnemonik.cpp
  SpeichernLaden.h SpeichernLaden.cpp)
