// A text split into sentences and words, for the spell checker.
#include "komponenten/text/DokumentAusWoertern.h"

#include "komponenten/text/Trennerlauf.h"

namespace komponenten::text {

DokumentAusWoertern::DokumentAusWoertern(const QString &text)
{
    const int laenge = static_cast<int>(text.size());
    teileAnTrennern(text, &DokumentAusWoertern::isSatzTrenner, [&](int von, int bis) {
        // The bounds go along with the piece, as positions in the whole text.
        Satz satz(text.mid(von, bis - von), von, bis);
        // In "Ja." the tail runs from 3 to 3; it is empty but ends at laenge, so it stays.
        if (bis == laenge || !satz.isEmpty())
            saetze.append(satz);
    });
}

bool DokumentAusWoertern::isSatzTrenner(QChar zeichen)
{
    // Only the character itself counts, so the point in "3.5" separates too, while a comma or line
    // break does not.
    switch (zeichen.unicode()) {
    case u'.':
    case u'?':
    case u'!':
    case u';':
    case u'"':
    case u'(':
    case u')':
    case u':':
        return true;
    default:
        return false;
    }
}

} // namespace komponenten::text
