// The title link: sets the title that the current file name gives on the current main window.
#pragma once

#include "gemarkor/TitelAnzeige.h"

namespace gemarkor {

// Installed once by the start task; lives until the program ends.
class HauptfensterTitel final : public TitelAnzeige
{
public:
    // Does nothing while there is no main window.
    void setzeTitel(const QString &titel) override;
};

} // namespace gemarkor
