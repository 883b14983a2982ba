// The table of cases of the five editable view models: their columns, a new row, their edit names, and the texts their checkers take and reject.
#include "ZeilenArten.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/tabellen/TabellenModellKoordinierungsAngabenEinerLinie.h"
#include "gemarkor/tabellen/TabellenModellKoordinierungsLinien.h"
#include "gemarkor/tabellen/TabellenModellLaengen.h"
#include "gemarkor/tabellen/TabellenModellPunkte.h"
#include "gemarkor/tabellen/TabellenModellWinkel.h"

namespace kardolin_test {

using gemarkor::Gemarkordaten;
namespace daten = gemarkor::daten;
namespace tabellen = gemarkor::tabellen;

namespace {

// The line whose readings the readings model shows; new for every test.
std::shared_ptr<daten::KoordinierungsLinie> &testlinie()
{
    // The preparation, the model factory and the list access of the readings share this one
    // pointer. It is returned by reference so that the preparation can put a fresh line in its
    // place. Until that has run once the pointer is null, so the preparation must come before the
    // factory and before any access to the list.
    static std::shared_ptr<daten::KoordinierungsLinie> linie;
    return linie;
}

// Fills the list-dependent members of an art from the list access and a row factory.
template <typename T>
ZeilenArt bindeListe(ZeilenArt art, std::function<daten::Liste<T> &()> liste,
                     std::function<std::shared_ptr<T>(const QString &)> zeile)
{
    // The lambdas keep copies of the access functions and ask for the list at every call, not once
    // at binding. The readings need this: their list belongs to a line that is replaced before
    // each test, so a reference taken here would go stale.
    art.fuelle = [liste, zeile](int n) {
        // Numbering starts at 0 on each call and rows are appended, so two calls with n = 2 give
        // Z0, Z1, Z0, Z1.
        for (int i = 0; i < n; ++i)
            liste().append(zeile(QStringLiteral("Z%1").arg(i)));
    };
    art.zeilen = [liste] {
        // Addresses tell the same row object from an equal copy. They own nothing and are meant
        // for comparing only.
        std::vector<const void *> ergebnis;
        for (const auto &z : liste())
            ergebnis.push_back(z.get());
        return ergebnis;
    };
    art.tauscheAusserhalb = [liste](int i, int j) { liste().swap(i, j); };
    return art;
}

// An invalid QVariant does not equal one that holds an empty string, so a cell without a value and
// a cell with empty text are different expectations.
const QVariant KEIN_WERT;

ZeilenArt punkte()
{
    // The row type is spelled out because it cannot be deduced from a function pointer or lambda
    // passed as std::function. The initialiser leaves out the three list members, which bindeListe
    // fills.
    return bindeListe<daten::Vermessungspunkt>(
        {.name = "Punkte",
         .vorbereiten = [] {},
         .modell = [] { return std::make_unique<tabellen::TabellenModellPunkte>(); },
         // A new point is ticked and shows the pair (0, 0) until the next computation.
         .spalten = {{"Name", Zellart::Text, QString(""), ""},
                     {"Beschreibung", Zellart::Text, QString(""), ""},
                     {"Polygon", Zellart::Ankreuzen, true, ""},
                     {"Berechnete Koordinaten", Zellart::NurLesen, QString("(0|0)"), "(0|0)"}},
         .folgespalte = -1,
         .knoepfe = 5,
         .akkusativ = "Punkt",
         .loeschen = "Punkt löschen",
         .hinzufuegen = "Punkt hinzufügen",
         .verschieben = "Punkt verschieben",
         .aenderungen = {{0, "B", QString("B"), "Punktbezeichnung ändern"},
                         {1, "Eiche am Weg", QString("Eiche am Weg"), "Punktbeschreibung ändern"},
                         {0, "", QString(""), "Punktbezeichnung ändern"}},
         .ablehnungen = {}},
        &Gemarkordaten::getPunkte,
        [](const QString &text) { return std::make_shared<daten::Vermessungspunkt>(text); });
}

// Degrees and minutes are whole numbers, with no limit at 360 degrees or 59 minutes: -10, +400 and
// 75 are all taken. Rejected are a decimal comma or point, even in 7.0, a leading blank, an empty
// text, and 2147483648, one more than a 32-bit int can hold.
ZeilenArt winkel()
{
    return bindeListe<daten::Winkelmessung>(
        {.name = "Winkel",
         .vorbereiten = [] {},
         .modell = [] { return std::make_unique<tabellen::TabellenModellWinkel>(); },
         .spalten = {{"Standpunkt", Zellart::Text, QString(""), ""},
                     {"Erster Punkt", Zellart::Text, QString(""), ""},
                     {"Zweiter Punkt", Zellart::Text, QString(""), ""},
                     {"Grad", Zellart::Zahl, 0, "0"},
                     {"Minuten", Zellart::Zahl, 0, "0"}},
         .folgespalte = -1,
         .knoepfe = 5,
         .akkusativ = "Winkelmessung",
         .loeschen = "Winkel löschen",
         .hinzufuegen = "Winkel hinzufügen",
         .verschieben = "Winkel verschieben",
         .aenderungen = {{0, "S", QString("S"), "Standpunkt ändern"},
                         {1, "V", QString("V"), "Winkelmesspunkt ändern"},
                         {2, "B", QString("B"), "Winkelmesspunkt ändern"},
                         {3, "-10", -10, "Gradzahl ändern"},
                         {3, "+400", 400, "Gradzahl ändern"},
                         {4, "75", 75, "Minutenzahl ändern"}},
         .ablehnungen = {{3, "90,5"}, {3, "abc"}, {4, ""}, {3, "2147483648"}, {4, " 7"}, {3, "7.0"}}},
        &Gemarkordaten::getWinkel,
        [](const QString &text) { return std::make_shared<daten::Winkelmessung>(text, "V", "B", 90, 0); });
}

// Decimal comma and decimal point are both read, so 7,25 gives 7.25. Zero is still a valid length,
// -5 is not. 1e39 would fit a double but exceeds the largest float, about 3.4e38, and nan would
// slip through a plain test for less than zero, so each has its own case.
ZeilenArt laengen()
{
    return bindeListe<daten::Laengenmessung>(
        {.name = "Laengen",
         .vorbereiten = [] {},
         .modell = [] { return std::make_unique<tabellen::TabellenModellLaengen>(); },
         .spalten = {{"Startpunkt", Zellart::Text, QString(""), ""},
                     {"Endpunkt", Zellart::Text, QString(""), ""},
                     {"Länge", Zellart::Zahl, 0.0, "0"}},
         .folgespalte = -1,
         .knoepfe = 5,
         .akkusativ = "Längenmessung",
         .loeschen = "Länge löschen",
         .hinzufuegen = "Länge hinzufügen",
         .verschieben = "Länge verschieben",
         .aenderungen = {{0, "A", QString("A"), "Standpunkt ändern"},
                         {1, "B", QString("B"), "Endpunkt ändern"},
                         {2, "7,25", 7.25, "Länge ändern"},
                         // The double nearest to 1.1, not the widened float 1.100000023841858.
                         {2, "1,1", 1.1, "Länge ändern"},
                         {2, "12.3", 12.3, "Länge ändern"},
                         {2, "0", 0.0, "Länge ändern"}},
         .ablehnungen = {{2, "-5"}, {2, "abc"}, {2, ""}, {2, "1.2.3"}, {2, "nan"}, {2, "1e39"}}},
        &Gemarkordaten::getLaengen,
        [](const QString &text) { return std::make_shared<daten::Laengenmessung>(text, "E", 10.0); });
}

ZeilenArt linien()
{
    return bindeListe<daten::KoordinierungsLinie>(
        {.name = "KoordinierungsLinien",
         .vorbereiten = [] {},
         .modell =
             [] {
                 // The constructor wants a function that receives a line; an empty one will do
                 // because no expectation here depends on its being called.
                 return std::make_unique<tabellen::TabellenModellKoordinierungsLinien>(
                     [](const std::shared_ptr<daten::KoordinierungsLinie> &) {});
             },
         // A new line's texts are absent; every column past the third is the button.
         .spalten = {{"Bezeichnung", Zellart::Text, KEIN_WERT, ""},
                     {"Startpunkt", Zellart::Text, KEIN_WERT, ""},
                     {"Endpunkt", Zellart::Text, KEIN_WERT, ""},
                     {"bearbeiten", Zellart::Knopf, QString("bearbeiten"), "bearbeiten"}},
         .folgespalte = 3,
         // Add and delete, no moving.
         .knoepfe = 1,
         .akkusativ = "Koordinierungslinie",
         .loeschen = "Koordinierungslinie löschen",
         .hinzufuegen = "Koordinierungslinie hinzufügen",
         .verschieben = "Koordinierungslinie verschieben",
         .aenderungen = {{0, "A1", QString("A1"), "Bezeichnung ändern"},
                         {1, "P1", QString("P1"), "Startpunkt ändern"},
                         {2, "P2", QString("P2"), "Endpunkt ändern"}},
         .ablehnungen = {}},
        &Gemarkordaten::getKoordinierungsLinien, [](const QString &text) {
            auto linie = std::make_shared<daten::KoordinierungsLinie>();
            // Only the name is set, because column 0 must read Z0, Z1 and so on; both point names
            // stay absent.
            linie->setBezeichnung(text);
            return linie;
        });
}

// Coordinates may be negative, so -2,5 is taken here while a length refuses its minus sign. The
// change in column 7 goes through the follow-on column: typing 4 there must read back as 4.0 and
// carry the edit name of y.
ZeilenArt angaben()
{
    return bindeListe<daten::KoordinierungsAngabe>(
        {.name = "KoordinierungsAngaben",
         .vorbereiten = [] { testlinie() = std::make_shared<daten::KoordinierungsLinie>(); },
         .modell =
             [] {
                 // The model is built on the line that is current at the time of the call, so
                 // calling the factory again without the preparation gives a second model of the
                 // same readings.
                 return std::make_unique<tabellen::TabellenModellKoordinierungsAngabenEinerLinie>(
                     testlinie());
             },
         // The test line has no point names, so a new reading has none either.
         // Every column past the third is the column "y".
         .spalten = {{"Startpunkt", Zellart::Text, KEIN_WERT, ""},
                     {"Endpunkt", Zellart::Text, KEIN_WERT, ""},
                     {"x", Zellart::Zahl, 0.0, "0"},
                     {"y", Zellart::Zahl, 0.0, "0"}},
         .folgespalte = 3,
         .knoepfe = 5,
         .akkusativ = "Koordinierungsangabe",
         .loeschen = "Koordinierungsangabe löschen",
         .hinzufuegen = "Koordinierungsangabe hinzufügen",
         .verschieben = "Koordinierungsangabe verschieben",
         .aenderungen = {{0, "P1", QString("P1"), "Startpunkt ändern"},
                         {1, "P2", QString("P2"), "Endpunkt ändern"},
                         {2, "3,5", 3.5, "X-Wert ändern"},
                         {3, "-2,5", -2.5, "Y-Wert ändern"},
                         {3, "1,1", 1.1, "Y-Wert ändern"},
                         {7, "4", 4.0, "Y-Wert ändern"}},
         .ablehnungen = {{2, "abc"}, {3, ""}, {3, "inf"}}},
        []() -> daten::Liste<daten::KoordinierungsAngabe> & { return testlinie()->getPunkte(); },
        [](const QString &text) {
            auto angabe = std::make_shared<daten::KoordinierungsAngabe>(1, 2);
            angabe->setStartpunkt(text);
            return angabe;
        });
}

} // namespace

std::vector<ZeilenArt> alleZeilenArten()
{
    // The name of each entry becomes part of a test name, where GoogleTest wants unique names of
    // ASCII letters, digits and underscores; hence Laengen without an umlaut.
    return {punkte(), winkel(), laengen(), linien(), angaben()};
}

} // namespace kardolin_test
