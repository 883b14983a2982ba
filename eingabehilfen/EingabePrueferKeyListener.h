// A key filter that lets every key through.
#pragma once

#include "eingabehilfen/Tastenfilter.h"

namespace eingabehilfen {

// Ignores every key event: installed with an EingabeBlocker, the text component
// acts on every press, release and typed character as if there were no filter.
class EingabePrueferKeyListener : public Tastenfilter
{
public:
    EingabePrueferKeyListener();
};

} // namespace eingabehilfen
