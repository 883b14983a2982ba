// A text holder whose changes are undoable edits of the undo history.
#pragma once

#include <QString>

#include <memory>

namespace aktionen {
class TextAktion;
}

namespace hilfsklassen {

// The content is shared with the buffer's edits in the undo history (TextAktion),
// which therefore stay valid when the buffer is destroyed before them.
class TextBuffer
{
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer &) = delete;
    TextBuffer &operator=(const TextBuffer &) = delete;

    QString getText() const;
    // The content itself; changes made here are not undoable.
    QString &getInhalt();
    // A text other than the current one is registered as a TextAktion with the
    // undo history, which performs it, sets the unsaved-changes flag and
    // refreshes the menu. The current text again registers nothing.
    void setText(const QString &text);
    // Replaces the content at once, without an edit.
    void setTextUndoable(const QString &text);

private:
    friend class aktionen::TextAktion;

    std::shared_ptr<QString> m_inhalt = std::make_shared<QString>();
};

} // namespace hilfsklassen
