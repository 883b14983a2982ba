# Whole pixels and whole numbers from floating-point values.
kardolin_quellen(kardolin_kern GanzeZahl.h GanzeZahl.cpp)
