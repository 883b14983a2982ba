// The undoable edit that replaces the whole text of a TextBuffer.
#pragma once

#include "gemarkor/Aktion.h"

#include <QString>

#include <memory>
#include <optional>

namespace hilfsklassen {
class TextBuffer;
}

namespace aktionen {

// Made by TextBuffer::setText and performed by its registration with the undo
// history. Redo takes the buffer's current text as the old one and puts in the
// new one; undo puts the old one back. The edit shares the buffer's content, so
// it stays valid in the history after the buffer itself is gone.
class TextAktion : public gemarkor::Aktion
{
public:
    // `text` may be null: such an edit can be neither undone nor redone.
    TextAktion(hilfsklassen::TextBuffer *text, QString neuerText);

    bool canRedo() const override;
    bool canUndo() const override;
    // "Text verändern".
    std::optional<QString> getPresentationName() const override;
    void redo() override;
    // Before the first redo there is no old text, and undo leaves the content alone.
    void undo() override;

private:
    std::shared_ptr<QString> m_inhalt;
    QString m_neuerText;
    std::optional<QString> m_alterText;
};

} // namespace aktionen
