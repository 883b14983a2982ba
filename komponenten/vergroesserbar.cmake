# The resizable component and its frame with handles.
kardolin_quellen(kardolin_bausteine
  VergroesserbarerRahmen.h VergroesserbarerRahmen.cpp VergroesserbareKomponente.h VergroesserbareKomponente.cpp)
