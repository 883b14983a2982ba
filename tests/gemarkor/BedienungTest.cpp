// End-to-end test: a user types a closed square into the real window, computes it, saves it and loads it again.
#include "Hauptfensterbedienung.h"

#include "gemarkor/Kartenformat.h"
#include "gemarkor/PolygonGeometrie.h"
#include "gemarkor/PolygonZeichnung.h"
#include "gemarkor/QtDialoge.h"
#include "gemarkor/daten/KoordinierungsLinie.h"
#include "gemarkor/daten/Laengenmessung.h"
#include "gemarkor/daten/Vermessungspraktikum.h"
#include "gemarkor/daten/Winkelmessung.h"
#include "komponenten/DinBlatt.h"
#include "komponenten/FormatiertesBlatt.h"
#include "komponenten/VButton.h"
#include "komponenten/VToolbar.h"
#include "komponenten/tabelle/MehrzeiligerZellenEditor.h"
#include "komponenten/tabelle/TabellenModell.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "komponenten/text/HTMLTextFeld.h"

#include "komponenten/Klickfolge.h"
#include "support/ArbeitsordnerFuerTest.h"
#include "support/PdfSeiten.h"
#include "support/SobaldModal.h"
#include "support/SpracheFuerTest.h"
#include "support/Widgethilfen.h"
#include "support/ZeitzoneFuerTest.h"
#include "support/Zellenmaus.h"
#include "Kartenauszug.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPointF>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>

namespace kardolin_test {
namespace {

using gemarkor::Gemarkor;
using gemarkor::Hauptfenster;
using komponenten::tabelle::VeraenderbareTabelle;

// How the user opens a selected cell for typing: with the first character of
// the text, as a key or as an input method's text (a composed letter), or by a
// double click or F2 before the text.
enum class Oeffnen { Taste, Eingabemethode, Doppelklick, F2 };

// The user types `getippt` into the cell that shows `vorher`; it then shows `nachher`.
struct Eingabe
{
    int tab;
    int spalte;
    Oeffnen wie;
    QStringView vorher;
    QStringView getippt;
    QStringView nachher;
};

// The user's numbers are German, as are the program's texts: the tests run in
// the locale of a German desktop.
class BedienungTest : public Hauptfensterbedienung
{
protected:
    SpracheFuerTest deutsch{"de_DE.UTF-8"};

    // Types into an existing cell, opening the editor with the first key, which
    // replaces the cell's text; no Enter.
    static void tippe(int tab, int zeile, int spalte, const QString &text)
    {
        ASSERT_NO_FATAL_FAILURE(klickeTab(tab));
        VeraenderbareTabelle &t = tabelle(tab);
        t.waehleZelle(zeile, spalte);
        QTest::keyClicks(&t, text.left(1));
        ASSERT_TRUE(t.isEditing());
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    }

    // Types the text key by key, each character with the key of a German
    // keyboard that gives it (QTest::keyClicks knows the keys of ASCII only).
    static void schreibe(QWidget *ziel, const QString &text)
    {
        for (QChar zeichen : text)
            QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key(zeichen.toUpper().unicode()), QString(zeichen),
                                Qt::NoModifier);
    }

    // One click selects the cell of the first row, which is opened as the case
    // says; the text is typed where the window's typing goes, and Enter ends it.
    static void gibEin(VeraenderbareTabelle &t, const Eingabe &eingabe)
    {
        const QAbstractItemModel &m = *t.model();
        ASSERT_EQ(m.index(0, eingabe.spalte).data().toString(), eingabe.vorher.toString());
        klickeZelle(t, 0, eingabe.spalte);
        ASSERT_FALSE(t.isEditing());
        QString rest = eingabe.getippt.toString();
        switch (eingabe.wie) {
        case Oeffnen::Taste:
            schreibe(&t, rest.left(1));
            rest.remove(0, 1);
            break;
        case Oeffnen::Eingabemethode: {
            QInputMethodEvent zusammengesetzt;
            zusammengesetzt.setCommitString(rest.left(1));
            QApplication::sendEvent(&t, &zusammengesetzt);
            rest.remove(0, 1);
            break;
        }
        case Oeffnen::Doppelklick:
            doppelklickeZelle(t, 0, eingabe.spalte);
            break;
        case Oeffnen::F2:
            QTest::keyClick(&t, Qt::Key_F2);
            break;
        }
        ASSERT_TRUE(t.isEditing());
        QWidget *editor = t.window()->focusWidget();
        ASSERT_EQ(editor, t.getEditorFeld());
        schreibe(editor, rest);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_FALSE(t.isEditing());
        EXPECT_EQ(m.index(0, eingabe.spalte).data().toString(), eingabe.nachher.toString());
    }

    // A key pressed where the user's typing goes.
    static void taste(QKeyCombination kombination)
    {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(kombination));
    }

    // Every cell text of a table, row by row.
    static QStringList texte(int tab)
    {
        const QAbstractItemModel *m = tabelle(tab).model();
        QStringList alle;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList z;
            for (int c = 0; c < m->columnCount(); ++c)
                z.append(m->index(r, c).data().toString());
            alle.append(z.join(QLatin1Char('|')));
        }
        return alle;
    }

    // The closed square E, F, G, H of side 10 with four right angles, typed in;
    // the side E-F measures `ef`.
    static void quadrat(const QString &ef = QStringLiteral("10"))
    {
        const std::pair<Tab, QStringList> zeilen[] = {
            {PUNKTE, {"E"}}, {PUNKTE, {"F"}}, {PUNKTE, {"G"}}, {PUNKTE, {"H"}},
            {LAENGEN, {"E", "F", ef}}, {LAENGEN, {"F", "G", "10"}},
            {LAENGEN, {"G", "H", "10"}}, {LAENGEN, {"H", "E", "10"}},
            {WINKEL, {"F", "E", "G", "90"}}, {WINKEL, {"G", "F", "H", "90"}},
            {WINKEL, {"H", "G", "E", "90"}}, {WINKEL, {"E", "H", "F", "90"}},
        };
        for (const auto &[tab, zellen] : zeilen)
            ASSERT_NO_FATAL_FAILURE(zeile(tab, zellen));
    }

    // A double click with `knopf` on the drawing, which is shown first.
    static void doppelklickeZeichnung(Qt::MouseButton knopf)
    {
        ASSERT_NO_FATAL_FAILURE(klickeTab(POLYGON));
        // Far apart from the clicks before, so that they never count along.
        static quint64 zeit = 1000000;
        zeit += 10000;
        klickfolge(*fenster().findChild<gemarkor::PolygonZeichnung *>()->getZeichenflaeche(), QPoint(50, 50), 2,
                   zeit, knopf);
    }

    static QStringList spalte(int tab, int spalte)
    {
        const QAbstractItemModel *m = tabelle(tab).model();
        QStringList werte;
        for (int r = 0; r < m->rowCount(); ++r)
            werte.append(m->index(r, spalte).data().toString());
        return werte;
    }
};

TEST_F(BedienungTest, QuadratEingebenBerechnenSpeichernUndLaden)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));

    ASSERT_NO_FATAL_FAILURE(quadrat());

    EXPECT_EQ(spalte(PUNKTE, 0), QStringList({"E", "F", "G", "H"}));
    EXPECT_EQ(texte(LAENGEN), QStringList({"E|F|10", "F|G|10", "G|H|10", "H|E|10"}));
    EXPECT_EQ(spalte(WINKEL, 3), QStringList({"90", "90", "90", "90"}));
    EXPECT_TRUE(gemarkor::Rueckgaengig::isVeraenderungen());
    EXPECT_TRUE(gemarkor::HauptMenu::getmUndo()->isEnabled());

    // Showing the points computes them.
    ASSERT_NO_FATAL_FAILURE(klickeTab(PUNKTE));
    const QStringList koordinaten = spalte(PUNKTE, 3);
    const std::vector<QPointF> soll{{0, 0}, {10, 0}, {10, -10}, {0, -10}};
    ASSERT_EQ(koordinaten.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(koordinaten.at(i).toStdString());
        // Each cell reads "(x|y)".
        const QStringList xy = koordinaten.at(i).mid(1, koordinaten.at(i).size() - 2).split(QLatin1Char('|'));
        EXPECT_EQ(xy.size(), 2);
        if (xy.size() != 2)
            continue;
        EXPECT_NEAR(QLocale().toDouble(xy.at(0)), soll[i].x(), 1e-6);
        EXPECT_NEAR(QLocale().toDouble(xy.at(1)), soll[i].y(), 1e-6);
    }

    // A closed square: no angle error, a closing distance of (almost) nothing.
    ASSERT_NO_FATAL_FAILURE(klickeTab(FEHLER));
    const QStringList fehler = texte(FEHLER);
    ASSERT_EQ(fehler.size(), 2);
    EXPECT_EQ(fehler.at(0), QStringLiteral("Innenwinkel|0|0"));
    EXPECT_TRUE(fehler.at(1).startsWith(QStringLiteral("Längen|0|"))) << fehler.at(1).toStdString();
    // The relative error is the plain number text of the user's locale.
    bool zahl = false;
    EXPECT_LT(std::abs(QLocale().toDouble(fehler.at(1).section(QLatin1Char('|'), 2), &zahl)), 1e-12);
    EXPECT_TRUE(zahl);

    const QStringList punkteVorher = texte(PUNKTE);
    const QStringList winkelVorher = texte(WINKEL);
    const QStringList laengenVorher = texte(LAENGEN);

    const QString datei = pfad(QStringLiteral("quadrat.vtq"));
    dialoge->waehleDatei(datei);
    QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_U));
    ASSERT_TRUE(QFileInfo::exists(datei));
    EXPECT_FALSE(gemarkor::Rueckgaengig::isVeraenderungen());

    dialoge->waehleDatei(datei);
    Hauptfenster *vorher = &fenster();
    QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_O));
    ASSERT_NE(&fenster(), vorher);
    entsorge();
    EXPECT_EQ(fenster().windowTitle(), QStringLiteral("Kardolin - quadrat.vtq"));
    EXPECT_TRUE(dialoge->informationen().empty());

    // The same state, computed at once.
    EXPECT_EQ(texte(PUNKTE), punkteVorher);
    EXPECT_EQ(texte(WINKEL), winkelVorher);
    EXPECT_EQ(texte(LAENGEN), laengenVorher);
    EXPECT_EQ(texte(FEHLER), fehler);
    EXPECT_FALSE(gemarkor::HauptMenu::getmUndo()->isEnabled());

    // The new window's menu saves to the loaded file without asking.
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    dialoge->vergiss();
    QFile::remove(datei);
    QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(dialoge->aufrufe().empty());
    EXPECT_TRUE(QFileInfo::exists(datei));
}

