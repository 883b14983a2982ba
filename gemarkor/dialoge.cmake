# The dialog seam every modal question of the program goes through.
kardolin_quellen(kardolin_kern Dialoge.h Dialoge.cpp)
