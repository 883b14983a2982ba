# The kit's user actions that record themselves in the undo history.
kardolin_quellen(kardolin_bausteine Ereignis.h Ereignis.cpp)