// DELETE empties the texts of the selected cells, each as an undoable edit; the
// check box "Polygon" has no empty value and keeps its tick, so undoing the
// emptied texts brings the point back whole.
TEST_F(BedienungTest, EntfLaesstDenHakenDesHauptpolygonsStehen)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"E", "Ecke"}));
    VeraenderbareTabelle &punkte = tabelle(PUNKTE);
    const auto haken = [&punkte] { return punkte.model()->index(0, 2).data(Qt::CheckStateRole).toInt(); };
    ASSERT_EQ(haken(), Qt::Checked);

    // The row from the name to the check box, chosen as a user does.
    QTest::mouseClick(punkte.viewport(), Qt::LeftButton, {}, punkte.visualRect(punkte.model()->index(0, 0)).center());
    QTest::keyClick(&punkte, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&punkte, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(punkte.selectionModel()->selectedIndexes().size(), 3);
    QTest::keyClick(&punkte, Qt::Key_Delete);
    EXPECT_EQ(texte(PUNKTE).first().section(QLatin1Char('|'), 0, 1), QStringLiteral("|"));
    EXPECT_EQ(haken(), Qt::Checked);
    EXPECT_TRUE(gemarkor::Gemarkordaten::getPunkte().at(0)->isHauptpolygon());

    QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(texte(PUNKTE).first().section(QLatin1Char('|'), 0, 1), QStringLiteral("E|Ecke"));
    EXPECT_EQ(haken(), Qt::Checked);
}

// The "bearbeiten" cell is a button: reached with Tab, Enter opens the line's
// dialog as a click does, and typing opens no editor in it.
TEST_F(BedienungTest, DieBearbeitenZelleWirdMitDerTastaturGedrueckt)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(klickeTab(KOORDINIERUNGEN));
    VeraenderbareTabelle &linien = tabelle(KOORDINIERUNGEN);
    QTest::mouseClick(linien.getButtonAdd(), Qt::LeftButton);
    for (const char *text : {"L1", "A", "B"}) {
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QString::fromLatin1(text));
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    ASSERT_FALSE(linien.isEditing());
    ASSERT_EQ(linien.currentIndex(), linien.model()->index(0, 3));
    ASSERT_EQ(QApplication::focusWidget(), &linien);
    QTest::keyClick(&linien, Qt::Key_X);
    EXPECT_FALSE(linien.isEditing());

    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(taste);
        QString titel;
        // Stands for the user, who closes the modal dialog again.
        const SobaldModal nutzer([&titel](QWidget *dialog) {
            titel = dialog->windowTitle();
            dialog->close();
        });
        QTest::keyClick(&linien, taste);
        EXPECT_EQ(titel, QStringLiteral("Koordinierungslinie L1 bearbeiten"));
    }
    EXPECT_EQ(texte(KOORDINIERUNGEN), QStringList{"L1|A|B|bearbeiten"});
}

// One click selects a cell; a key typed then replaces its text, as in every
// spreadsheet, in every view whose cells take texts or numbers: a length of
// 25,4 becomes 30, not 25,43, a y of 0 becomes -3, not the refused "0-3". A
// double click or F2 opens the text as it is, for typing after it.
TEST_F(BedienungTest, EineTasteErsetztDenTextDerGewaehltenZelle)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"E", "Ecke"}));
    // Tab opens the next cell with its text selected, so "-45" replaces the
    // new angle's 0 instead of making the refused "0-45".
    ASSERT_NO_FATAL_FAILURE(zeile(WINKEL, {"F", "E", "G", "-45", "15"}));
    EXPECT_EQ(gemarkor::Gemarkordaten::getWinkel().at(0)->getGrad(), -45);
    ASSERT_NO_FATAL_FAILURE(zeile(LAENGEN, {"E", "F", "25,4"}));
    ASSERT_NO_FATAL_FAILURE(zeile(KOORDINIERUNGEN, {"L1", "A", "B"}));

    using enum Oeffnen;
    const Eingabe imFenster[] = {
        {PUNKTE, 0, Taste, u"E", u"Süd", u"Süd"},
        {PUNKTE, 0, F2, u"Süd", u"en", u"Süden"},
        {PUNKTE, 1, Eingabemethode, u"Ecke", u"Ölweg", u"Ölweg"},
        {PUNKTE, 1, Doppelklick, u"Ölweg", u" 3", u"Ölweg 3"},
        {WINKEL, 0, Taste, u"F", u"P1", u"P1"},
        {WINKEL, 3, Taste, u"-45", u"90", u"90"},
        {WINKEL, 4, Taste, u"15", u"7", u"7"},
        {WINKEL, 4, Doppelklick, u"7", u"5", u"75"},
        {LAENGEN, 1, Taste, u"F", u"Ä", u"Ä"},
        {LAENGEN, 2, Taste, u"25,4", u"30", u"30"},
        {LAENGEN, 2, Doppelklick, u"30", u",5", u"30,5"},
        {LAENGEN, 2, F2, u"30,5", u"1", u"30,51"},
        {LAENGEN, 2, Taste, u"30,51", u"10,5", u"10,5"},
        {KOORDINIERUNGEN, 0, Taste, u"L1", u"Linie 2", u"Linie 2"},
        {KOORDINIERUNGEN, 2, Eingabemethode, u"B", u"ß", u"ß"},
    };
    for (const Eingabe &eingabe : imFenster) {
        SCOPED_TRACE(eingabe.getippt.toString().toStdString());
        ASSERT_NO_FATAL_FAILURE(klickeTab(eingabe.tab));
        ASSERT_NO_FATAL_FAILURE(gibEin(tabelle(eingabe.tab), eingabe));
    }
    EXPECT_EQ(gemarkor::Gemarkordaten::getWinkel().at(0)->getGrad(), 90);
    EXPECT_EQ(gemarkor::Gemarkordaten::getLaengen().at(0)->getLaenge(), 10.5);

    // The readings of a measuring line, in its dialog: a new reading, which
    // takes the line's two points, the first replaced as it opens, then typed into.
    const Eingabe imDialog[] = {
        {0, 3, Taste, u"0", u"-3", u"-3"},
        {0, 2, Taste, u"0", u"0,25", u"0,25"},
        {0, 0, Eingabemethode, u"C", u"Ü", u"Ü"},
        {0, 1, Doppelklick, u"ß", u"2", u"ß2"},
    };
    VeraenderbareTabelle &linien = tabelle(KOORDINIERUNGEN);
    linien.waehleZelle(0, 3);
    const SobaldModal nutzer([&imDialog](QWidget *dialog) {
        auto *angaben = dialog->findChild<VeraenderbareTabelle *>();
        ASSERT_NE(angaben, nullptr);
        QTest::mouseClick(angaben->getButtonAdd(), Qt::LeftButton);
        ASSERT_TRUE(angaben->isEditing());
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("C"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        for (const Eingabe &eingabe : imDialog) {
            SCOPED_TRACE(eingabe.getippt.toString().toStdString());
            ASSERT_NO_FATAL_FAILURE(gibEin(*angaben, eingabe));
        }
        dialog->close();
    });
    QTest::keyClick(&linien, Qt::Key_Return);
    const auto &angaben = gemarkor::Gemarkordaten::getKoordinierungsLinien().at(0)->getPunkte();
    ASSERT_EQ(angaben.size(), 1);
    EXPECT_EQ(angaben[0]->getX(), 0.25);
    EXPECT_EQ(angaben[0]->getY(), -3.0);
}

// A side of length 0 puts two points at one place: the traverse step from one
// onto the other has no direction, so what follows from it is not a number.
TEST_F(BedienungTest, NichtBerechenbaresZeigtKeinNaN)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(quadrat(QStringLiteral("0")));
    ASSERT_NO_FATAL_FAILURE(klickeTab(POLYGON));

    ASSERT_NO_FATAL_FAILURE(klickeTab(PUNKTE));
    EXPECT_EQ(spalte(PUNKTE, 3),
              QStringList({"(0|0)", "(0|0)", "nicht berechenbar", "nicht berechenbar"}));
    ASSERT_NO_FATAL_FAILURE(klickeTab(FEHLER));
    EXPECT_EQ(texte(FEHLER),
              QStringList({"Innenwinkel|0|0", "Längen|nicht berechenbar|nicht berechenbar"}));
}

