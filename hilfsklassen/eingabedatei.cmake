# Reading files from outside the program: regular files of a bounded size only.
kardolin_quellen(kardolin_kern Eingabedatei.h Eingabedatei.cpp)
