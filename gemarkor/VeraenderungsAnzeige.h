// What follows the changes of the exercise and of the unsaved-changes flag: the main window.
#pragma once

namespace gemarkor {

// The undo history calls it; the shell implements it.
class VeraenderungsAnzeige
{
public:
    virtual ~VeraenderungsAnzeige() = default;

    // After every registered edit and every successful undo or redo, each of
    // which has changed the exercise.
    virtual void praktikumGeaendert() = 0;
    // Whenever the unsaved-changes flag takes another value; `veraenderungen`
    // is the new one.
    virtual void veraenderungenGeaendert(bool veraenderungen) = 0;
};

} // namespace gemarkor