// The points that follow from a side of length 0 have no coordinates: the
// drawing leaves them out, on the screen and on paper, instead of piling them
// up in the sheet's top left corner with lines to the first point.
TEST_F(BedienungTest, NichtBerechenbarePunkteWerdenNichtGezeichnet)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(quadrat(QStringLiteral("0")));
    ASSERT_NO_FATAL_FAILURE(klickeTab(POLYGON));
    auto *zeichnung = fenster().findChild<gemarkor::PolygonZeichnung *>();
    ASSERT_NE(zeichnung, nullptr);

    // E and F on the origin with the side of length 0 between them; G and H
    // and every side from or to them are not drawn.
    using E = gemarkor::Zeichenelement;
    const QColor punktFarbe = gemarkor::PolygonGeometrie::PUNKTE_FARBE;
    const std::vector<E> erwartet{
        E::linie(gemarkor::PolygonGeometrie::POLYGON_FARBE, {300, 300}, {300, 300}),
        E::rechteck(punktFarbe, {298, 298}, {4, 4}), E::schrift(punktFarbe, {310, 310}, QStringLiteral("E")),
        E::rechteck(punktFarbe, {298, 298}, {4, 4}), E::schrift(punktFarbe, {310, 310}, QStringLiteral("F"))};
    EXPECT_EQ(zeichnung->zeichenelemente(), erwartet);

    // Nothing but white in the top left corner of the surface, on the screen ...
    QWidget *flaeche = zeichnung->getZeichenflaeche();
    const QRect ecke(0, 0, 150, 150);
    EXPECT_EQ(farbigePixel(flaeche->grab(ecke).toImage()), 0);

    // ... and on paper, where the sheet is printed at its true size.
    const QString pdf = druckeInPdf(*zeichnung);
    const double hundertstelZentimeterProPixel = 100 / komponenten::DinBlatt::pixelProZentimeter(96);
    const QRect eckeAufDemBlatt(flaeche->mapTo(zeichnung->getBlatt()->getDinBlatt(), ecke.topLeft()), ecke.size());
    const QRect eckeAufPapier(
        (QRectF(eckeAufDemBlatt).topLeft() * hundertstelZentimeterProPixel).toPoint(),
        (QSizeF(eckeAufDemBlatt.size()) * hundertstelZentimeterProPixel).toSize());
    const QImage papier = seitenausschnitt(pdf, 254, eckeAufPapier);
    if (papier.isNull())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    EXPECT_EQ(farbigePixel(papier), 0);
    // The points that are drawn are on paper too.
    const QRect mitteAufPapier(
        (QPointF(flaeche->mapTo(zeichnung->getBlatt()->getDinBlatt(), QPoint(290, 290)))
         * hundertstelZentimeterProPixel).toPoint(),
        (QSizeF(20, 20) * hundertstelZentimeterProPixel).toSize());
    EXPECT_GT(farbigePixel(seitenausschnitt(pdf, 254, mitteAufPapier)), 0);
}

// Every figure of one kind reads alike in the German locale: the plain text of
// a double keeps the decimal comma and one rule for the exponent, and a zero
// has no sign, also where a rounding crumb of the traverse is below zero.
struct Quadratfall
{
    const char *ef;
    QStringList koordinaten;
    const char *relativerLaengenfehler;
};

void PrintTo(const Quadratfall &fall, std::ostream *os)
{
    *os << "E-F " << fall.ef;
}

class ZahlenLesenSichGleich : public BedienungTest, public ::testing::WithParamInterface<Quadratfall>
{
};

TEST_P(ZahlenLesenSichGleich, KoordinatenUndRelativerFehler)
{
    const Quadratfall &fall = GetParam();
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(quadrat(QString::fromLatin1(fall.ef)));
    ASSERT_NO_FATAL_FAILURE(klickeTab(PUNKTE));
    EXPECT_EQ(spalte(PUNKTE, 3), fall.koordinaten);
    ASSERT_NO_FATAL_FAILURE(klickeTab(FEHLER));
    EXPECT_EQ(texte(FEHLER).at(1).section(QLatin1Char('|'), 2), QString::fromUtf8(fall.relativerLaengenfehler));
}

INSTANTIATE_TEST_SUITE_P(
    Quadrate, ZahlenLesenSichGleich,
    ::testing::Values(
        // Closed: crumbs of the traverse below zero, and a closing error of
        // almost nothing.
        Quadratfall{"10", {"(0|0)", "(10|0)", "(10|-10)", "(0|-10)"}, "1,2668343115803092E-16"},
        // E-F a millimetre too long: the traverse misses E by a millimetre.
        Quadratfall{"10,001", {"(0|0)", "(10,001|0)", "(10,001|-10)", "(,001|-10)"}, "2,499937501570109E-5"},
        Quadratfall{"10,5", {"(0|0)", "(10,5|0)", "(10,5|-10)", "(,5|-10)"}, "0,01234567901234577"}));

// A length pasted as "-0", which the checker lets through as no negative
// number, is stored as it is and shows as 0.
TEST_F(BedienungTest, EingefuegteMinusNullZeigtSichAlsNull)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(zeile(LAENGEN, {"F", "E", ""}, false));
    QApplication::clipboard()->setText(QStringLiteral("-0"));
    taste(Qt::CTRL | Qt::Key_A);
    taste(Qt::CTRL | Qt::Key_V);
    taste(Qt::Key_Return);
    ASSERT_EQ(gemarkor::Gemarkordaten::getLaengen().size(), 1);
    ASSERT_TRUE(std::signbit(gemarkor::Gemarkordaten::getLaengen().at(0)->getLaenge()));
    EXPECT_EQ(texte(LAENGEN), QStringList{"F|E|0"});
}

// A system whose time zone is a POSIX rule: the measurements typed in carry a
// zone that the program reads back from its own file.
TEST_F(BedienungTest, EigeneDateiUnterPosixZeitzoneWirdGelesen)
{
    ZeitzoneFuerTest zeitzone("CET-1CEST,M3.5.0,M10.5.0/3");
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(zeile(LAENGEN, {"E", "F", "10"}));
    ASSERT_NO_FATAL_FAILURE(zeile(WINKEL, {"F", "E", "G", "90"}));
    const auto laenge = gemarkor::Gemarkordaten::getLaengen().at(0)->getDatum();
    const auto winkel = gemarkor::Gemarkordaten::getWinkel().at(0)->getDatum();

    const QString datei = pfad(QStringLiteral("posix.vtq"));
    dialoge->waehleDatei(datei);
    QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_U));
    dialoge->waehleDatei(datei);
    QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_O));
    entsorge();

    EXPECT_TRUE(dialoge->informationen().empty());
    EXPECT_EQ(fenster().windowTitle(), QStringLiteral("Kardolin - posix.vtq"));
    EXPECT_EQ(gemarkor::Gemarkordaten::getLaengen().at(0)->getDatum(), laenge);
    EXPECT_EQ(gemarkor::Gemarkordaten::getWinkel().at(0)->getDatum(), winkel);
}

// What is typed into a cell belongs to the exercise before any command reads
// or replaces it, as if Enter had been pressed: it is saved, it is an unsaved
// change, it keeps another tab from hiding it.
TEST_F(BedienungTest, GetippterTextGehtInJedenBefehlEin)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"E"}, false));
    const QString datei = pfad(QStringLiteral("offen.vtq"));
    dialoge->waehleDatei(datei);
    taste(Qt::CTRL | Qt::Key_S);
    EXPECT_FALSE(tabelle(PUNKTE).isEditing());
    QFile gespeichert(datei);
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    const auto gelesen = gemarkor::Kartenformat::lese(gespeichert);
    ASSERT_EQ(gelesen->getAktiveKarte()->getPunkte().size(), 1);
    EXPECT_EQ(gelesen->getAktiveKarte()->getPunkte()[0]->getName(), QStringLiteral("E"));
    EXPECT_FALSE(gemarkor::Rueckgaengig::isVeraenderungen());

    // Loading asks first, since the typed text is an unsaved change.
    ASSERT_NO_FATAL_FAILURE(tippe(PUNKTE, 0, 1, QStringLiteral("Ecke")));
    dialoge->vergiss();
    taste(Qt::CTRL | Qt::Key_O);
    ASSERT_FALSE(dialoge->aufrufe().empty());
    EXPECT_EQ(dialoge->aufrufe().front().titel, QStringLiteral("Laden?"));
    EXPECT_EQ(texte(PUNKTE).at(0).section(QLatin1Char('|'), 0, 1), QStringLiteral("E|Ecke"));

    // Closing asks too; the no answer keeps the window and the text.
    gemarkor::Rueckgaengig::setVeraenderungen(false);
    ASSERT_NO_FATAL_FAILURE(tippe(PUNKTE, 0, 0, QStringLiteral("Start")));
    dialoge->vergiss();
    fenster().close();
    ASSERT_EQ(dialoge->aufrufe().size(), 1);
    EXPECT_EQ(dialoge->aufrufe().front().titel, QStringLiteral("Schließen?"));
    EXPECT_TRUE(fenster().isVisible());
    EXPECT_EQ(spalte(PUNKTE, 0), QStringList{"Start"});

    ASSERT_NO_FATAL_FAILURE(tippe(PUNKTE, 0, 1, QStringLiteral("Ecke Sued")));
    ASSERT_NO_FATAL_FAILURE(klickeTab(WINKEL));
    EXPECT_FALSE(tabelle(PUNKTE).isEditing());
    EXPECT_EQ(spalte(PUNKTE, 1), QStringList{"Ecke Sued"});
}

// Installs the program's real dialogs for its lifetime, with Qt's German texts.
class EchteDialoge
{
public:
    EchteDialoge() : m_vorher(gemarkor::Dialoge::setze(&m_dialoge))
    {
        EXPECT_TRUE(gemarkor::QtDialoge::deutscheTexteLaden(*qApp));
    }
    ~EchteDialoge() { gemarkor::Dialoge::setze(m_vorher); }
    EchteDialoge(const EchteDialoge &) = delete;
    EchteDialoge &operator=(const EchteDialoge &) = delete;

private:
    gemarkor::QtDialoge m_dialoge;
    gemarkor::Dialoge *m_vorher;
};

// A bare Enter in a question that would discard or overwrite work keeps the
// work: "Laden?" does not go on to the file dialog, "Überschreiben?" leaves
// the file, "Schließen?" leaves the window open.
TEST_F(BedienungTest, EnterInEinerFrageBehaeltDieArbeit)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"E"}));
    const QString alt = pfad(QStringLiteral("alt.vtq"));
    {
        QFile datei(alt);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("alter Inhalt");
    }
    const EchteDialoge echte;
    QStringList fragen;
    const auto enter = [&fragen](QWidget *dialog) {
        fragen.append(dialog->windowTitle());
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
    };

    {
        // A file dialog after the question would be the fault: it is rejected
        // at once and recorded.
        bool dateiDialog = false;
        QTimer waechter;
        QObject::connect(&waechter, &QTimer::timeout, [&dateiDialog] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                dateiDialog = true;
                dialog->reject();
            }
        });
        waechter.start(5);
        const SobaldModal frage(enter);
        QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_O));
        EXPECT_FALSE(dateiDialog);
    }
    {
        std::optional<SobaldModal> ueberschreiben;
        const SobaldModal dateiwahl([&](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(ordner.path());
            dialog->selectFile(QStringLiteral("alt.vtq"));
            QMetaObject::invokeMethod(dialog, "accept");
            ueberschreiben.emplace(enter);
        });
        ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
        QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_U));
    }
    {
        const SobaldModal frage(enter);
        EXPECT_FALSE(fenster().close());
    }
    entsorge();

    EXPECT_EQ(fragen, (QStringList{QStringLiteral("Laden?"), QStringLiteral("Überschreiben?"),
                                   QStringLiteral("Schließen?")}));
    QFile datei(alt);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("alter Inhalt"));
    ASSERT_NE(Gemarkor::getHauptdialog(), nullptr);
    EXPECT_TRUE(fenster().isVisible());
    EXPECT_TRUE(gemarkor::Rueckgaengig::isVeraenderungen());
    EXPECT_EQ(texte(PUNKTE).size(), 1);
}

