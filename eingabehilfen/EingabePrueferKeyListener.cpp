// A key filter that lets every key through.
#include "eingabehilfen/EingabePrueferKeyListener.h"

namespace eingabehilfen {

EingabePrueferKeyListener::EingabePrueferKeyListener()
    : Tastenfilter([](const Tastendruck &) { return false; })
{
}

} // namespace eingabehilfen
