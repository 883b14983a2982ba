# Buttons, the tool bar with its flow and the overflow button.
kardolin_quellen(kardolin_kit
  FlowLayout.h FlowLayout.cpp
  VButton.h VButton.cpp VToolbar.h VToolbar.cpp
  RechterKnopfInWerkzeugleiste.h RechterKnopfInWerkzeugleiste.cpp)