// A command that fails is caught where it runs, whether a menu entry, its
// shortcut or a tool-bar button started it: logged, told, and the window goes
// on. Nothing reaches Qt's signal code (this test program has no net there).
TEST_F(BedienungTest, EinScheiternderBefehlWirdGemeldetUndDasFensterArbeitetWeiter)
{
    // The error log is written to the working folder.
    const ArbeitsordnerFuerTest arbeitsordner;
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"E"}));
    dialoge->beimAufruf([](const SkriptDialoge::Aufruf &aufruf) {
        if (aufruf.art == SkriptDialoge::Art::DateiWaehlen || aufruf.art == SkriptDialoge::Art::Druckdialog
            || aufruf.titel == QStringLiteral("Schließen?"))
            throw std::runtime_error("Dialog kaputt: " + aufruf.titel.toStdString());
    });
    const auto menueintrag = [](const QString &text) {
        for (QAction *eintrag : gemarkor::HauptMenu::gebeHauptmenu()->actions()) {
            if (eintrag->text() == text)
                return eintrag;
        }
        return static_cast<QAction *>(nullptr);
    };
    const std::vector<std::pair<const char *, std::function<void()>>> befehle{
        {"Strg+U", [] { QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_U)); }},
        {"Menüeintrag Laden", [this, &menueintrag] {
             QAction *laden = menueintrag(QStringLiteral("&Laden"));
             ASSERT_NE(laden, nullptr);
             dialoge->antworte(gemarkor::Dialoge::Antwort::Ja); // load despite the unsaved point
             laden->trigger();
         }},
        {"Drucken der Zeichnung", [] {
             ASSERT_NO_FATAL_FAILURE(klickeTab(POLYGON));
             auto *knopf = mitTipp<komponenten::VButton>(*fenster().findChild<gemarkor::PolygonZeichnung *>(),
                                                         QStringLiteral("Drucken"));
             ASSERT_NE(knopf, nullptr);
             QTest::mouseClick(knopf, Qt::LeftButton);
         }},
        // The close request asks about the unsaved point; the window stays.
        {"Schließen des Fensters", [] { fenster().close(); }},
    };
    for (const auto &[was, befehl] : befehle) {
        SCOPED_TRACE(was);
        gemarkor::Meldungen::zuruecksetzenFuerTests();
        dialoge->vergiss();
        EXPECT_NO_THROW(befehl());
        EXPECT_EQ(dialoge->informationen(), std::vector<QString>{QStringLiteral("Ausführen nicht möglich.")});
        const QStringList protokoll = gemarkor::Meldungen::getNonUserMessages();
        EXPECT_EQ(protokoll.size(), 1);
        EXPECT_TRUE(protokoll.join(QString()).contains(QStringLiteral("Dialog kaputt")));
        EXPECT_TRUE(QFile::exists(arbeitsordner.filePath(QStringLiteral("ErrorLogfile.txt"))));
    }
    dialoge->beimAufruf(nullptr);
    EXPECT_TRUE(fenster().isVisible());
    EXPECT_EQ(texte(PUNKTE).size(), 1);
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"F"}));
    EXPECT_EQ(texte(PUNKTE).size(), 2);
}

// Undo and redo with a cell open: the typed text becomes an edit first, so an
// undo takes it back and a redo brings it again, from the keys in the editor
// as from the menu.
TEST_F(BedienungTest, RueckgaengigMitOffenerZelle)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"E", "Ecke"}));
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"F", "Mitte"}, false));

    taste(Qt::CTRL | Qt::Key_Z);
    EXPECT_FALSE(tabelle(PUNKTE).isEditing());
    EXPECT_EQ(spalte(PUNKTE, 1), QStringList({"Ecke", ""}));
    EXPECT_EQ(gemarkor::HauptMenu::getmRedo()->text(), QStringLiteral("Wiederherstellen: Punktbeschreibung ändern"));
    taste(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(spalte(PUNKTE, 1), QStringList({"Ecke", "Mitte"}));

    ASSERT_NO_FATAL_FAILURE(tippe(PUNKTE, 0, 1, QStringLiteral("Eckenspitze")));
    gemarkor::HauptMenu::getmUndo()->trigger();
    EXPECT_FALSE(tabelle(PUNKTE).isEditing());
    EXPECT_EQ(spalte(PUNKTE, 1), QStringList({"Ecke", "Mitte"}));
    gemarkor::HauptMenu::getmRedo()->trigger();
    EXPECT_EQ(spalte(PUNKTE, 1), QStringList({"Eckenspitze", "Mitte"}));
}

// However the measuring-line dialog is closed, the reading being typed stays.
TEST_F(BedienungTest, DerLiniendialogBehaeltDieGetippteAngabe)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(zeile(KOORDINIERUNGEN, {"L1", "A", "B"}));
    VeraenderbareTabelle &linien = tabelle(KOORDINIERUNGEN);
    linien.waehleZelle(0, 3);
    bool getippt = false;
    // Stands for the user in the modal dialog: a new reading, 3 typed as its x,
    // closed.
    const SobaldModal nutzer([&getippt](QWidget *dialog) {
        auto *angaben = dialog->findChild<VeraenderbareTabelle *>();
        ASSERT_NE(angaben, nullptr);
        QTest::mouseClick(angaben->getButtonAdd(), Qt::LeftButton);
        // The offscreen platform does not activate the dialog: its own focus
        // widget is where the user types.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("3"));
        getippt = angaben->isEditing();
        dialog->close();
    });
    QTest::keyClick(&linien, Qt::Key_Return);
    EXPECT_TRUE(getippt);
    const auto &angaben = gemarkor::Gemarkordaten::getKoordinierungsLinien().at(0)->getPunkte();
    ASSERT_EQ(angaben.size(), 1);
    EXPECT_EQ(angaben[0]->getX(), 3.0);
    EXPECT_EQ(gemarkor::HauptMenu::getmUndo()->text().section(QLatin1Char(':'), 0, 0), QStringLiteral("Rückgängig"));
}

// A file with names of tens of thousands of characters: every tab shows at
// once, each row as tall as the beginning of its text that a cell shows, and
// the editor of such a cell holds the whole name.
TEST_F(BedienungTest, LangeTexteLadenUndJedenTabZeigen)
{
    using komponenten::tabelle::MehrzeiligerZellenEditor;
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(lade(QStringLiteral(KARDOLIN_FIXTURES "/longtext.vtq")));
    for (int tab : {PUNKTE, WINKEL, LAENGEN, KOORDINIERUNGEN, POLYGON, FEHLER, PUNKTE})
        ASSERT_NO_FATAL_FAILURE(klickeTab(tab));

    // The measuring field of a table: a plain field with its first border.
    const auto feldhoehe = [](const QString &text, int breite) {
        komponenten::text::HTMLTextFeld feld;
        feld.setText(text);
        feld.resize(breite, 100);
        return feld.heightForWidth(breite);
    };
    VeraenderbareTabelle &punkte = tabelle(PUNKTE);
    QTest::qWait(0);
    for (int zeile : {0, 1}) {
        const QString name = punkte.model()->index(zeile, 0).data().toString();
        ASSERT_GT(name.size(), 30000);
        EXPECT_EQ(punkte.rowHeight(zeile),
                  feldhoehe(name.first(MehrzeiligerZellenEditor::HOECHSTE_ZEICHENZAHL) + QChar(0x2026),
                            punkte.columnWidth(0)));
    }

    doppelklickeZelle(punkte, 0, 0);
    ASSERT_TRUE(punkte.isEditing());
    EXPECT_EQ(punkte.getEditorFeld()->getText(), punkte.model()->index(0, 0).data().toString());
    QTest::keyClick(punkte.getEditorFeld(), Qt::Key_Escape);
    EXPECT_FALSE(punkte.isEditing());
    EXPECT_FALSE(gemarkor::Rueckgaengig::isVeraenderungen());
}

// The drawing's sheet names the file that the exercise is now in: after
// "Speichern unter" its heading and its printout show the new name.
TEST_F(BedienungTest, BlattUndAusdruckZeigenDenDateinamenNachSpeichernUnter)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(klickeTab(POLYGON));
    auto *zeichnung = fenster().findChild<gemarkor::PolygonZeichnung *>();
    ASSERT_NE(zeichnung, nullptr);
    const QLabel *mitte = zeichnung->findChild<QLabel *>(QStringLiteral("labelMitte"));
    EXPECT_EQ(mitte->text().toStdString(), "Neue Datei");

    dialoge->waehleDatei(pfad(QStringLiteral("feld.vtq")));
    QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_U));
    ASSERT_TRUE(QFileInfo::exists(pfad(QStringLiteral("feld.vtq"))));
    EXPECT_EQ(mitte->text().toStdString(), "feld.vtq");

    const QString pdf = druckeInPdf(*zeichnung);
    const std::optional<QString> text = pdfText(pdf);
    if (!text)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_TRUE(text->contains(QStringLiteral("feld.vtq"))) << text->toStdString();
    EXPECT_FALSE(text->contains(QStringLiteral("Neue Datei"))) << text->toStdString();
}

