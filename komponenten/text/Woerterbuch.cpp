// The German spell checker: the word lists, their two-letter index, the look-up caches and the marking of unknown words.
#include "komponenten/text/Woerterbuch.h"

#include "gemarkor/Meldungen.h"
#include "hilfsklassen/Eingabedatei.h"
#include "komponenten/text/DokumentAusWoertern.h"
#include "komponenten/text/FalschesWortUnterstreicher.h"
#include "komponenten/text/HTMLTextFeld.h"
#include "komponenten/text/KorrekturReaktion.h"

#include <QRandomGenerator>
#include <QStringDecoder>

#include <exception>

namespace komponenten::text {

// Loads two word lists, indexes the full one by runs of lines, and answers look-ups through two
// caches. All state is static and depends on order: the lists are read first, then erzeugeIndex
// stores positions into `dictionary`, and find relies on both. getSpellCheckListener triggers the
// loading through init; find, highlight and getRandomWord do not. highlight splits a field's text
// into sentences and words and marks those that istBekannt rejects.
QStringList Woerterbuch::dictionary;
QStringList Woerterbuch::topDictionary;
QStringList Woerterbuch::usedDictionary;
QStringList Woerterbuch::wrongDictionary;
QList<WoerterbuchIndex> Woerterbuch::indizes;
bool Woerterbuch::loaded = false;

namespace {

// The lower case of one character by Unicode's simple mapping. Qt leaves the
// capital I with dot above alone, because its full lower case has two characters.
QChar kleinbuchstabe(QChar zeichen)
{
    if (zeichen == QChar(0x0130))
        return u'i';
    return zeichen.toLower();
}

// Appends the lines of the file to `ziel`: UTF-8, a line ends at LF, CR or CRLF,
// the last line needs no end, every line is kept exactly as written (a byte-order
// mark at the start included). False when the file is missing, no regular file,
// larger than a word list can be, or cannot be read; nothing is appended then.
bool leseZeilen(const QString &dateiname, QStringList &ziel)
{
    const std::optional<QByteArray> bytes = hilfsklassen::Eingabedatei::lies(dateiname, Woerterbuch::MAX_DATEIGROESSE);
    if (!bytes)
        return false;
    // With this flag a leading byte-order mark stays as the first character of the first line; by
    // default the decoder would drop it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8(*bytes);

    qsizetype anfang = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar zeichen = text.at(i);
        if (zeichen != u'\n' && zeichen != u'\r') {
            ++i;
            continue;
        }
        ziel.append(text.mid(anfang, i - anfang));
        ++i;
        // Without this step "a\r\nb" would give an empty line between "a" and "b".
        if (zeichen == u'\r' && i < text.size() && text.at(i) == u'\n')
            ++i;
        anfang = i;
    }
    if (anfang < text.size())
        ziel.append(text.mid(anfang));
    return true;
}

bool enthaelt(const QStringList &liste, const QString &wort)
{
    return liste.contains(wort, Qt::CaseSensitive);
}

} // namespace

std::unique_ptr<KorrekturReaktion> Woerterbuch::getSpellCheckListener()
{
    init();
    return std::make_unique<KorrekturReaktion>();
}

void Woerterbuch::init()
{
    if (loaded)
        return;
    // The result is not needed: lines read before a failure stay, so the full list still works
    // when only the frequent one is missing.
    loadWoerterBuecher(QStringLiteral("top10000.txt"), QStringLiteral("german.dic"));
    erzeugeIndex();
    loaded = true;
}

bool Woerterbuch::loadWoerterBuecher(const QString &topFile, const QString &dictFile)
{
    return leseZeilen(dictFile, dictionary) && leseZeilen(topFile, topDictionary);
}

QChar Woerterbuch::ersetzeUmlaute(QChar zeichen)
{
    // List lines and looked-up words must fold alike, or findIndex misses the run. "Ä" becomes
    // "ä", then "a"; a character without a case keeps its lower case.
    switch (kleinbuchstabe(zeichen).unicode()) {
    case u'ä':
    case u'á':
    case u'å':
    case u'ã':
    case u'â':
        return u'a';
    case u'ü':
    case u'ú':
        return u'u';
    case u'é':
    case u'ë':
    case u'ê':
        return u'e';
    case u'ô':
    case u'ö':
    case u'ó':
    case u'ø':
        return u'o';
    case u'ß':
        return u's';
    case u'í':
        return u'i';
    default:
        return kleinbuchstabe(zeichen);
    }
}

