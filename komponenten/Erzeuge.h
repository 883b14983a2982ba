// Two-phase construction of kit objects that ask their own hooks while being built.
#pragma once

#include <memory>
#include <utility>

namespace komponenten {

// A C++ constructor reaches only its own class's version of a virtual
// function, never an override of a derived class. Kit classes whose building
// asks overridable hooks therefore build in two phases:
//
//   - the constructor builds everything that needs no hook, so a derived
//     constructor can already place its content (addCenter, ...);
//   - the public virtual aufbauen() asks the hooks and builds the rest. It
//     must run exactly once, after the most-derived constructor has finished.
//     Constructors never call it.
//
// BorderLayoutedDialog (getIconEast, getBackgroundColor) and Hinweisfeld
// (getMessage, getHintCount, getHintText) are built this way. A derived class
// follows the same pattern:
//
//   - a class that only overrides hooks needs nothing more;
//   - a class whose own building asks hooks, or that must see the complete
//     content (taking its preferred size, centring itself on the screen),
//     overrides aufbauen(), calls its base's aufbauen() first and then does
//     those steps there, not in its constructor;
//   - whoever creates such an object creates it with erzeuge<T>(...), which
//     runs both phases:
//
//       class Programminfo : public komponenten::BorderLayoutedDialog { ... };
//       Programminfo *info = komponenten::erzeuge<Programminfo>();
//       info->show();
//
// Like `new`, erzeuge returns an object owned by the parent among the
// arguments, or else by the caller.
template <typename T, typename... Argumente>
T *erzeuge(Argumente &&...argumente)
{
    auto objekt = std::make_unique<T>(std::forward<Argumente>(argumente)...);
    objekt->aufbauen();
    return objekt.release();
}

} // namespace komponenten
