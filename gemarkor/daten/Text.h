// A text of the model: a string that may also be absent.
#pragma once

#include <QString>
#include <optional>

namespace gemarkor::daten {

// Absent and empty are different values: the map file keeps the difference
// (an absent text is a null record, an empty one a string of length 0).
using Text = std::optional<QString>;

} // namespace gemarkor::daten
