// The key filter of an input checker.
#include "eingabehilfen/Tastenfilter.h"

#include <algorithm>

namespace eingabehilfen {

// Wraps a rule that picks the presses to swallow; fuerZeichen derives such a rule from a test of
// single characters, and verschluckt asks it.
Tastenfilter::Tastenfilter(Regel verschlucken) : m_verschlucken(std::move(verschlucken)) {}

Tastenfilter Tastenfilter::fuerZeichen(std::function<bool(QChar)> erlaubt)
{
    return Tastenfilter([erlaubt = std::move(erlaubt)](const Tastendruck &druck) {
        // One refused character swallows the whole press; empty text holds none and passes.
        return std::any_of(druck.text.begin(), druck.text.end(), [&](QChar zeichen) {
            return zeichen.category() != QChar::Other_Control && !erlaubt(zeichen);
        });
    });
}

bool Tastenfilter::verschluckt(const Tastendruck &druck) const
{
    return m_verschlucken(druck);
}

} // namespace eingabehilfen