// What a tab shows of the traverse is never older than the data: it is
// computed when the tab is shown and after every change while it is shown.
TEST_F(BedienungTest, BerechnetesIstNieAelterAlsDieDaten)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(quadrat());
    ASSERT_NO_FATAL_FAILURE(klickeTab(FEHLER));
    EXPECT_EQ(texte(FEHLER).at(1).section(QLatin1Char('|'), 0, 1), QStringLiteral("Längen|0"));

    // E-F measured 102 instead of 10: the closing distance shown next is 92.
    ASSERT_NO_FATAL_FAILURE(tippe(LAENGEN, 0, 2, QStringLiteral("102")));
    taste(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(klickeTab(FEHLER));
    EXPECT_EQ(texte(FEHLER).at(1).section(QLatin1Char('|'), 0, 1), QStringLiteral("Längen|92"));
    // Undone while shown: at once the closed square again.
    QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(texte(FEHLER).at(1).section(QLatin1Char('|'), 0, 1), QStringLiteral("Längen|0"));

    // Reordered in the drawing: the traverse starts from the new first point.
    ASSERT_NO_FATAL_FAILURE(klickeTab(POLYGON));
    fenster().findChild<gemarkor::PolygonZeichnung *>()->tausche();
    const auto &punkte = gemarkor::Gemarkordaten::getPunkte();
    ASSERT_EQ(punkte.at(0)->getName(), QStringLiteral("H"));
    EXPECT_EQ(punkte.at(1)->getKoordinaten()->toString(), QStringLiteral("(10|0)"));

    // A point added while the points are shown says at once why it has no
    // coordinates, instead of showing the (0|0) of a new point.
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"K"}));
    EXPECT_EQ(spalte(PUNKTE, 3).last(), QStringLiteral("Längenmessung fehlt"));
}

// An undo or redo changes only the rows its edit changed, also when the points
// were reordered in the drawing in between: the reordering is a step of the
// history too, and undone first.
TEST_F(BedienungTest, RueckgaengigNachUmordnenTrifftDenRichtigenPunkt)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"A", "am Zaun"}));
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"B", "an der Eiche"}));
    ASSERT_NO_FATAL_FAILURE(ersetze(PUNKTE, 1, 1, QStringLiteral("am Brunnen")));
    ASSERT_EQ(spalte(PUNKTE, 1), QStringList({"am Zaun", "am Brunnen"}));

    ASSERT_NO_FATAL_FAILURE(doppelklickeZeichnung(Qt::LeftButton));
    const auto punkte = [] {
        QStringList namen;
        for (const auto &p : gemarkor::Gemarkordaten::getPunkte())
            namen << *p->getName() + QLatin1Char(':') + *p->getBeschreibung();
        return namen;
    };
    ASSERT_EQ(punkte(), QStringList({"B:am Brunnen", "A:am Zaun"}));
    EXPECT_EQ(gemarkor::HauptMenu::getmUndo()->text(), QStringLiteral("Rückgängig: Punkte umordnen"));
    EXPECT_EQ(spalte(PUNKTE, 0), QStringList({"B", "A"}));

    const auto befehl = [](QKeyCombination taste) { QTest::keySequence(&fenster(), QKeySequence(taste)); };
    befehl(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(punkte(), QStringList({"A:am Zaun", "B:am Brunnen"}));
    EXPECT_EQ(spalte(PUNKTE, 0), QStringList({"A", "B"}));
    befehl(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(punkte(), QStringList({"A:am Zaun", "B:an der Eiche"}));
    befehl(Qt::CTRL | Qt::Key_Y);
    befehl(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(punkte(), QStringList({"B:am Brunnen", "A:am Zaun"}));
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

// Long runs of edits of every kind, reorderings in the drawing, undos, redos
// and the main-polygon check box, with a record of what the history must give
// back: after every step each point holds its own name and description, in
// the order the steps done so far give, and the check box (outside the
// history) keeps what was last ticked on that point.
TEST_F(BedienungTest, JederSchrittTrifftNurSeineObjekte)
{
    using Punkt = gemarkor::daten::Vermessungspunkt;
    struct Zeile
    {
        const Punkt *punkt;
        QString name;
        QString beschreibung;
        bool operator==(const Zeile &) const = default;
    };
    using Zustand = std::vector<Zeile>;
    const auto jetzt = [] {
        Zustand z;
        for (const auto &p : gemarkor::Gemarkordaten::getPunkte())
            z.push_back({p.get(), p->getName().value_or(QString()), p->getBeschreibung().value_or(QString())});
        return z;
    };
    const auto text = [](const Zustand &z) {
        std::string t;
        for (const Zeile &zeile : z)
            t += "[" + zeile.name.toStdString() + ":" + zeile.beschreibung.toStdString() + "]";
        return t;
    };

    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    for (const char *name : {"P", "Q", "R", "S"})
        ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {name, QStringLiteral("bei ") + QLatin1String(name)}));
    komponenten::tabelle::TabellenModell &modell = *tabelle(PUNKTE).getErweitertesTabellenModell();

    std::vector<Zustand> verlauf{jetzt()};   // the state after each step of the history
    std::size_t cursor = 0;                   // the steps done
    std::map<const Punkt *, bool> polygon;    // the check box of each point
    for (const Zeile &z : verlauf[0])
        polygon[z.punkt] = true;

    std::mt19937 zufall(19);
    const auto wuerfle = [&zufall](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(zufall)); };
    const auto befehl = [](QKeyCombination taste) { QTest::keySequence(&fenster(), QKeySequence(taste)); };
    std::string schritte;
    for (int nr = 0; nr < 400; ++nr) {
        Zustand soll = verlauf[cursor];
        const int n = int(soll.size());
        const int i = n > 0 ? wuerfle(n) : 0;
        const QString wert = QStringLiteral("w%1").arg(nr);
        bool neuerSchritt = true;
        switch (n == 0 ? 6 : wuerfle(14)) {
        case 0: case 1:
            schritte += " Beschreibung" + std::to_string(i);
            ASSERT_NO_FATAL_FAILURE(klickeTab(PUNKTE));
            modell.setValueAt(wert, i, 1);
            soll[std::size_t(i)].beschreibung = wert;
            break;
        case 2:
            schritte += " Name" + std::to_string(i);
            ASSERT_NO_FATAL_FAILURE(klickeTab(PUNKTE));
            modell.setValueAt(wert, i, 0);
            soll[std::size_t(i)].name = wert;
            break;
        case 3:
            schritte += " links";
            ASSERT_NO_FATAL_FAILURE(doppelklickeZeichnung(Qt::LeftButton));
            std::rotate(soll.rbegin(), soll.rbegin() + 1, soll.rend());
            neuerSchritt = n > 1;
            break;
        case 4:
            schritte += " rechts";
            ASSERT_NO_FATAL_FAILURE(doppelklickeZeichnung(Qt::RightButton));
            std::rotate(soll.begin(), soll.begin() + 1, soll.end());
            neuerSchritt = n > 1;
            break;
        case 5:
            if (n < 2)
                continue;
            schritte += " tausche" + std::to_string(i);
            modell.swap(i, (i + 1) % n);
            std::swap(soll[std::size_t(i)], soll[std::size_t((i + 1) % n)]);
            break;
        case 6:
            if (n >= 6)
                continue;
            schritte += " neu" + std::to_string(i);
            modell.insertAt(i);
            soll.insert(soll.begin() + i, jetzt().at(std::size_t(i)));
            polygon[soll[std::size_t(i)].punkt] = true;
            break;
        case 7:
            if (n < 2)
                continue;
            schritte += " weg" + std::to_string(i);
            modell.deleteRow(i);
            soll.erase(soll.begin() + i);
            break;
        case 8: {
            schritte += " Haken" + std::to_string(i);
            bool &haken = polygon[soll[std::size_t(i)].punkt];
            haken = !haken;
            modell.setValueAt(haken, i, 2);
            neuerSchritt = false;
            break;
        }
        case 9: case 10: case 11:
            if (cursor == 0)
                continue;
            schritte += " Z";
            befehl(Qt::CTRL | Qt::Key_Z);
            soll = verlauf[--cursor];
            neuerSchritt = false;
            break;
        default:
            if (cursor + 1 == verlauf.size())
                continue;
            schritte += " Y";
            befehl(Qt::CTRL | Qt::Key_Y);
            soll = verlauf[++cursor];
            neuerSchritt = false;
            break;
        }
        if (neuerSchritt) {
            verlauf.resize(cursor + 1);
            verlauf.push_back(soll);
            ++cursor;
        }
        SCOPED_TRACE(schritte);
        ASSERT_EQ(text(jetzt()), text(soll));
        ASSERT_TRUE(jetzt() == soll) << "the same texts on other points";
        for (const auto &p : gemarkor::Gemarkordaten::getPunkte())
            ASSERT_EQ(p->isHauptpolygon(), polygon.at(p.get())) << p->getName()->toStdString();
    }
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

// "(gespeichert)" stands in the title only while nothing is unsaved: every
// change after a save takes it away again, a save brings it back.
TEST_F(BedienungTest, GespeichertStehtNurOhneUngespeicherteAenderungen)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"E"}));
    ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"F"}));
    const auto befehl = [this](QKeyCombination taste) { QTest::keySequence(&fenster(), QKeySequence(taste)); };
    const QString gespeichert = QStringLiteral("Kardolin (gespeichert) - titel.vtq");
    const QString offen = QStringLiteral("Kardolin - titel.vtq");
    dialoge->waehleDatei(pfad(QStringLiteral("titel.vtq")));
    befehl(Qt::CTRL | Qt::Key_U);
    ASSERT_EQ(fenster().windowTitle(), gespeichert);

    const std::vector<std::pair<const char *, std::function<void()>>> aenderungen{
        {"edit", [] { ASSERT_NO_FATAL_FAILURE(zeile(PUNKTE, {"G"})); }},
        {"undo", [&] { befehl(Qt::CTRL | Qt::Key_Z); }},
        {"redo", [&] { befehl(Qt::CTRL | Qt::Key_Y); }},
        {"check box", [] {
             VeraenderbareTabelle &punkte = tabelle(PUNKTE);
             punkte.waehleZelle(0, 2);
             QTest::keyClick(&punkte, Qt::Key_Space);
             ASSERT_FALSE(gemarkor::Gemarkordaten::getPunkte().at(0)->isHauptpolygon());
         }},
        {"reordered in the drawing", [] {
             ASSERT_NO_FATAL_FAILURE(klickeTab(POLYGON));
             fenster().findChild<gemarkor::PolygonZeichnung *>()->tausche();
         }},
    };
    for (const auto &[was, aenderung] : aenderungen) {
        SCOPED_TRACE(was);
        ASSERT_NO_FATAL_FAILURE(aenderung());
        EXPECT_EQ(fenster().windowTitle(), offen);
        befehl(Qt::CTRL | Qt::Key_S);
        EXPECT_EQ(fenster().windowTitle(), gespeichert);
    }

    // A window built by a load is titled as at start.
    dialoge->waehleDatei(pfad(QStringLiteral("titel.vtq")));
    befehl(Qt::CTRL | Qt::Key_O);
    entsorge();
    EXPECT_EQ(fenster().windowTitle(), offen);
}

