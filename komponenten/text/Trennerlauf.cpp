// Splits a text at runs of separator characters: the walk shared by sentences and words.
#include "komponenten/text/Trennerlauf.h"

namespace komponenten::text {

void teileAnTrennern(const QString &text, const std::function<bool(QChar)> &istTrenner,
                     const std::function<void(int von, int bis)> &teil)
{
    const int laenge = static_cast<int>(text.size());
    int von = 0;
    int i = 0;
    while (i < laenge) {
        if (!istTrenner(text.at(i))) {
            ++i;
            continue;
        }
        teil(von, i);
        while (i < laenge && istTrenner(text.at(i)))
            ++i;
        von = i;
    }
    // A text that ends in a run of separators has no last piece.
    if (von < laenge)
        teil(von, laenge);
}

} // namespace komponenten::text
