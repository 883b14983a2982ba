// A text split into sentences and words, for the spell checker.
#pragma once

#include "komponenten/text/Satz.h"

#include <QList>
#include <QString>

namespace komponenten::text {

class DokumentAusWoertern
{
public:
    // Splits at runs of . ? ! ; " ( ) : . A sentence before a separator is kept only
    // when it holds a word; the text after the last separator is always a sentence.
    explicit DokumentAusWoertern(const QString &text);

    const QList<Satz> &getSaetze() const { return saetze; }

    static bool isSatzTrenner(QChar zeichen);

private:
    QList<Satz> saetze;
};

} // namespace komponenten::text
