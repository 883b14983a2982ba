# The table models of the views and their undoable edits.
kardolin_quellen(kardolin_tabellen
  Listenschluessel.h Anzeigeregister.h Anzeigeregister.cpp Anzeigeanmeldung.h
  Zeilenquelle.h Zellwert.h Zellwert.cpp Feld.h Spalte.h
  Zeilenaktion.h ZeileLoeschen.h ZeileEinfuegen.h FeldAendern.h ZeilenTauschen.h ZeileVersetzen.h
  Listenmodell.h
  TabellenModellPunkte.h TabellenModellPunkte.cpp
  TabellenModellWinkel.h TabellenModellWinkel.cpp
  TabellenModellLaengen.h TabellenModellLaengen.cpp
  TabellenModellKoordinierungsLinien.h TabellenModellKoordinierungsLinien.cpp
  TabellenModellKoordinierungsAngabenEinerLinie.h TabellenModellKoordinierungsAngabenEinerLinie.cpp
  TabellenModellFehler.h TabellenModellFehler.cpp
  TableModelAngaben.h TableModelAngaben.cpp)
