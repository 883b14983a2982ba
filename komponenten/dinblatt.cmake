# The A4 sheet, the formatted sheet around it and the printing of a sheet.
kardolin_quellen(kardolin_kit
  DinBlatt.h DinBlatt.cpp FormatiertesBlatt.h FormatiertesBlatt.cpp
  DinBlattPrintable.h DinBlattPrintable.cpp Hintergrund.h Hintergrund.cpp
  Beschriftung.h Beschriftung.cpp)
