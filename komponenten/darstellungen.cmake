# The base of the kit's simple layouts, which the tool bar's flow builds on too.
kardolin_quellen(kardolin_kit Listenlayout.h Listenlayout.cpp)
# Views for forms and dialogs: the vertical panel, the object view and the OK/cancel dialog.
kardolin_quellen(kardolin_bausteine
  VertikaleDarstellung.h VertikaleDarstellung.cpp
  ObjektDarstellung.h ObjektDarstellung.cpp OkAbbrechenDialog.h OkAbbrechenDialog.cpp)
# The property view, on the text pane with input help.
kardolin_quellen(kardolin_bausteine EigenschaftenDarstellung.h EigenschaftenDarstellung.cpp)
