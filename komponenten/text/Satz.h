// One sentence of a text and the words it holds.
#pragma once

#include "komponenten/text/Wort.h"

#include <QList>

namespace komponenten::text {

// The sentence's string is its text; start and end are its offsets in the
// document; it is never a sentence start itself.
class Satz : public Wort
{
public:
    // Splits `text`, which stands at `start` in the document, into words at runs
    // of blanks, hyphens, commas and line feeds. The first word is the sentence
    // start; word offsets are document offsets.
    Satz(const QString &text, int start, int end);

    const QList<Wort> &getWoerter() const { return woerter; }
    bool isEmpty() const { return woerter.isEmpty(); }

    static bool isWortTrenner(QChar zeichen);

private:
    QList<Wort> woerter;
};

} // namespace komponenten::text
