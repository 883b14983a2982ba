// Strict reading of a run of decimal digits, shared by the input checkers.
#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace eingabehilfen {

// The value of `text` when it is one or more decimal digits (any Unicode
// decimal digit, as the key filters let through) and nothing else; none when
// it is empty, holds any other character or exceeds 2^31 (more than any
// 32-bit signed magnitude).
std::optional<qint64> ziffernWert(QStringView text);

} // namespace eingabehilfen
