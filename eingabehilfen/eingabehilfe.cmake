# Input helps that a text field or a table cell may offer (interfaces).
kardolin_quellen(kardolin_kit EingabeHilfe.h EingabeHilfeText.h)