void Woerterbuch::erzeugeIndex()
{
    QChar erster = u' ';
    QChar zweiter = u' ';
    const int anzahl = static_cast<int>(dictionary.size());
    for (int i = 0; i < anzahl; ++i) {
        const QString &zeile = dictionary.at(i);
        if (zeile.size() < 2)
            continue;
        const QChar a = ersetzeUmlaute(zeile.at(0));
        const QChar b = ersetzeUmlaute(zeile.at(1));
        if (a == erster && b == zweiter)
            continue;
        // A new pair closes the run before it. "Aal", "Aas", "Ab", "Äbte" give (a, a) for 0 to 2
        // and (a, b) for 2 to 4, ends exclusive.
        if (!indizes.isEmpty())
            indizes.last().setEndIndex(i);
        indizes.append(WoerterbuchIndex(a, b, i));
        erster = a;
        zweiter = b;
    }
    // No later pair closes the last run, which would otherwise stay empty, its end equal to its
    // start.
    if (!indizes.isEmpty())
        indizes.last().setEndIndex(anzahl);
}

std::optional<WoerterbuchIndex> Woerterbuch::findIndex(const QString &word)
{
    // Only the first match counts, so lines with the same folded pair must stand together in the
    // list.
    for (const WoerterbuchIndex &eintrag : indizes) {
        if (eintrag.contains(word))
            return eintrag;
    }
    return std::nullopt;
}

bool Woerterbuch::find(const QString &word)
{
    // A cached answer outlives any later change of the lists: a word looked up before init stays
    // unknown after loading. Words enter a cache only after missing both, so none is stored twice.
    if (enthaelt(wrongDictionary, word))
        return false;
    if (enthaelt(usedDictionary, word))
        return true;
    bool gefunden = enthaelt(topDictionary, word);
    if (!gefunden) {
        // A one-letter word has no run, so only the frequent list can make it known.
        if (const auto lauf = findIndex(word)) {
            for (int i = lauf->getStartIndex(); i < lauf->getEndIndex() && !gefunden; ++i)
                gefunden = dictionary.at(i) == word;
        }
    }
    (gefunden ? usedDictionary : wrongDictionary).append(word);
    return gefunden;
}

bool Woerterbuch::istBekannt(const QString &wort, bool satzanfang)
{
    if (satzanfang && !wort.isEmpty()) {
        // "Der" at a sentence start is tried as "der", then as "Der", which keeps nouns known.
        // Only the first letter changes, and a failed small form is cached as unknown too.
        const QString klein = kleinbuchstabe(wort.at(0)) + wort.mid(1);
        if (find(klein))
            return true;
    }
    return find(wort);
}

void Woerterbuch::highlight(HTMLTextFeld *field)
{
    if (field == nullptr)
        return;
    field->removeAllHighlights();
    const DokumentAusWoertern dokument(field->getText());
    for (const Satz &satz : dokument.getSaetze()) {
        for (const Wort &wort : satz.getWoerter()) {
            if (istBekannt(wort.getString(), wort.isSatzanfang()))
                continue;
            // A failure on one mark is logged, and the remaining words are still marked.
            try {
                field->addHighlight(wort.getStart(), wort.getEnd(), getPainter());
            } catch (...) {
                gemarkor::Meldungen::exceptionLog(std::current_exception());
            }
        }
    }
}

QString Woerterbuch::getRandomWord()
{
    if (dictionary.isEmpty())
        return QStringLiteral("Test");
    const double zufall = QRandomGenerator::global()->generateDouble();
    return dictionary.at(static_cast<int>(zufall * (dictionary.size() - 1)));
}

const FalschesWortUnterstreicher &Woerterbuch::getPainter()
{
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid for the marks.
    static const FalschesWortUnterstreicher painter(QColor(215, 68, 14));
    return painter;
}

void Woerterbuch::zuruecksetzenFuerTests()
{
    // Everything goes together: the loaders append, so leftovers would double the lists, old index
    // positions would point into the new list, and old cache answers would win over it.
    dictionary.clear();
    topDictionary.clear();
    usedDictionary.clear();
    wrongDictionary.clear();
    indizes.clear();
    loaded = false;
}

} // namespace komponenten::text
