# Input helps that a table cell may offer, and how the kit shows them.
kardolin_quellen(kardolin_kit
  EingabeHilfe.h EingabeHilfeText.h EingabeHilfeText.cpp EingabeHilfeFenster.h EingabeHilfeFenster.cpp)
# The formula help, and the listener that offers a help on any text field.
kardolin_quellen(kardolin_bausteine
  EingabeHilfeLatexFormel.h EingabeHilfeLatexFormel.cpp EingabeHilfeListener.h EingabeHilfeListener.cpp)
