// Carries a single-precision value into a double through its shortest decimal text.
#pragma once

namespace eingabehilfen {

// The double that the shortest decimal text of `wert` reads as: the text has as
// few digits as tell `wert` apart from its float neighbours, so 1.1f gives the
// double nearest to 1.1 and not the widened 1.100000023841858. Not-a-number
// and infinities pass through unchanged.
double floatAlsDouble(float wert);

} // namespace eingabehilfen
