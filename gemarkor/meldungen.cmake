# Messages to the user and the error log file; the commands of the user, run
# so that a failure is told instead of leaving the slot.
kardolin_quellen(kardolin_kern Meldungen.h Meldungen.cpp Befehl.h Befehl.cpp)
