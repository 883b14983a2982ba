// Tests of the spell checker: reading the word lists, the index, the look-up rules, the splitting and the marking.
#include "komponenten/text/Woerterbuch.h"

#include "gemarkor/Meldungen.h"
#include "komponenten/text/DokumentAusWoertern.h"
#include "komponenten/text/FalschesWortUnterstreicher.h"
#include "komponenten/text/HTMLTextFeld.h"
#include "komponenten/text/KorrekturReaktion.h"
#include "support/ArbeitsordnerFuerTest.h"
#include "support/FifoFuerTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using komponenten::text::DokumentAusWoertern;
using komponenten::text::HTMLTextFeld;
using komponenten::text::KorrekturReaktion;
using komponenten::text::Woerterbuch;

namespace {

// Each test runs in an empty temporary working directory with a spell checker
// that has loaded nothing yet.
class WoerterbuchTest : public ::testing::Test
{
protected:
    // The spell checker keeps its lists, index and caches in static state that outlives a test.
    // Resetting before and after each test stops words loaded by one test from answering look-ups
    // in the next.
    void SetUp() override
    {
        Woerterbuch::zuruecksetzenFuerTests();
    }

    void TearDown() override
    {
        Woerterbuch::zuruecksetzenFuerTests();
    }

    // Opens without the Text flag so that CR and LF reach the file byte for byte, which the
    // line-end cases depend on. The QFile destructor flushes and closes, so the file is complete
    // on return. A failed ASSERT leaves only this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void schreibe(const QString &name, const QByteArray &inhalt)
    {
        QFile datei(name);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }

    // Writes both lists, one word a line, and loads them.
    void lade(const QStringList &voll, const QStringList &haeufig)
    {
        // An empty list still creates an empty file, so lade(x, {}) means "frequent list present
        // but without words", not "file missing". init() reads only once, so a second lade() in
        // the same test takes effect only after a reset.
        ASSERT_NO_FATAL_FAILURE(schreibe("german.dic", voll.join('\n').toUtf8()));
        ASSERT_NO_FATAL_FAILURE(schreibe("top10000.txt", haeufig.join('\n').toUtf8()));
        Woerterbuch::init();
    }

    // As a member it exists before SetUp() and lives until after TearDown(), so the relative file
    // names used in a test body lie inside it.
    ArbeitsordnerFuerTest ordner;
};

QStringList woerter(const QString &text)
{
    QStringList ergebnis;
    // The named local keeps the document alive through both loops. Before C++23, a range-for over
    // a getter of a temporary would lose the temporary before the first pass.
    const DokumentAusWoertern dokument(text);
    for (const auto &satz : dokument.getSaetze())
        for (const auto &wort : satz.getWoerter())
            ergebnis << wort.getString();
    return ergebnis;
}

} // namespace

