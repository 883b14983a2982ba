# The A4 sheet of the kit, its printing and the page-printing job.
kardolin_test(dinblatt_test GUI LIBS kardolin_kit
  SOURCES komponenten/DinBlattTest.cpp komponenten/SeitendruckTest.cpp)
