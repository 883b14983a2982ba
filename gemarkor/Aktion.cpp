// Base of every undoable edit: its name, its undo and its redo.
#include "gemarkor/Aktion.h"

namespace gemarkor {

namespace {

// Gives edits their default behaviour and builds the undo and redo texts. Both texts ask the
// virtual getPresentationName, so an edit that overrides only its name gets both.
QString mitName(const QString &vorsatz, const std::optional<QString> &name)
{
    // Only a missing name drops the colon; an empty one still gives the prefix with ": ".
    return name ? vorsatz + QStringLiteral(": ") + *name : vorsatz;
}

} // namespace

bool Aktion::addEdit(Aktion &)
{
    return false;
}

bool Aktion::canRedo() const
{
    return true;
}

bool Aktion::canUndo() const
{
    return true;
}

void Aktion::die() {}

// Stays -1 until setAnsichtsPosition stores a value, which is taken unchecked.
int Aktion::getAnsichtsPosition() const
{
    return m_ansichtsPosition;
}

std::optional<QString> Aktion::getPresentationName() const
{
    return std::nullopt;
}

QString Aktion::getRedoPresentationName() const
{
    return mitName(QStringLiteral("Wiederherstellen"), getPresentationName());
}

QString Aktion::getUndoPresentationName() const
{
    return mitName(QStringLiteral("Rückgängig"), getPresentationName());
}

bool Aktion::isSignificant() const
{
    return true;
}

void Aktion::redo() {}

bool Aktion::replaceEdit(Aktion &)
{
    return false;
}

void Aktion::setAnsichtsPosition(int position)
{
    m_ansichtsPosition = position;
}

void Aktion::undo() {}

} // namespace gemarkor
