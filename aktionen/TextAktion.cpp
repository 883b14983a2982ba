// The undoable edit that replaces the whole text of a TextBuffer.
#include "aktionen/TextAktion.h"

#include "hilfsklassen/TextBuffer.h"

namespace aktionen {

// Swaps whole strings in the content shared with the buffer: redo saves the present text before
// writing the new one, and undo writes the saved text back.
TextAktion::TextAktion(hilfsklassen::TextBuffer *text, QString neuerText)
    : m_inhalt(text ? text->m_inhalt : nullptr), m_neuerText(std::move(neuerText))
{
}

bool TextAktion::canRedo() const
{
    return m_inhalt != nullptr;
}

bool TextAktion::canUndo() const
{
    return m_inhalt != nullptr;
}

std::optional<QString> TextAktion::getPresentationName() const
{
    return QStringLiteral("Text verändern");
}

void TextAktion::redo()
{
    if (!m_inhalt)
        return;
    // Taken afresh on each redo, so undo returns to whatever text the latest redo found.
    m_alterText = *m_inhalt;
    *m_inhalt = m_neuerText;
}

void TextAktion::undo()
{
    if (m_inhalt && m_alterText)
        *m_inhalt = *m_alterText;
}

} // namespace aktionen
