// The shell's receiver of the main window title; the live data calls it, the shell implements it.
#pragma once

#include <QString>

namespace gemarkor {

class TitelAnzeige
{
public:
    virtual ~TitelAnzeige() = default;

    // Sets `titel`, the complete title text, on the current main window.
    virtual void setzeTitel(const QString &titel) = 0;
};

} // namespace gemarkor
