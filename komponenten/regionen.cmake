# Panels and dialogs with five named regions, their two-phase building, and the hint panel.
kardolin_quellen(kardolin_kit
  Erzeuge.h BorderLayout.h BorderLayout.cpp BorderLayoutPanel.h BorderLayoutPanel.cpp
  BorderLayoutedDialog.h BorderLayoutedDialog.cpp Hinweisfeld.h Hinweisfeld.cpp)
