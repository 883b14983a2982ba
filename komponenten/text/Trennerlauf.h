// Splits a text at runs of separator characters: the walk shared by sentences and words.
#pragma once

#include <QString>

#include <functional>

namespace komponenten::text {

// Walks through `text`. At each separator at position i, `teil(von, i)` receives
// the piece from the start of the current piece up to i (it may be empty); then the
// whole run of separators beginning at i is skipped and the next piece starts
// behind it. When a run reaches the end of the text, the walk ends. Afterwards,
// when the last character is not a separator, `teil(von, length)` receives the
// last piece. An empty text gives nothing.
void teileAnTrennern(const QString &text, const std::function<bool(QChar)> &istTrenner,
                     const std::function<void(int von, int bis)> &teil);

} // namespace komponenten::text
