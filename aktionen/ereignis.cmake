# The kit's undoable user actions (interface).
kardolin_quellen(kardolin_kit Ereignis.h)
