# The time stamp of message and log entries.
kardolin_quellen(kardolin_kern TerminFormat.h TerminFormat.cpp)
