// One word of a text, with its place in the document.
#include "komponenten/text/Wort.h"

#include <utility>

namespace komponenten::text {

Wort::Wort(QString string, bool satzanfang, int start, int end)
    : string(std::move(string)), satzanfang(satzanfang), start(start), end(end)
{
}

} // namespace komponenten::text