// --- the keyboard after every change of a table ---

// Keys typed one after the other into a table, as a user goes on typing the
// next measurement: after Enter, an undo or a redo, a button beside the table,
// a click or a key that moves Qt's current cell unseen, the next key goes on
// from the cell where the user sees the selection, Tab, Shift+Tab, F2 and a
// typed key start from there with and without an open cell, and nothing lands
// in another row unseen; a Return that no cell takes changes nothing, and the
// keyboard can leave the table. What is saved is the check, as vtqdump shows
// it; the table's font changes only where a zoom button is pressed.
struct Tastenfolge
{
    const char *name;
    // The tab of the table, or KOORDINIERUNGEN_DIALOG: the readings of the
    // first measuring line, in its dialog.
    int tab;
    // Word by word: "+", "hoch", "runter" and "weg" the table's row buttons
    // (add, up, down, delete), "groesser" and "kleiner" its zoom buttons;
    // "Tab", "S-Tab" (Shift+Tab), "C-Tab", "C-S-Tab", "C-Down", "C-End", "F2",
    // "Enter", "Esc", "Del", "C-z" (undo) and "C-y" (redo) the keys;
    // "@row,column" a click on the cell, "^row,column" a Ctrl+click, "@unten"
    // a click below the rows; any other word is typed, "_" as a space.
    const char *tasten;
    // Of each element of the saved list: its values, joined by "|".
    QStringList gespeichert;
    // Typed into traverse.vtq (its line "Zaun" from E to F with three
    // readings) instead of a new exercise with the line "L1" from A to B.
    bool traverse = false;
    // The zoom steps the font takes on the way: larger when positive.
    int zoom = 0;
};

constexpr int KOORDINIERUNGEN_DIALOG = -1;

void PrintTo(const Tastenfolge &folge, std::ostream *os)
{
    *os << folge.name;
}

class TastenGehenWeiter : public BedienungTest, public ::testing::WithParamInterface<Tastenfolge>
{
protected:
    // Types the words into the table where the user's typing goes.
    static void tippeFolge(VeraenderbareTabelle &t, QStringView tasten)
    {
        using komponenten::VButton;
        const std::map<QStringView, VButton *> knoepfe{
            {u"+", t.getButtonAdd()},
            {u"hoch", mitTipp<VButton>(*t.getPanel(), QStringLiteral("Ausgewählte Zeile noch oben verschieben."))},
            {u"runter", mitTipp<VButton>(*t.getPanel(), QStringLiteral("Ausgewählte Zeile nach unten verschieben."))},
            {u"weg", t.getButtonDelete()},
            {u"groesser", mitTipp<VButton>(*t.getPanel(), QStringLiteral("Schrift vergrößern"))},
            {u"kleiner", mitTipp<VButton>(*t.getPanel(), QStringLiteral("Schrift verkleinern"))},
        };
        const std::map<QStringView, QKeyCombination> kombinationen{
            {u"Tab", QKeyCombination(Qt::Key_Tab)},
            {u"S-Tab", Qt::SHIFT | Qt::Key_Backtab},
            {u"C-Tab", Qt::CTRL | Qt::Key_Tab},
            {u"C-S-Tab", Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab},
            {u"C-Down", Qt::CTRL | Qt::Key_Down},
            {u"C-End", Qt::CTRL | Qt::Key_End},
            {u"F2", QKeyCombination(Qt::Key_F2)},
            {u"Enter", QKeyCombination(Qt::Key_Return)},
            {u"Esc", QKeyCombination(Qt::Key_Escape)},
            {u"Del", QKeyCombination(Qt::Key_Delete)},
        };
        for (QStringView wort : tasten.split(u' ', Qt::SkipEmptyParts)) {
            SCOPED_TRACE(wort.toString().toStdString());
            if (const auto knopf = knoepfe.find(wort); knopf != knoepfe.end()) {
                ASSERT_NE(knopf->second, nullptr);
                QTest::mouseClick(knopf->second, Qt::LeftButton);
                continue;
            }
            if (wort == u"@unten") {
                const QModelIndex letzte = t.model()->index(t.model()->rowCount() - 1, 0);
                const QPoint unten(t.visualRect(letzte).center().x(), t.visualRect(letzte).bottom() + 10);
                ASSERT_LT(unten.y(), t.viewport()->height());
                QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, unten);
                continue;
            }
            if (wort.startsWith(u'@') || wort.startsWith(u'^')) {
                const QList<QStringView> ort = wort.mid(1).split(u',');
                QTest::mouseClick(t.viewport(), Qt::LeftButton,
                                  wort.startsWith(u'^') ? Qt::ControlModifier : Qt::NoModifier,
                                  zellenRechteck(t, ort.at(0).toInt(), ort.at(1).toInt()).center());
                continue;
            }
            QWidget *ziel = t.window()->focusWidget();
            ASSERT_NE(ziel, nullptr);
            if (const auto kombination = kombinationen.find(wort); kombination != kombinationen.end())
                QTest::keyClick(ziel, kombination->second.key(), kombination->second.keyboardModifiers());
            else if (wort == u"C-z")
                taste(Qt::CTRL | Qt::Key_Z);
            else if (wort == u"C-y")
                taste(Qt::CTRL | Qt::Key_Y);
            else
                // The first key may open a cell, whose editor takes the rest.
                for (QChar zeichen : wort)
                    schreibe(t.window()->focusWidget(), QString(zeichen == u'_' ? u' ' : zeichen));
        }
    }

    // The elements of the saved file's list, as vtqdump prints them: of each,
    // the values that the list's columns show, texts without their quotes and
    // doubles as numbers.
    QStringList speichereUndLies(int tab)
    {
        const std::map<int, std::pair<QByteArray, QList<QByteArray>>> listen{
            {PUNKTE, {"vermessungspunkt", {"name", "beschreibung"}}},
            {WINKEL, {"winkelmessung", {"standpunkt", "von", "bis", "grad", "minuten"}}},
            {LAENGEN, {"laengenmessung", {"standpunkt", "endpunkt", "laenge"}}},
            {KOORDINIERUNGEN, {"koordinierungslinie", {"bezeichnung", "startpunkt", "endpunkt"}}},
            {KOORDINIERUNGEN_DIALOG, {"koordinierungsangabe", {"startpunkt", "endpunkt", "x", "y"}}},
        };
        const auto &[element, felder] = listen.at(tab);
        aktiviere(fenster());
        const QString datei = pfad(QStringLiteral("folge.vtq"));
        dialoge->waehleDatei(datei);
        QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_U));
        QFile gespeichert(datei);
        if (!gespeichert.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "nothing saved";
            return {};
        }
        const QByteArray auszug = werkzeuge::Kartenauszug::von(*gemarkor::Kartenformat::lese(gespeichert));
        static const QRegularExpression wert(QStringLiteral(R"re((\w+)=("(?:[^"\\]|\\.)*"|\S+))re"));
        QStringList elemente;
        for (const QByteArray &zeile : auszug.split('\n')) {
            if (!zeile.trimmed().startsWith(element + ' '))
                continue;
            std::map<QByteArray, QString> werte;
            for (const QRegularExpressionMatch &feld : wert.globalMatch(QString::fromLatin1(zeile))) {
                QString text = feld.captured(2);
                if (text.startsWith(u'"'))
                    text = text.mid(1, text.size() - 2);
                else if (text.startsWith(QStringLiteral("0x")) && text.size() == 18)
                    text = QString::number(std::bit_cast<double>(text.mid(2).toULongLong(nullptr, 16)));
                werte[feld.captured(1).toLatin1()] = text;
            }
            QStringList spalten;
            for (const QByteArray &feld : felder)
                spalten.append(werte[feld]);
            elemente.append(spalten.join(u'|'));
        }
        return elemente;
    }
};

