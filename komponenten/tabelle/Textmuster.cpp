// A page header or footer pattern such as "Seite {0}", filled with the page number.
#include "komponenten/tabelle/Textmuster.h"

#include <QLocale>

#include <algorithm>
#include <stdexcept>

namespace komponenten::tabelle {

namespace {

// Empty braces, a format type such as "0,number" and a number too large for int all end in the
// exception; leading zeros are dropped, so "007" gives 7.
int argumentNummer(const QString &text)
{
    bool zahl = false;
    const int nummer = text.toInt(&zahl);
    // toInt would also accept blanks and signs around the digits.
    const bool nurZiffern = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                           [](QChar z) { return z.isDigit(); });
    if (!zahl || !nurZiffern)
        throw std::invalid_argument("Kein Argument im Muster: {" + text.toStdString() + "}");
    return nummer;
}

} // namespace

// Text and argument parts alternate, with text first and last even when empty: "Seite {0}" becomes
// "Seite ", argument 0 and an empty text.
Textmuster::Textmuster(const QString &muster)
{
    QString text;
    bool zitat = false;
    for (qsizetype i = 0; i < muster.size(); ++i) {
        const QChar zeichen = muster[i];
        if (zeichen == u'\'') {
            // The pair is tested before the quote is toggled, so it gives one apostrophe without
            // opening or closing a quote.
            if (i + 1 < muster.size() && muster[i + 1] == u'\'') {
                text += zeichen;
                ++i;
            } else {
                zitat = !zitat;
            }
        } else if (zeichen == u'{' && !zitat) {
            // The first closing brace ends the argument; a brace nested before it lands in the
            // number's text and is rejected there.
            const qsizetype ende = muster.indexOf(u'}', i + 1);
            if (ende < 0)
                throw std::invalid_argument("Klammern im Muster passen nicht zusammen.");
            const int nummer = argumentNummer(muster.mid(i + 1, ende - i - 1));
            teile.append({text, -1});
            teile.append({QString(), nummer});
            text.clear();
            // The loop's own step then moves past the closing brace.
            i = ende;
        } else {
            text += zeichen;
        }
    }
    teile.append({text, -1});
}

QString Textmuster::formatiere(int seite) const
{
    QString ergebnis;
    for (const Teil &teil : teile) {
        if (teil.argument < 0)
            ergebnis += teil.text;
        else if (teil.argument == 0)
            ergebnis += QLocale().toString(seite);
        else
            ergebnis += u'{' + QString::number(teil.argument) + u'}';
    }
    return ergebnis;
}

} // namespace komponenten::tabelle
