// A text holder whose changes are undoable edits of the undo history.
#include "hilfsklassen/TextBuffer.h"

#include "aktionen/TextAktion.h"
#include "gemarkor/Rueckgaengig.h"

namespace hilfsklassen {

QString TextBuffer::getText() const
{
    return *m_inhalt;
}

QString &TextBuffer::getInhalt()
{
    return *m_inhalt;
}

void TextBuffer::setText(const QString &text)
{
    if (text == *m_inhalt)
        return;
    gemarkor::Rueckgaengig::fuegeAktionHinzu(std::make_unique<aktionen::TextAktion>(this, text));
}

void TextBuffer::setTextUndoable(const QString &text)
{
    *m_inhalt = text;
}

} // namespace hilfsklassen
