// The five editable view models described alike, so that one table of cases runs over each of them: their columns, a new row and the four edit families.
#pragma once

#include "TabellenUmgebung.h"

#include "gemarkor/daten/Liste.h"
#include "komponenten/tabelle/TabellenModell.h"

#include <QAbstractItemModelTester>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kardolin_test {

// What a column takes from the user.
enum class Zellart
{
    Text,      // typed text, taken as it is
    Zahl,      // typed text, through the column's checker
    Ankreuzen, // a check box
    NurLesen,  // nothing: it only shows
    Knopf,     // a press: a button cell
};

// One column: its header, what it takes, and what it holds and shows in a new row.
struct SpaltenFall
{
    const char *kopf;
    Zellart art;
    QVariant neu; // invalid: no value
    QString text;
};

// A change of one column: the text typed, the cell value it leads to, the edit name.
struct Aenderung
{
    int spalte;
    QString eingabe;
    QVariant erwartet;
    const char *name;
};

// A text the column's checker rejects.
struct Ablehnung
{
    int spalte;
    QString eingabe;
};

struct ZeilenArt
{
    std::string name;
    // A fresh, empty list before every test (the readings: a fresh line).
    std::function<void()> vorbereiten;
    std::function<std::unique_ptr<komponenten::tabelle::TabellenModell>()> modell;
    std::vector<SpaltenFall> spalten;
    // The column that answers for every index past the last one, or -1 for
    // none (an empty header and no value).
    int folgespalte;
    int knoepfe; // showButtons
    const char *akkusativ;
    const char *loeschen;
    const char *hinzufuegen;
    const char *verschieben;
    std::vector<Aenderung> aenderungen;
    std::vector<Ablehnung> ablehnungen;

    // Filled by bindeListe:
    // appends n rows whose first column reads "Z0", "Z1", ... (not through the history);
    std::function<void(int)> fuelle = {};
    // the row objects in list order, by identity;
    std::function<std::vector<const void *>()> zeilen = {};
    // a reordering behind the history's back (the program itself makes none).
    std::function<void(int, int)> tauscheAusserhalb = {};
};

inline void PrintTo(const ZeilenArt &art, std::ostream *os)
{
    *os << art.name;
}

// The points, angles, lengths, measuring lines and readings of one line.
std::vector<ZeilenArt> alleZeilenArten();

// A fresh model of the art over an empty list, checked by Qt's model tester,
// and the count of its change notices.
class ZeilenArtTest : public TabellenUmgebung, public ::testing::WithParamInterface<ZeilenArt>
{
protected:
    void SetUp() override
    {
        GetParam().vorbereiten();
        modell = GetParam().modell();
        pruefer = std::make_unique<QAbstractItemModelTester>(
            modell.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        notizen = std::make_unique<Benachrichtigungen>(*modell);
    }

    void TearDown() override
    {
        pruefer.reset();
        notizen.reset();
        modell.reset();
    }

    std::vector<const void *> zeilen() const { return GetParam().zeilen(); }
    static QString rueckgaengigText(const char *name)
    {
        return QStringLiteral("Rückgängig: ") + QString::fromUtf8(name);
    }

    std::unique_ptr<komponenten::tabelle::TabellenModell> modell;
    std::unique_ptr<QAbstractItemModelTester> pruefer;
    std::unique_ptr<Benachrichtigungen> notizen;
};

} // namespace kardolin_test
