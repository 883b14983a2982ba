# The collapsible section with its banded header.
kardolin_quellen(kardolin_bausteine AusklappbarerBereich.h AusklappbarerBereich.cpp)
