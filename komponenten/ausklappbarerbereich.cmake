# The collapsible section with its banded header.
kardolin_quellen(kardolin_kit AusklappbarerBereich.h AusklappbarerBereich.cpp)
