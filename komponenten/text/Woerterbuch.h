// The German spell checker: the word lists, their two-letter index, the look-up caches and the marking of unknown words.
#pragma once

#include "komponenten/text/WoerterbuchIndex.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace komponenten::text {

class FalschesWortUnterstreicher;
class HTMLTextFeld;
class KorrekturReaktion;

// Process-wide, used by the user-interface thread only. The word lists are read
// once, from "german.dic" (the full list) and "top10000.txt" (frequent words) in
// the working directory; lists, index and caches only grow until the process ends.
class Woerterbuch
{
public:
    Woerterbuch() = delete;

    // A larger file is not read: full German word lists take a few megabytes.
    static constexpr qint64 MAX_DATEIGROESSE = qint64(16) << 20;

    // A new listener, switched off, owned by the caller. Loads the lists first.
    static std::unique_ptr<KorrekturReaktion> getSpellCheckListener();
    // Reads both lists and builds the index, once; a missing or unreadable file,
    // or one that is no regular file or too large, ends the reading silently and
    // is never retried.
    static void init();
    // Whether the word is known: the not-found cache, the found cache, the frequent
    // list, then the one run of the full list that the index gives. Every answer
    // from the lists is cached. Equality is exact.
    static bool find(const QString &word);
    // Removes the field's marks and marks every word of its text that is not known;
    // a sentence's first word also counts as known with its first letter small.
    static void highlight(HTMLTextFeld *field);
    // The folding of the index: lower case, and the accented vowels and ß to their
    // plain letter.
    static QChar ersetzeUmlaute(QChar zeichen);
    // Appends to `indizes` one entry per run of lines whose first two letters fold
    // to the same pair; lines shorter than two characters stay in the run before.
    static void erzeugeIndex();
    // The first index entry that contains the word, or none.
    static std::optional<WoerterbuchIndex> findIndex(const QString &word);
    // Appends the lines of dictFile to the full list, then those of topFile to the
    // frequent list; false when reading stopped on a failure (topFile is then not
    // read when dictFile failed). Builds no index.
    static bool loadWoerterBuecher(const QString &topFile, const QString &dictFile);
    // A random entry of the full list; "Test" when the list is empty.
    static QString getRandomWord();

    static const QStringList &getDictionary() { return dictionary; }
    static const QStringList &getTopDictionary() { return topDictionary; }
    static const QStringList &getUsedDictionary() { return usedDictionary; }
    static const QStringList &getWrongDictionary() { return wrongDictionary; }
    static const QList<WoerterbuchIndex> &getIndizes() { return indizes; }
    static bool isLoaded() { return loaded; }
    // The painter of every mark.
    static const FalschesWortUnterstreicher &getPainter();

    // Forgets lists, index and caches and the loading, so that a test can load
    // word lists of its own.
    static void zuruecksetzenFuerTests();

private:
    static bool istBekannt(const QString &wort, bool satzanfang);

    static QStringList dictionary;
    static QStringList topDictionary;
    static QStringList usedDictionary;
    static QStringList wrongDictionary;
    static QList<WoerterbuchIndex> indizes;
    static bool loaded;
};

} // namespace komponenten::text
