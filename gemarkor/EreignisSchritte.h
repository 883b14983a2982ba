// What the undo history needs of a kit event: its name and its three hooks.
#pragma once

#include <QString>

#include <memory>

namespace gemarkor {

// Implemented by the kit's events (aktionen::Ereignis). The history records an
// event that has performed itself and, on undo and redo, calls rueckgaengig or
// ausfuehren, each followed by darstellungAktualisieren.
//
// An event belongs to whatever shows it (a menu, a tool bar) and may be
// destroyed while its entries are still in the history; the entries hold the
// event's lebenszeichen and leave it alone once that has expired.
class EreignisSchritte
{
public:
    EreignisSchritte() = default;
    EreignisSchritte(const EreignisSchritte &) = delete;
    EreignisSchritte &operator=(const EreignisSchritte &) = delete;
    virtual ~EreignisSchritte() = default;

    // The event's name, which the history shows after "Rückgängig: ".
    virtual QString ereignisName() const = 0;
    virtual void ausfuehren() = 0;
    virtual void darstellungAktualisieren() = 0;
    virtual void rueckgaengig() = 0;

    // Expires when the event is destroyed.
    std::weak_ptr<const void> lebenszeichen() const { return m_lebenszeichen; }

private:
    std::shared_ptr<const int> m_lebenszeichen = std::make_shared<const int>(0);
};

} // namespace gemarkor