TEST_P(TastenGehenWeiter, NurDortWoDieAuswahlSteht)
{
    const Tastenfolge &folge = GetParam();
    const auto tippe = [&folge](VeraenderbareTabelle &t) {
        ASSERT_NO_FATAL_FAILURE(tippeFolge(t, QString::fromUtf8(folge.tasten)));
        if (folge.zoom == 0) {
            EXPECT_EQ(t.getSchriftGroesse(), VeraenderbareTabelle::KEINE_SCHRIFTGROESSE);
        } else {
            const auto basis = static_cast<float>(QApplication::font("QTextEdit").pointSizeF());
            EXPECT_FLOAT_EQ(t.getSchriftGroesse(), basis * (1.0f + 0.1f * static_cast<float>(folge.zoom)));
        }
    };
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    if (folge.traverse) {
        ASSERT_NO_FATAL_FAILURE(lade(QStringLiteral(KARDOLIN_FIXTURES "/traverse.vtq")));
    }
    if (folge.tab == KOORDINIERUNGEN_DIALOG) {
        if (!folge.traverse) {
            ASSERT_NO_FATAL_FAILURE(zeile(KOORDINIERUNGEN, {"L1", "A", "B"}));
        }
        ASSERT_NO_FATAL_FAILURE(klickeTab(KOORDINIERUNGEN));
        VeraenderbareTabelle &linien = tabelle(KOORDINIERUNGEN);
        linien.waehleZelle(0, 3);
        bool getippt = false;
        const SobaldModal nutzer([&](QWidget *dialog) {
            auto *angaben = dialog->findChild<VeraenderbareTabelle *>();
            ASSERT_NE(angaben, nullptr);
            // The user types into the dialog as the active window.
            QApplication::setActiveWindow(dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            ASSERT_NO_FATAL_FAILURE(tippe(*angaben));
            getippt = true;
            dialog->close();
        });
        QTest::keyClick(&linien, Qt::Key_Return);
        ASSERT_TRUE(getippt);
    } else {
        ASSERT_NO_FATAL_FAILURE(klickeTab(folge.tab));
        ASSERT_NO_FATAL_FAILURE(tippe(tabelle(folge.tab)));
    }
    EXPECT_EQ(speichereUndLies(folge.tab), folge.gespeichert);
}

INSTANTIATE_TEST_SUITE_P(
    JedeTabelle, TastenGehenWeiter,
    ::testing::Values(
        // The next length typed after Enter, as in a spreadsheet: "B" goes into
        // the selected length, which takes no letter, and Tab goes on in a new
        // row. Before, the keys after Enter overwrote the first row.
        Tastenfolge{"Laengen nach Enter", LAENGEN, "+ A Tab B Tab 10 Enter B Tab C Tab 12 Enter",
                    {"A|B|10", "C|12|0"}},
        Tastenfolge{"Laengen Tab ohne Zelle", LAENGEN, "+ A Tab B Tab 10 Enter Tab B Tab C Tab 12 Enter",
                    {"A|B|10", "B|C|12"}},
        Tastenfolge{"Laengen nach Rueckgaengig", LAENGEN, "+ A Tab B Tab 10 Enter C-z Tab X Enter",
                    {"A|B|0", "X||0"}},
        Tastenfolge{"Laengen nach Wiederherstellen", LAENGEN, "+ A Tab B Tab 10 Enter C-z C-y Tab X Enter",
                    {"A|B|10", "X||0"}},
        Tastenfolge{"Laengen Umschalt-Tab in der Zelle", LAENGEN, "+ A Tab B Tab 10 S-Tab C Enter", {"A|C|10"}},
        Tastenfolge{"Laengen Umschalt-Tab ohne Zelle", LAENGEN, "+ A Tab B Tab 10 Enter S-Tab S-Tab X Enter",
                    {"X|B|10"}},
        Tastenfolge{"Winkel Tab ohne Zelle", WINKEL, "+ F Tab E Tab G Tab 90 Tab 0 Enter Tab G Tab F Tab H Tab 90 Enter",
                    {"F|E|G|90|0", "G|F|H|90|0"}},
        Tastenfolge{"Winkel nach Rueckgaengig", WINKEL, "+ F Tab E Tab G Tab 90 Enter C-z S-Tab X Enter",
                    {"F|E|X|0|0"}},
        Tastenfolge{"Winkel nach Wiederherstellen", WINKEL, "+ F Tab E Tab G Tab 90 Enter C-z C-y S-Tab X Enter",
                    {"F|E|X|90|0"}},
        Tastenfolge{"Winkel Umschalt-Tab in der Zelle", WINKEL, "+ F Tab E Tab G S-Tab X Enter", {"F|X|G|0|0"}},
        // Enter leaves the description selected: the next key replaces it, and
        // no longer the first point's name.
        Tastenfolge{"Punkte nach Enter", PUNKTE, "+ A Tab Zaun Enter B Enter", {"A|B"}},
        Tastenfolge{"Punkte Tab ohne Zelle", PUNKTE, "+ A Tab Zaun Enter Tab Tab Tab B Enter", {"A|Zaun", "B|"}},
        // Tab after an undo goes on to the check box "Polygon", which takes no
        // letter; before, it went to the first point's name.
        Tastenfolge{"Punkte nach Rueckgaengig", PUNKTE, "+ A Tab Zaun Enter C-z Tab X Enter", {"A|"}},
        Tastenfolge{"Punkte nach Wiederherstellen", PUNKTE, "+ A Tab Zaun Enter C-z C-y Tab X Enter", {"A|Zaun"}},
        Tastenfolge{"Punkte Umschalt-Tab in der Zelle", PUNKTE, "+ A Tab Zaun S-Tab X Enter", {"X|Zaun"}},
        Tastenfolge{"Linien Tab ohne Zelle", KOORDINIERUNGEN, "+ L1 Tab A Tab B Enter Tab Tab L2 Enter",
                    {"L1|A|B", "L2|-|-"}},
        Tastenfolge{"Linien nach Rueckgaengig", KOORDINIERUNGEN, "+ L1 Tab A Tab B Enter C-z S-Tab X Enter",
                    {"L1|X|-"}},
        Tastenfolge{"Linien Umschalt-Tab in der Zelle", KOORDINIERUNGEN, "+ L1 Tab A S-Tab X Enter", {"X|A|-"}},
        Tastenfolge{"Angaben nach Enter", KOORDINIERUNGEN_DIALOG, "+ Tab Tab 3 Tab 1 Enter 5 Tab Tab Tab 7 Enter",
                    {"A|B|3|5", "A|B|7|0"}},
        Tastenfolge{"Angaben Tab ohne Zelle", KOORDINIERUNGEN_DIALOG, "+ Tab Tab 3 Tab 1 Enter Tab Tab Tab 7 Enter",
                    {"A|B|3|1", "A|B|7|0"}},
        Tastenfolge{"Angaben Umschalt-Tab in der Zelle", KOORDINIERUNGEN_DIALOG, "+ Tab Tab 3 S-Tab C Enter",
                    {"A|C|3|0"}},
        Tastenfolge{"Angaben Umschalt-Tab ohne Zelle", KOORDINIERUNGEN_DIALOG, "+ Tab Tab 3 Tab 1 Enter S-Tab 4 Enter",
                    {"A|B|4|1"}},
        // Qt makes a cell current that the user does not see selected: the
        // first cell as the table gets the focus, Ctrl with an arrow key or with
        // End, a click below the rows, a Ctrl+click that deselects. Tab, F2 and
        // a typed key (a space too) go from the selected cell the user sees; Tab
        // from the first cell when none is.
        Tastenfolge{"Angaben Tab nach dem Oeffnen", KOORDINIERUNGEN_DIALOG, "Tab Q Enter",
                    {"Q|F|2.5|1", "E|F|5|-0.75", "E|F|7.5|1.25"}, true},
        Tastenfolge{"Angaben Tabs bis x", KOORDINIERUNGEN_DIALOG, "Tab Tab Tab 3 Enter",
                    {"E|F|3|1", "E|F|5|-0.75", "E|F|7.5|1.25"}, true},
        Tastenfolge{"Angaben StrgPfeil", KOORDINIERUNGEN_DIALOG, "@0,0 C-Down C-Down Tab Q Enter",
                    {"E|Q|2.5|1", "E|F|5|-0.75", "E|F|7.5|1.25"}, true},
        Tastenfolge{"Angaben Klick unter die Zeilen", KOORDINIERUNGEN_DIALOG, "@1,2 @unten Tab Q Enter",
                    {"Q|F|2.5|1", "E|F|5|-0.75", "E|F|7.5|1.25"}, true},
        Tastenfolge{"Angaben StrgKlick", KOORDINIERUNGEN_DIALOG, "@0,2 ^1,2 ^1,2 Tab 4 Enter",
                    {"E|F|2.5|4", "E|F|5|-0.75", "E|F|7.5|1.25"}, true},
        Tastenfolge{"Laengen StrgPfeil", LAENGEN, "@0,0 C-Down C-Down Tab Z Enter",
                    {"E|Z|10", "F|G|10", "G|H|10", "H|E|10"}, true},
        Tastenfolge{"Punkte StrgTab", PUNKTE, "@3,3 C-Tab Tab X Enter", {"E|", "F|", "G|", "H|"}, true},
        Tastenfolge{"Punkte Klick unter die Zeilen", PUNKTE, "@1,1 @unten Tab X Enter",
                    {"X|", "F|", "G|", "H|"}, true},
        Tastenfolge{"Punkte StrgKlick", PUNKTE, "@1,0 ^2,0 ^2,0 Tab X Enter", {"E|", "F|X", "G|", "H|"}, true},
        Tastenfolge{"Punkte StrgPfeil F2", PUNKTE, "@0,1 C-Down C-Down F2 XX Enter",
                    {"E|XX", "F|", "G|", "H|"}, true},
        Tastenfolge{"Punkte StrgPfeil tippen", PUNKTE, "@0,1 C-Down Baum Enter", {"E|Baum", "F|", "G|", "H|"}, true},
        Tastenfolge{"Punkte StrgEnde Leertaste", PUNKTE, "@0,1 C-End _Baum Enter",
                    {"E| Baum", "F|", "G|", "H|"}, true},
        // In the dialog, which has no tabs, Ctrl+Tab and Ctrl+Shift+Tab leave the
        // table from any cell in one press, an open one stored first: Ctrl+Tab
        // for the zoom bar (Shift+Tab comes back), Ctrl+Shift+Tab for the tool
        // bar, where Space presses "runter" and the button keeps the keyboard:
        // the Q typed next reaches no cell. Before, Ctrl+Shift+Tab from an open
        // cell stopped on the table, and the 8 typed next replaced the 9.
        Tastenfolge{"Angaben StrgTab", KOORDINIERUNGEN_DIALOG, "@2,0 C-Tab S-Tab Q Enter",
                    {"E|F|2.5|1", "E|F|5|-0.75", "Q|F|7.5|1.25"}, true},
        Tastenfolge{"Angaben StrgTab in der Zelle", KOORDINIERUNGEN_DIALOG, "@2,0 Q C-Tab S-Tab Tab R Enter",
                    {"E|F|2.5|1", "E|F|5|-0.75", "Q|R|7.5|1.25"}, true},
        Tastenfolge{"Angaben StrgUmschaltTab", KOORDINIERUNGEN_DIALOG, "@0,0 C-S-Tab _ Q Enter",
                    {"E|F|5|-0.75", "E|F|2.5|1", "E|F|7.5|1.25"}, true},
        Tastenfolge{"Angaben StrgUmschaltTab in der Zelle", KOORDINIERUNGEN_DIALOG, "Tab 9 C-S-Tab 8 Enter",
                    {"9|F|2.5|1", "E|F|5|-0.75", "E|F|7.5|1.25"}, true},
        // A mouse click on "runter", which Ctrl+Shift+Tab reached, moves the
        // reading once and hands the keyboard to the table: the Q typed next
        // goes into the moved reading's selected "Startpunkt". Before, the
        // button kept the keyboard and the Q reached no cell.
        Tastenfolge{"Angaben StrgUmschaltTab und Klick", KOORDINIERUNGEN_DIALOG, "Tab C-S-Tab runter Q Enter",
                    {"E|F|5|-0.75", "Q|F|2.5|1", "E|F|7.5|1.25"}, true},
        // A button reached by the keyboard keeps it: each Space presses it once
        // more, the new reading moves up three places and the font grows two
        // steps. Before, the keyboard went to the table after the first Space,
        // and the next spaces replaced the selected point name.
        Tastenfolge{"Angaben dreimal hoch mit der Leertaste", KOORDINIERUNGEN_DIALOG,
                    "+ G Enter C-S-Tab S-Tab _ _ _ Enter",
                    {"G|F|0|0", "E|F|2.5|1", "E|F|5|-0.75", "E|F|7.5|1.25"}, true},
        // In the main window the keyboard reaches the zoom bar from the tab bar:
        // E's name selected, Ctrl+Shift+Tab twice shows the drawing, Tab twice
        // goes over its print button to the tab bar, Ctrl+Tab twice back to the
        // points, and Shift+Tab back over the row buttons to "Schrift
        // vergrößern".
        Tastenfolge{"Punkte zweimal groesser mit der Leertaste", PUNKTE,
                    "@0,0 C-S-Tab C-S-Tab Tab Tab C-Tab C-Tab S-Tab S-Tab S-Tab S-Tab S-Tab S-Tab S-Tab _ _ Enter",
                    {"E|", "F|", "G|", "H|"}, true, 2},
        // A new line's readings by the keyboard alone: from the empty table Tab
        // or Shift+Tab goes on to the buttons, Space presses "+".
        Tastenfolge{"Angaben neue Linie mit Tab", KOORDINIERUNGEN_DIALOG, "Tab _ Tab Tab 3 Tab 1 Enter", {"A|B|3|1"}},
        Tastenfolge{"Angaben neue Linie mit Umschalt-Tab", KOORDINIERUNGEN_DIALOG,
                    "S-Tab S-Tab _ Tab Tab 3 Tab 1 Enter", {"A|B|3|1"}},
        // After a click on a row button the keys go to the selected cell, not
        // to the button (whose Return, in the dialog, pressed it once more).
        Tastenfolge{"Punkte hoch und tippen", PUNKTE, "@2,0 hoch Alter_Brunnen Enter",
                    {"E|", "Alter Brunnen|", "F|", "H|"}, true},
        Tastenfolge{"Laengen runter und tippen", LAENGEN, "@0,2 runter 12 Enter",
                    {"F|G|10", "E|F|12", "G|H|10", "H|E|10"}, true},
        Tastenfolge{"Punkte loeschen und Tab", PUNKTE, "@1,0 weg Tab X Enter", {"X|", "G|", "H|"}, true},
        Tastenfolge{"Angaben hoch und tippen", KOORDINIERUNGEN_DIALOG, "@2,2 hoch 9 Enter",
                    {"E|F|2.5|1", "E|F|9|1.25", "E|F|5|-0.75"}, true},
        Tastenfolge{"Angaben runter und Enter", KOORDINIERUNGEN_DIALOG, "@0,0 runter Enter",
                    {"E|F|5|-0.75", "E|F|2.5|1", "E|F|7.5|1.25"}, true},
        // The same after a zoom button; no button answers a Return that no cell
        // takes, which before grew the font from the second Return on.
        Tastenfolge{"Punkte kleiner und tippen", PUNKTE, "@0,1 kleiner Baum Enter", {"E|Baum", "F|", "G|", "H|"},
                    true, -1},
        Tastenfolge{"Angaben groesser und tippen", KOORDINIERUNGEN_DIALOG, "@0,2 groesser 9 Enter",
                    {"E|F|9|1", "E|F|5|-0.75", "E|F|7.5|1.25"}, true, 1},
        Tastenfolge{"Angaben Enter ohne Zelle", KOORDINIERUNGEN_DIALOG, "Tab Q Enter Enter Enter",
                    {"Q|F|2.5|1", "E|F|5|-0.75", "E|F|7.5|1.25"}, true},
        Tastenfolge{"Angaben Wert und zweimal Enter", KOORDINIERUNGEN_DIALOG, "@0,2 7 Enter Enter",
                    {"E|F|7|1", "E|F|5|-0.75", "E|F|7.5|1.25"}, true},
        // The new row's name and H's, selected together, are one cell once the
        // undo has taken the new row away: DELETE empties it once, and one undo
        // brings it back.
        Tastenfolge{"Punkte Auswahl nach Rueckgaengig", PUNKTE, "+ Esc @3,0 ^4,0 C-z Del C-z",
                    {"E|", "F|", "G|", "H|"}, true}),
    [](const ::testing::TestParamInfo<Tastenfolge> &info) {
        QString name = QString::fromLatin1(info.param.name);
        name.remove(u' ').remove(u'-');
        return name.toStdString();
    });

// Ctrl+Tab and Ctrl+Shift+Tab switch the window's tabs, from a selected cell
// as from an open one, whose text is stored first; they move nothing in the
// table, so Tab goes on from the cell the user left selected.
TEST_F(BedienungTest, StrgTabWechseltDenReiter)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(lade(QStringLiteral(KARDOLIN_FIXTURES "/traverse.vtq")));
    ASSERT_NO_FATAL_FAILURE(klickeTab(PUNKTE));
    VeraenderbareTabelle &punkte = tabelle(PUNKTE);
    klickeZelle(punkte, 1, 1);
    taste(Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(fenster().getKarten()->currentIndex(), WINKEL);
    EXPECT_EQ(punkte.currentIndex(), punkte.model()->index(1, 1));
    taste(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
    ASSERT_EQ(fenster().getKarten()->currentIndex(), PUNKTE);
    EXPECT_EQ(QApplication::focusWidget(), &punkte);
    EXPECT_EQ(punkte.currentIndex(), punkte.model()->index(1, 1));

    doppelklickeZelle(punkte, 2, 1);
    ASSERT_TRUE(punkte.isEditing());
    schreibe(punkte.getEditorFeld(), QStringLiteral("Brunnen"));
    taste(Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(fenster().getKarten()->currentIndex(), WINKEL);
    EXPECT_FALSE(punkte.isEditing());
    EXPECT_EQ(spalte(PUNKTE, 1), QStringList({"", "", "Brunnen", ""}));
}

// A key typed while no cell is selected writes into no cell and selects
// none: Qt makes the first cell current when the table gets the focus, and
// would then open it, select it on Space, or jump to the cell whose text
// begins with the key ("G" to G's name), which the next key would then
// replace.
TEST_F(BedienungTest, OhneGewaehlteZelleSchreibtEineTasteNirgends)
{
    starte();
    ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    ASSERT_NO_FATAL_FAILURE(lade(QStringLiteral(KARDOLIN_FIXTURES "/traverse.vtq")));
    ASSERT_NO_FATAL_FAILURE(klickeTab(PUNKTE));
    VeraenderbareTabelle &punkte = tabelle(PUNKTE);
    punkte.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &punkte);
    const QStringList vorher = texte(PUNKTE);

    for (const char *text : {"G", "Z", " "}) {
        SCOPED_TRACE(text);
        schreibe(&punkte, QString::fromLatin1(text));
        EXPECT_FALSE(punkte.isEditing());
        EXPECT_TRUE(punkte.selectionModel()->selectedIndexes().isEmpty());
    }
    taste(Qt::Key_Return);
    EXPECT_EQ(texte(PUNKTE), vorher);
    EXPECT_FALSE(gemarkor::Rueckgaengig::isVeraenderungen());
}

// The row buttons act on the selected row also when a cell of it is still
// open: the text is stored first, and the row stays selected for the button.
TEST_F(BedienungTest, ZeilenknoepfeHandelnNachDemSpeichernDerOffenenZelle)
{
    const std::vector<std::pair<const char *, QStringList>> faelle{
        {"Ausgewählte Zeile noch oben verschieben.", {"E", "GZ", "F", "H"}},
        {"Ausgewählte Zeile nach unten verschieben.", {"E", "F", "H", "GZ"}},
        {"Punkt löschen.", {"E", "F", "H"}},
    };
    starte();
    for (const auto &[knopf, namen] : faelle) {
        SCOPED_TRACE(knopf);
        if (gemarkor::Rueckgaengig::isVeraenderungen())
            dialoge->antworte(gemarkor::Dialoge::Antwort::Ja); // loaded again over the changes
        ASSERT_NO_FATAL_FAILURE(lade(QStringLiteral(KARDOLIN_FIXTURES "/traverse.vtq")));
        ASSERT_NO_FATAL_FAILURE(klickeTab(PUNKTE));
        VeraenderbareTabelle &punkte = tabelle(PUNKTE);
        doppelklickeZelle(punkte, 2, 0);
        ASSERT_TRUE(punkte.isEditing());
        schreibe(punkte.getEditorFeld(), QStringLiteral("Z"));
        auto *gefunden = mitTipp<komponenten::VButton>(*punkte.getPanel(), QString::fromUtf8(knopf));
        ASSERT_NE(gefunden, nullptr);
        QTest::mouseClick(gefunden, Qt::LeftButton);
        QStringList gespeichert;
        for (const auto &punkt : gemarkor::Gemarkordaten::getPunkte())
            gespeichert.append(*punkt->getName());
        EXPECT_EQ(gespeichert, namen);
        EXPECT_FALSE(punkte.isEditing());
        EXPECT_TRUE(dialoge->informationen().empty());
        dialoge->vergiss();
    }
}

} // namespace
} // namespace kardolin_test
