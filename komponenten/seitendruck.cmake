# Printing pages: the page painter interface and the job that drives a printer with it; widgets that paint themselves onto any painter.
kardolin_quellen(kardolin_kit Seitenmaler.h Seitendrucker.h Seitendrucker.cpp
  Selbstmaler.h Bildschirmschrift.h Bildschirmschrift.cpp)
