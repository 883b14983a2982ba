// Gives the equal short texts read close together one shared string.
#include "gemarkor/Textvorrat.h"

namespace gemarkor {

// A text that neither place of its pair holds: decoded, and kept in the pair's
// first place when it is ASCII.
std::optional<QString> Textvorrat::neuerText(Platz *paar, std::size_t wert, QByteArrayView bytes)
{
    std::optional<QString> text = ModifiziertesUtf8::dekodiere(bytes);
    // As many characters as bytes: all of them ASCII.
    if (text && text->size() == bytes.size()) {
        paar[1] = std::move(paar[0]);
        paar[0] = Platz{wert, *text};
    }
    return text;
}

} // namespace gemarkor
