# The scale drawing of the polygon: view, geometry, primitives.
kardolin_quellen(kardolin_shell
  ZeichnungsAnsicht.h ZeichnungsAnsicht.cpp Zeichenelement.h Zeichenelement.cpp
  PolygonGeometrie.h PolygonGeometrie.cpp)
kardolin_quellen(kardolin_shell
  Zeichenflaeche.h Zeichenflaeche.cpp PolygonZeichnung.h PolygonZeichnung.cpp)
