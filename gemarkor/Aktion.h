// Base of every undoable edit: its name, its undo and its redo.
#pragma once

#include <QString>
#include <optional>

namespace gemarkor {

// Every hook has a harmless default, so an edit overrides only its name, undo
// and redo. Edits never merge with each other (addEdit and replaceEdit say
// no) and each one is a step of its own (isSignificant says yes).
class Aktion
{
public:
    Aktion() = default;
    Aktion(const Aktion &) = delete;
    Aktion &operator=(const Aktion &) = delete;
    virtual ~Aktion() = default;

    virtual bool addEdit(Aktion &spaetere);
    virtual bool canRedo() const;
    virtual bool canUndo() const;
    // Told when the history discards the edit.
    virtual void die();
    virtual int getAnsichtsPosition() const;
    // The edit's name, such as "Länge ändern"; none in the base.
    virtual std::optional<QString> getPresentationName() const;
    // "Wiederherstellen: " and the name ("Wiederherstellen" without a name).
    virtual QString getRedoPresentationName() const;
    // "Rückgängig: " and the name ("Rückgängig" without a name).
    virtual QString getUndoPresentationName() const;
    virtual bool isSignificant() const;
    virtual void redo();
    virtual bool replaceEdit(Aktion &fruehere);
    virtual void setAnsichtsPosition(int position);
    virtual void undo();

private:
    int m_ansichtsPosition = -1;
};

} // namespace gemarkor
