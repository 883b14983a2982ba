// One sentence of a text and the words it holds.
#include "komponenten/text/Satz.h"

#include "komponenten/text/Trennerlauf.h"

namespace komponenten::text {

Satz::Satz(const QString &text, int start, int end) : Wort(text, false, start, end)
{
    teileAnTrennern(text, &Satz::isWortTrenner, [&](int von, int bis) {
        if (von == bis)
            return;
        woerter.append(Wort(text.mid(von, bis - von), woerter.isEmpty(), start + von, start + bis));
    });
}

// Tab, carriage return, digits, apostrophes and slashes belong to words.
bool Satz::isWortTrenner(QChar zeichen)
{
    return zeichen == u' ' || zeichen == u'-' || zeichen == u',' || zeichen == u'\n';
}

} // namespace komponenten::text
