# The icon registry, the window symbol and the twenty pictures built into the program.
kardolin_quellen(kardolin_dienste Resource.h Resource.cpp eingebautebilder.qrc)
