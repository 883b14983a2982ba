# The table model base: the hooks of the editable table and the Qt item model they form.
kardolin_quellen(kardolin_kit TabellenModell.h TabellenModell.cpp)
