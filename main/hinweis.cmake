# A hint text with a countdown of showings.
kardolin_quellen(kardolin_kern Hinweis.h)
