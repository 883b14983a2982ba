# Input helps that a text field or a table cell may offer, and how the kit shows them.
kardolin_quellen(kardolin_kit
  EingabeHilfe.h EingabeHilfeText.h EingabeHilfeText.cpp
  EingabeHilfeLatexFormel.h EingabeHilfeLatexFormel.cpp EingabeHilfeFenster.h EingabeHilfeFenster.cpp
  EingabeHilfeListener.h EingabeHilfeListener.cpp)
