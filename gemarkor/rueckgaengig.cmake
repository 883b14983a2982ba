# The undo history, its list and the undoable edit base.
kardolin_quellen(kardolin_kern Aktion.h Aktion.cpp RueckgaengigAnzeige.h EreignisSchritte.h VeraenderungsAnzeige.h
  RueckgaengigListe.h RueckgaengigListe.cpp Rueckgaengig.h Rueckgaengig.cpp)
