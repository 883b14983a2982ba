# The scale drawing: its geometry, view, widget and printing.
kardolin_test(ganzezahl_test KERN LIBS kardolin_kern SOURCES hilfsklassen/GanzeZahlTest.cpp)
kardolin_test(zeichnung_geometrie_test GUI LIBS kardolin_shell
  SOURCES gemarkor/PolygonGeometrieTest.cpp)
kardolin_test(polygonzeichnung_test GUI LIBS kardolin_shell kardolin_test_dialoge kardolin_test_pdf
  SOURCES gemarkor/PolygonZeichnungTest.cpp gemarkor/ZeichnungImHauptfensterTest.cpp)
