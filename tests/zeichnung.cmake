# The scale drawing: its geometry, view, click counting, widget and printing.
kardolin_test(ganzezahl_test KERN LIBS kardolin_kern SOURCES hilfsklassen/GanzeZahlTest.cpp)
kardolin_test(zeichnung_geometrie_test GUI LIBS kardolin_shell
  SOURCES gemarkor/PolygonGeometrieTest.cpp gemarkor/KlickzaehlerTest.cpp)
