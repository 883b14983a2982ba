# The key filter that ignores all key events.
kardolin_quellen(kardolin_kern EingabePrueferKeyListener.h EingabePrueferKeyListener.cpp)
