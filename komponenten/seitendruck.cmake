# Printing pages: the page painter interface and the job that drives a printer with it.
kardolin_quellen(kardolin_kit Seitenmaler.h Seitendrucker.h Seitendrucker.cpp)