TEST_F(WoerterbuchTest, ZeilenEndenAnCrLfUndCrlfUndBleibenWieGeschrieben)
{
    struct Fall
    {
        const char *name;
        QByteArray inhalt;
        QStringList zeilen;
    };
    // In the mixed row LF ends "a", CR ends an empty line, CR ends "b", CRLF ends another empty
    // line, and "c" needs no end. A final line end opens no further line. A byte-order mark stays
    // in the first word as U+FEFF. The literal for "Straße" is split before "e" because a hex
    // escape would take the e as a further digit.
    const Fall faelle[] = {
        {"LF", "eins\nzwei\n", {"eins", "zwei"}},
        {"CR", "eins\rzwei", {"eins", "zwei"}},
        {"CRLF", "eins\r\nzwei\r\n", {"eins", "zwei"}},
        {"LF CR gemischt", "a\n\rb\r\r\nc", {"a", "", "b", "", "c"}},
        {"Leerzeilen", "\n\nx", {"", "", "x"}},
        {"ohne Ende", "x", {"x"}},
        {"leer", "", {}},
        {"Blanks und Tab", " Haus \t", {" Haus \t"}},
        {"Byte-Order-Mark", "\xEF\xBB\xBFHaus\nMaus", {QString(QChar(0xFEFF)) + "Haus", "Maus"}},
        {"Umlaute", "\xC3\x84hre\nStra\xC3\x9F" "e", {"Ähre", "Straße"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Without this reset init() would keep the lists of the first row and ignore the newly
        // written files.
        Woerterbuch::zuruecksetzenFuerTests();
        ASSERT_NO_FATAL_FAILURE(schreibe("german.dic", fall.inhalt));
        ASSERT_NO_FATAL_FAILURE(schreibe("top10000.txt", fall.inhalt));
        Woerterbuch::init();
        EXPECT_EQ(Woerterbuch::getDictionary(), fall.zeilen);
        EXPECT_EQ(Woerterbuch::getTopDictionary(), fall.zeilen);
    }
}

TEST_F(WoerterbuchTest, OhneVollstaendigeListeWirdNichtsGelesenUndKeinWortErkannt)
{
    ASSERT_NO_FATAL_FAILURE(schreibe("top10000.txt", "der\ndie\ndas"));
    Woerterbuch::init();
    // isLoaded() tells that init() has run, not that there are words; a failed attempt counts as
    // well.
    EXPECT_TRUE(Woerterbuch::isLoaded());
    EXPECT_TRUE(Woerterbuch::getDictionary().isEmpty());
    EXPECT_TRUE(Woerterbuch::getTopDictionary().isEmpty());
    EXPECT_TRUE(Woerterbuch::getIndizes().isEmpty());
    // "der" stands in the frequent list on disk, but the missing full list keeps that file from
    // being read too.
    EXPECT_FALSE(Woerterbuch::find("der"));
}

TEST_F(WoerterbuchTest, EineUnlesbareListeZaehltWieEineFehlende)
{
    // A directory under the list's name exists but cannot be read as a file, so checking for
    // existence alone would not catch this case.
    ASSERT_TRUE(QDir().mkdir("german.dic"));
    ASSERT_NO_FATAL_FAILURE(schreibe("top10000.txt", "der"));
    Woerterbuch::init();
    EXPECT_TRUE(Woerterbuch::isLoaded());
    EXPECT_TRUE(Woerterbuch::getTopDictionary().isEmpty());
    // The frequent list comes first and the full one second. A direct call reports the failure
    // through its result, while init() above still ends with isLoaded() true.
    EXPECT_FALSE(Woerterbuch::loadWoerterBuecher("top10000.txt", "german.dic"));
}

// Whatever lies in the working folder under a list's name: a FIFO would block
// the start for ever, a link to a device or a huge file would fill the memory.
// Such a file counts as a missing one.
TEST_F(WoerterbuchTest, NurGewoehnlicheDateienInnerhalbDerGrenzeWerdenGelesen)
{
    // Only the FIFO row fills this. It lives outside the lambda because the FIFO must still be
    // there while init() runs.
    std::optional<FifoFuerTest> fifo;
    struct Fall
    {
        const char *name;
        std::function<void()> lege;
    };
    // The first row writes a valid word and then grows the file to one byte over the limit, so
    // only the size can be the ground for refusing it.
    const Fall faelle[] = {
        {"zu groß",
         [this] {
             ASSERT_NO_FATAL_FAILURE(schreibe("german.dic", "Haus\n"));
             ASSERT_TRUE(QFile::resize("german.dic", Woerterbuch::MAX_DATEIGROESSE + 1));
         }},
        {"Verweis auf /dev/zero", [] { ASSERT_TRUE(QFile::link("/dev/zero", "german.dic")); }},
        {"FIFO",
         [&fifo] {
             fifo.emplace(QDir::current().filePath("german.dic"));
             ASSERT_TRUE(fifo->angelegt());
         }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Woerterbuch::zuruecksetzenFuerTests();
        // Clears what the previous row left under this name; creating a link or a FIFO fails when
        // the name is already taken.
        QFile::remove("german.dic");
        ASSERT_NO_FATAL_FAILURE(fall.lege());
        ASSERT_NO_FATAL_FAILURE(schreibe("top10000.txt", "der"));
        Woerterbuch::init();
        if (fifo) {
            EXPECT_TRUE(fifo->vonSelbstZurueck());
            fifo.reset();
        }
        EXPECT_TRUE(Woerterbuch::isLoaded());
        EXPECT_TRUE(Woerterbuch::getDictionary().isEmpty());
        EXPECT_TRUE(Woerterbuch::getTopDictionary().isEmpty());
    }
    // A list at the limit is read.
    Woerterbuch::zuruecksetzenFuerTests();
    // The last row leaves its FIFO under this name. Opening that for writing could block, so it
    // must go before the regular file is written.
    QFile::remove("german.dic");
    ASSERT_NO_FATAL_FAILURE(schreibe("german.dic", "Haus\n"));
    // Exactly at the limit. The bytes added behind "Haus\n" form further content, so only the
    // first entry is compared below. The frequent list is still the "der" written in the loop.
    ASSERT_TRUE(QFile::resize("german.dic", Woerterbuch::MAX_DATEIGROESSE));
    Woerterbuch::init();
    EXPECT_EQ(Woerterbuch::getDictionary().value(0), QStringLiteral("Haus"));
    EXPECT_EQ(Woerterbuch::getTopDictionary(), QStringList{"der"});
}

TEST_F(WoerterbuchTest, OhneHaeufigeWoerterDientDieVolleListeMitIndex)
{
    ASSERT_NO_FATAL_FAILURE(schreibe("german.dic", "Haus\nHof"));
    Woerterbuch::init();
    EXPECT_TRUE(Woerterbuch::getTopDictionary().isEmpty());
    // "Haus" gives the pair (h, a) and "Hof" the pair (h, o), hence two runs. "Hut" would need (h,
    // u), which has no run, so it is unknown.
    EXPECT_EQ(Woerterbuch::getIndizes().size(), 2);
    EXPECT_TRUE(Woerterbuch::find("Hof"));
    EXPECT_FALSE(Woerterbuch::find("Hut"));
}

TEST_F(WoerterbuchTest, DieListenWerdenNurEinmalGelesen)
{
    ASSERT_NO_FATAL_FAILURE(lade({"Haus"}, {"der"}));
    ASSERT_NO_FATAL_FAILURE(schreibe("german.dic", "Baum"));
    // lade() has already called init(), so this second call must leave the list at "Haus" although
    // the file now says "Baum".
    Woerterbuch::init();
    auto hoerer = Woerterbuch::getSpellCheckListener();
    ASSERT_NE(hoerer, nullptr);
    EXPECT_EQ(hoerer->getComp(), nullptr);
    EXPECT_EQ(Woerterbuch::getDictionary(), QStringList{"Haus"});

    // The listener loads the lists on its first request.
    Woerterbuch::zuruecksetzenFuerTests();
    // The result is dropped on purpose: the request alone has to load the lists, and it now finds
    // the "Baum" written earlier.
    Woerterbuch::getSpellCheckListener();
    EXPECT_TRUE(Woerterbuch::isLoaded());
    EXPECT_EQ(Woerterbuch::getDictionary(), QStringList{"Baum"});
}

TEST_F(WoerterbuchTest, LadenHaengtAnUndBautKeinenIndex)
{
    ASSERT_NO_FATAL_FAILURE(schreibe("a.txt", "eins"));
    ASSERT_NO_FATAL_FAILURE(schreibe("b.txt", "zwei\ndrei"));
    // A direct load skips the once-only guard of init(). It neither clears the lists, builds the
    // index nor sets the loaded flag, so the repeated call doubles every entry.
    EXPECT_TRUE(Woerterbuch::loadWoerterBuecher("a.txt", "b.txt"));
    EXPECT_TRUE(Woerterbuch::loadWoerterBuecher("a.txt", "b.txt"));
    EXPECT_EQ(Woerterbuch::getDictionary(), (QStringList{"zwei", "drei", "zwei", "drei"}));
    EXPECT_EQ(Woerterbuch::getTopDictionary(), (QStringList{"eins", "eins"}));
    EXPECT_TRUE(Woerterbuch::getIndizes().isEmpty());
    EXPECT_FALSE(Woerterbuch::isLoaded());
    EXPECT_FALSE(Woerterbuch::loadWoerterBuecher("fehlt.txt", "b.txt"));
}

TEST_F(WoerterbuchTest, UmlauteUndGrossbuchstabenFaltenAufDenGrundbuchstaben)
{
    // Folding lowers the case and strips only certain accents: à, î, ñ and ç keep theirs, and È
    // becomes è rather than e. Digits and blanks pass unchanged. Two words can share an index run
    // only if their first two letters fold to the same pair.
    const std::pair<char16_t, char16_t> faelle[] = {
        {u'Ä', u'a'}, {u'ä', u'a'}, {u'á', u'a'}, {u'å', u'a'}, {u'ã', u'a'}, {u'â', u'a'},
        {u'Ü', u'u'}, {u'ú', u'u'}, {u'É', u'e'}, {u'ë', u'e'}, {u'ê', u'e'}, {u'Ö', u'o'},
        {u'ô', u'o'}, {u'ó', u'o'}, {u'Ø', u'o'}, {u'ß', u's'}, {u'í', u'i'}, {u'B', u'b'},
        {u'\u0130', u'i'}, {u'à', u'à'}, {u'È', u'è'}, {u'î', u'î'}, {u'ñ', u'ñ'}, {u'ç', u'ç'},
        {u'1', u'1'}, {u' ', u' '},
    };
    for (const auto &[zeichen, gefaltet] : faelle) {
        SCOPED_TRACE(QString(QChar(zeichen)).toStdString());
        EXPECT_EQ(Woerterbuch::ersetzeUmlaute(QChar(zeichen)), QChar(gefaltet));
    }
}

TEST_F(WoerterbuchTest, DerIndexFasstLaeufeGleicherAnfangspaareZusammen)
{
    // Positions count from 0 and the end of a run is exclusive, so (a, a) covers entries 1 and 2.
    // A line of one letter neither opens nor ends a run: "b" at 4 leaves (a, b) running from 3 to
    // 6. The last run ends at the list size, 10.
    ASSERT_NO_FATAL_FAILURE(lade({"x", "Aal", "Äal", "ab", "b", "Abend", "Zaun", "ahnen", "Ahorn", "ah"}, {}));
    const auto &indizes = Woerterbuch::getIndizes();
    ASSERT_EQ(indizes.size(), 4);
    struct Lauf
    {
        char16_t erster, zweiter;
        int start, ende;
    };
    const Lauf erwartet[] = {{u'a', u'a', 1, 3}, {u'a', u'b', 3, 6}, {u'z', u'a', 6, 7},
                             {u'a', u'h', 7, 10}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(indizes[i].getErsterBuchstabe(), QChar(erwartet[i].erster));
        EXPECT_EQ(indizes[i].getZweiterBuchstabe(), QChar(erwartet[i].zweiter));
        EXPECT_EQ(indizes[i].getStartIndex(), erwartet[i].start);
        EXPECT_EQ(indizes[i].getEndIndex(), erwartet[i].ende);
    }
    // "Äal" folds to (a, a) and stands in the first run: found. "b" is a short
    // line inside the (a, b) run; "x" before the first run belongs to none.
    EXPECT_TRUE(Woerterbuch::find("Äal"));
    EXPECT_TRUE(Woerterbuch::find("Abend"));
    EXPECT_TRUE(Woerterbuch::find("Ahorn"));
    EXPECT_FALSE(Woerterbuch::find("x"));
    EXPECT_FALSE(Woerterbuch::find("b"));
    // findIndex() folds its argument but only names the run where the word would have to stand;
    // "ÄHNLICH" itself is not in the list. "q" is too short for a pair, and "qu" is a pair without
    // a run.
    ASSERT_TRUE(Woerterbuch::findIndex("ÄHNLICH").has_value());
    EXPECT_EQ(Woerterbuch::findIndex("ÄHNLICH")->getStartIndex(), 7);
    EXPECT_FALSE(Woerterbuch::findIndex("q").has_value());
    EXPECT_FALSE(Woerterbuch::findIndex("qu").has_value());
}

TEST_F(WoerterbuchTest, EinWortEinesSpaeterenLaufsDesselbenPaaresWirdNieGefunden)
{
    // "Ähre" stands behind the run of the words beginning "ah", with other pairs between.
    ASSERT_NO_FATAL_FAILURE(lade({"ahnen", "Ahorn", "Zaun", "Zebra", "Ähre"}, {}));
    // The runs are (a, h) from 0 to 2, (z, a), (z, e) and again (a, h) from 4 to 5. A look-up
    // takes the first run with a matching pair, so "Ähre" at 4 is never compared. Words that fold
    // to the same pair must therefore stand together in the list.
    EXPECT_EQ(Woerterbuch::getIndizes().size(), 4);
    EXPECT_TRUE(Woerterbuch::find("Ahorn"));
    EXPECT_FALSE(Woerterbuch::find("Ähre"));
}

TEST_F(WoerterbuchTest, NachschlagenIstGenauUndMerktSichJedeAntwort)
{
    // All three full-list entries fold to (h, a) and share one run, so the misses below come from
    // the exact comparison inside the run and not from a missing index entry.
    ASSERT_NO_FATAL_FAILURE(lade({"Haus ", "Hafen", "haus"}, {"der", "a"}));

    struct Fall
    {
        const char *wort;
        bool bekannt;
    };
    const Fall faelle[] = {
        {"der", true},    // frequent list
        {"Der", false},   // exact case
        {"Hafen", true},  // full list through the index
        {"hafen", false},
        {"Haus", false},  // the line "Haus " has a trailing blank
        {"Haus ", true},
        {"a", true},      // one letter: only through the frequent list
        {"ha", false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.wort);
        EXPECT_EQ(Woerterbuch::find(fall.wort), fall.bekannt);
    }
    // find() files each new word under used or wrong at the moment it is asked, so both lists
    // follow the order of the table above.
    EXPECT_EQ(Woerterbuch::getUsedDictionary(), (QStringList{"der", "Hafen", "Haus ", "a"}));
    EXPECT_EQ(Woerterbuch::getWrongDictionary(), (QStringList{"Der", "hafen", "Haus", "ha"}));

    // A word looked up before is answered from its cache and not recorded again.
    EXPECT_FALSE(Woerterbuch::find("Haus"));
    EXPECT_TRUE(Woerterbuch::find("Hafen"));
    EXPECT_EQ(Woerterbuch::getWrongDictionary().count("Haus"), 1);
    EXPECT_EQ(Woerterbuch::getUsedDictionary().count("Hafen"), 1);
}

TEST_F(WoerterbuchTest, SaetzeUndWoerterMitIhrenStellen)
{
    struct Fall
    {
        const char *text;
        QStringList woerter;
    };
    // Blank, line feed, hyphen, comma, colon, semicolon, brackets, double quotes and the sentence
    // marks separate words. Slash, apostrophe, tab and carriage return do not, so "Haus/Hof" stays
    // one word.
    const Fall faelle[] = {
        {"Ende..", {"Ende"}},
        {"Ende.  ", {"Ende"}},
        {"Nord-Süd, West", {"Nord", "Süd", "West"}},
        {"Haus/Hof", {"Haus/Hof"}},
        {"l'eau\t3\rx", {"l'eau\t3\rx"}},
        {"(Er) kam: \"ja\"; gut? ja!", {"Er", "kam", "ja", "gut", "ja"}},
        {"  --,\n", {}},
        {"", {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(woerter(QString::fromUtf8(fall.text)), fall.woerter);
    }

    // Positions count from the start of the whole text, not of the sentence, and ends are
    // exclusive: the full stop is at 6, "Sie" covers 8 to 11 and "heim" 18 to 22. The double blank
    // after "Sie" yields no empty word. The start-of-sentence flag is set on the first word, not
    // on the sentence.
    const DokumentAusWoertern dokument(QStringLiteral("Er kam. Sie  ging,heim"));
    const auto &saetze = dokument.getSaetze();
    ASSERT_EQ(saetze.size(), 2);
    EXPECT_EQ(saetze[0].getString(), "Er kam");
    EXPECT_EQ(saetze[0].getStart(), 0);
    EXPECT_EQ(saetze[0].getEnd(), 6);
    EXPECT_FALSE(saetze[0].isSatzanfang());
    EXPECT_EQ(saetze[1].getString(), " Sie  ging,heim");
    EXPECT_EQ(saetze[1].getStart(), 7);
    const auto &w = saetze[1].getWoerter();
    ASSERT_EQ(w.size(), 3);
    EXPECT_EQ(w[0].getString(), "Sie");
    EXPECT_TRUE(w[0].isSatzanfang());
    EXPECT_EQ(w[0].getStart(), 8);
    EXPECT_EQ(w[0].getEnd(), 11);
    EXPECT_EQ(w[1].getString(), "ging");
    EXPECT_FALSE(w[1].isSatzanfang());
    EXPECT_EQ(w[1].getStart(), 13);
    EXPECT_EQ(w[2].getStart(), 18);
    EXPECT_EQ(w[2].getEnd(), 22);

    // Separators at the end make no sentence; a last piece without words does.
    EXPECT_EQ(DokumentAusWoertern("Ende..").getSaetze().size(), 1);
    const DokumentAusWoertern blanks(QStringLiteral("Ende.  "));
    ASSERT_EQ(blanks.getSaetze().size(), 2);
    EXPECT_TRUE(blanks.getSaetze()[1].isEmpty());
    EXPECT_TRUE(DokumentAusWoertern("").getSaetze().isEmpty());
    // A blank between two sentence marks makes no sentence, unlike the blanks left over at the end
    // of "Ende.  ".
    EXPECT_TRUE(DokumentAusWoertern(". ! ?").getSaetze().isEmpty());
}

TEST_F(WoerterbuchTest, UnbekannteWoerterWerdenMarkiertDerSatzanfangAuchKlein)
{
    ASSERT_NO_FATAL_FAILURE(lade({"haus", "Hund"}, {"der", "ist"}));
    HTMLTextFeld feld;
    using Bereiche = QList<std::pair<int, int>>;

    // Sentence start: "Haus" is known through "haus"; inside a sentence it is not.
    feld.setText(QStringLiteral("Haus ist der Haus. Hund ist"));
    Woerterbuch::highlight(&feld);
    // Only the second "Haus" is marked, at 13 up to but not including 17. It does not start a
    // sentence, so its small form "haus" is not tried.
    EXPECT_EQ(feld.getHighlights(), (Bereiche{{13, 17}}));
    // Both forms of a sentence's first word reach the caches, the small one first.
    EXPECT_TRUE(Woerterbuch::getWrongDictionary().contains("hund"));
    EXPECT_TRUE(Woerterbuch::getUsedDictionary().contains("Hund"));

    // Marking again replaces the old marks.
    feld.setText(QStringLiteral("der Bla"));
    Woerterbuch::highlight(&feld);
    EXPECT_EQ(feld.getHighlights(), (Bereiche{{4, 7}}));
    // A null field must be accepted without a crash; there is no result to check.
    Woerterbuch::highlight(nullptr);
}

TEST_F(WoerterbuchTest, DieKorrekturMarkiertErstNachDemAenderungsereignis)
{
    ASSERT_NO_FATAL_FAILURE(lade({}, {"gut"}));
    HTMLTextFeld feld;
    KorrekturReaktion hoerer;
    // Observing and enabling are separate steps: the listener is attached to the document here but
    // stays inactive until enable() names the field.
    hoerer.beobachte(*feld.document());
    using Bereiche = QList<std::pair<int, int>>;

    // Switched off: changes post nothing.
    feld.setText(QStringLiteral("gut xx"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(feld.getHighlights().isEmpty());

    hoerer.enable(&feld);
    EXPECT_EQ(hoerer.getComp(), &feld);
    EXPECT_TRUE(feld.getHighlights().isEmpty()); // enable itself marks nothing
    feld.setText(QStringLiteral("gut yy"));
    EXPECT_TRUE(feld.getHighlights().isEmpty()); // not inside the change notice
    // Runs the task that the change posted. "yy" at 4 to 6 is marked only now, since "gut" is in
    // the frequent list.
    QCoreApplication::processEvents();
    EXPECT_EQ(feld.getHighlights(), (Bereiche{{4, 6}}));

    // Switched off while the re-marking is pending: the task does nothing, so
    // "zz" stays unmarked.
    feld.setText(QStringLiteral("zz gut"));
    // Must come before processEvents(), while the task is still queued, so that the task itself
    // has to notice the switch-off.
    hoerer.disable();
    QCoreApplication::processEvents();
    EXPECT_FALSE(feld.getHighlights().contains(std::make_pair(0, 2)));
    // The one remaining mark comes from the marking of "yy": setting a new text does not remove
    // marks, only the next marking would.
    EXPECT_EQ(feld.getHighlights().size(), 1);
}

TEST_F(WoerterbuchTest, DieZickzacklinieLiegtEinBisDreiPixelUnterDerGrundlinie)
{
    const auto &maler = Woerterbuch::getPainter();
    EXPECT_EQ(maler.getColor(), QColor(215, 68, 14));
    HTMLTextFeld feld;
    const int unterlaenge = QFontMetrics(feld.font()).descent();

    QImage bild(40, 40, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    {
        // The block ends the painter before the image is read and later filled again.
        QPainter g(&bild);
        maler.paintLayer(g, QRect(10, 5, 9, 20), feld);
    }
    // The rectangle starts at y = 5 and is 20 high, so its exclusive bottom is 25; subtracting the
    // font's descent gives the baseline.
    const int grundlinie = 25 - unterlaenge;
    // Collects the columns of a row whose colour matches exactly, so a smoothed line with blended
    // pixels would be missed.
    auto punkte = [&](int y) {
        QList<int> xs;
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == QColor(215, 68, 14))
                xs << x;
        return xs;
    };
    // The line repeats every 4 pixels: from x = 10 it climbs from 3 below the baseline to 1 below
    // at x = 12 and is back down at 14. The rectangle is 9 wide, so x = 18 is the last column.
    EXPECT_EQ(punkte(grundlinie + 3), (QList<int>{10, 14, 18}));
    EXPECT_EQ(punkte(grundlinie + 2), (QList<int>{11, 13, 15, 17}));
    EXPECT_EQ(punkte(grundlinie + 1), (QList<int>{12, 16}));
    EXPECT_TRUE(punkte(grundlinie).isEmpty());
    EXPECT_TRUE(punkte(grundlinie + 4).isEmpty());

    // Without a colour it takes the field's selection colour.
    const komponenten::text::FalschesWortUnterstreicher ohneFarbe{QColor()};
    bild.fill(Qt::white);
    {
        QPainter g(&bild);
        ohneFarbe.paintLayer(g, QRect(10, 5, 9, 20), feld);
    }
    EXPECT_EQ(bild.pixelColor(10, grundlinie + 3), feld.palette().highlight().color());
}

TEST_F(WoerterbuchTest, EinZufallswortAusDerVollenListe)
{
    // With no list loaded the call falls back to the fixed word "Test".
    EXPECT_EQ(Woerterbuch::getRandomWord(), "Test");
    ASSERT_NO_FATAL_FAILURE(lade({"eins"}, {}));
    // A list of one word still yields that word, although the last entry of a longer list is left
    // out.
    EXPECT_EQ(Woerterbuch::getRandomWord(), "eins");
    Woerterbuch::zuruecksetzenFuerTests();
    ASSERT_NO_FATAL_FAILURE(lade({"eins", "zwei", "drei"}, {}));
    // If all three words could be drawn, 20 draws would miss "drei" with a chance of about 0.0003,
    // so a passing loop is strong evidence but no proof.
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(Woerterbuch::getRandomWord(), "drei"); // the last entry is never drawn
}
