# Messages to the user and the error log file.
kardolin_quellen(kardolin_kern Meldungen.h Meldungen.cpp)
