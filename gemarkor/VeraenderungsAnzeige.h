// What follows the changes of the unsaved-changes flag: the main window.
#pragma once

namespace gemarkor {

// The undo history calls it; the shell implements it.
class VeraenderungsAnzeige
{
public:
    virtual ~VeraenderungsAnzeige() = default;

    // Whenever the unsaved-changes flag takes another value; `veraenderungen`
    // is the new one.
    virtual void veraenderungenGeaendert(bool veraenderungen) = 0;
};

} // namespace gemarkor
