// Tests of the editable table: tool bar by mask, row buttons, context menu, Tab and Enter, font zoom, empty-table hint.
#include "komponenten/tabelle/VeraenderbareTabelle.h"

#include "eingabehilfen/Testhilfen.h"
#include "gemarkor/Meldungen.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/VButton.h"
#include "komponenten/VToolbar.h"
#include "komponenten/tabelle/ProtokollModell.h"
#include "komponenten/text/HTMLTextFeld.h"
#include "support/ArbeitsordnerFuerTest.h"
#include "support/SkriptDialoge.h"
#include "support/TabelleImFenster.h"
#include "support/Widgethilfen.h"
#include "support/Zellenmaus.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

using komponenten::VButton;
using komponenten::tabelle::VeraenderbareTabelle;
using kardolin_test::ProtokollModell;
using kardolin_test::doppelklickeZelle;
using kardolin_test::klickeZelle;
using kardolin_test::zellenRechteck;

namespace {

class VeraenderbareTabelleTest : public ::testing::Test
{
protected:
    void SetUp() override { gemarkor::Meldungen::zuruecksetzenFuerTests(); }

    void baue()
    {
        tabelle = kardolin_test::zeigeTabelle(modell, panel);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        modell.nimmProtokoll();
    }

    QRect zelle(int row, int column) const { return zellenRechteck(*tabelle, row, column); }

    void klicke(int row, int column, Qt::MouseButton knopf = Qt::LeftButton)
    {
        klickeZelle(*tabelle, row, column, knopf);
    }

    // The middle of the check box in a yes/no cell, where a click ticks it.
    QPoint haken(int row, int column) const
    {
        QStyleOptionViewItem option;
        option.initFrom(tabelle);
        option.rect = zelle(row, column);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        return tabelle->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tabelle).center();
    }

    void bearbeite(int row, int column)
    {
        doppelklickeZelle(*tabelle, row, column);
        ASSERT_TRUE(tabelle->isEditing());
    }

    void waehleZeilen(const QList<int> &zeilen, int spalte = 0)
    {
        tabelle->clearSelection();
        for (int zeile : zeilen)
            tabelle->selectionModel()->select(modell.index(zeile, spalte), QItemSelectionModel::Select);
    }

    // The tool tips of the tool bar's components, from the left.
    QStringList werkzeuge() const
    {
        QStringList tipps;
        QLayout *anordnung = tabelle->getToolbar()->layout();
        for (int i = 0; i < anordnung->count(); ++i)
            tipps << anordnung->itemAt(i)->widget()->toolTip();
        return tipps;
    }

    VButton *knopf(const QString &tipp) const { return kardolin_test::mitTipp<VButton>(*panel, tipp); }

    // A table of the model's own order (sorting allowed), then sorted ascending
    // by its first column: the rows show as 3, 1, 4, 0, 2 ("a" to "e").
    void baueSortiert()
    {
        modell.sortierbar = true;
        const QStringList erste{"d", "b", "e", "a", "c"};
        for (int zeile = 0; zeile < 5; ++zeile)
            modell.setzeText(zeile, 0, erste[zeile]);
        ASSERT_NO_FATAL_FAILURE(baue());
        ASSERT_EQ(gezeigteZeilen(), (QList<int>{0, 1, 2, 3, 4}));
        klickeKopf(0);
        ASSERT_EQ(gezeigteZeilen(), (QList<int>{3, 1, 4, 0, 2}));
        modell.nimmProtokoll();
    }

    void klickeKopf(int spalte)
    {
        QHeaderView *kopf = tabelle->horizontalHeader();
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(spalte) + 10, kopf->height() / 2));
    }

    // The model's rows as the table shows them, from the top down.
    QList<int> gezeigteZeilen() const
    {
        QList<int> zeilen;
        for (QModelIndex zelle = tabelle->indexAt(QPoint(2, 1)); zelle.isValid();
             zelle = tabelle->indexAt(QPoint(2, tabelle->visualRect(zelle).bottom() + 2)))
            zeilen << zelle.row();
        return zeilen;
    }

    // What the strip under the table shows: the hint or the zoom bar.
    bool zeigtHinweis() const
    {
        auto *hinweis = panel->findChild<QLabel *>();
        return hinweis->text() == VeraenderbareTabelle::LEERTABELLE_HINWEIS && hinweis->isVisible()
               && !knopf(QStringLiteral("Schrift vergrößern"))->isVisible();
    }
    bool zeigtZoomleiste() const
    {
        return !panel->findChild<QLabel *>()->isVisible() && knopf(QStringLiteral("Schrift vergrößern"))->isVisible();
    }

    // Failures go to the error log file in the working directory.
    ArbeitsordnerFuerTest ordner;
    kardolin_test::SkriptDialogeInstalliert dialoge;
    kardolin_test::HilfeModell modell{5, 3};
    VeraenderbareTabelle *tabelle = nullptr;
    std::unique_ptr<QWidget> panel;
};

TEST_F(VeraenderbareTabelleTest, DieWerkzeugleisteFolgtDerKnopfmaske)
{
    const QString hinzu = QStringLiteral("Punkt hinzufügen.");
    const QString weg = QStringLiteral("Punkt löschen.");
    const QString hoch = QStringLiteral("Ausgewählte Zeile noch oben verschieben.");
    const QString runter = QStringLiteral("Ausgewählte Zeile nach unten verschieben.");
    const QString pdf = QStringLiteral("PDF-Datei der Tabelle anzeigen");
    const QString drucken = QStringLiteral("Druckdialog für Tabelle anzeigen");
    const struct
    {
        int maske;
        QStringList erwartet;
    } faelle[] = {
        {0, {}},
        {1, {hinzu, weg}},
        {2, {}},
        {4, {hoch, runter}},
        {5, {hinzu, weg, hoch, runter}},
        {31, {hinzu, weg, hoch, runter, pdf, drucken}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.maske);
        modell.maske = fall.maske;
        ASSERT_NO_FATAL_FAILURE(baue());
        EXPECT_EQ(werkzeuge(), fall.erwartet);
        // No tool bar at all (and no overflow button) when there is nothing to show.
        EXPECT_EQ(tabelle->getToolbar()->isVisibleTo(panel.get()), !fall.erwartet.isEmpty());
        EXPECT_EQ(tabelle->getButtonAdd() != nullptr, (fall.maske & 1) != 0);
        panel.reset();
    }
}

// A table built without tool-bar content gets its tool bar above the table when
// a component is added, not as a loose child lying over the table.
TEST_F(VeraenderbareTabelleTest, KomponentenDerWerkzeugleisteStehenUeberDerTabelle)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    ASSERT_FALSE(tabelle->getToolbar()->isVisibleTo(panel.get()));
    auto *knopf = komponenten::erzeuge<VButton>(QStringLiteral("Extra"));
    auto *etikett = new QLabel(QStringLiteral("Etikett"));
    tabelle->addComponentToToolbar(knopf);
    tabelle->addComponentInOriginalSizeToToolbar(etikett);
    QTest::qWait(0);

    const auto imPanel = [this](const QWidget *w) { return QRect(w->mapTo(panel.get(), QPoint()), w->size()); };
    EXPECT_TRUE(knopf->isVisible());
    EXPECT_TRUE(etikett->isVisible());
    EXPECT_EQ(knopf->size(), QSize(35, 35));
    EXPECT_EQ(werkzeuge().size(), 2);
    const QRect leiste = imPanel(tabelle->getToolbar());
    EXPECT_TRUE(leiste.contains(imPanel(knopf)));
    EXPECT_LT(leiste.bottom(), imPanel(tabelle).top());
}

TEST_F(VeraenderbareTabelleTest, HinzufuegenHaengtEineZeileAnUndBearbeitetIhreErsteZelle)
{
    modell.maske = VeraenderbareTabelle::BUTTONS_ADD_AND_DELETE;
    ASSERT_NO_FATAL_FAILURE(baue());
    tabelle->getButtonAdd()->click();

    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("insertAt")), QStringList{"insertAt(5)"});
    ASSERT_TRUE(tabelle->isEditing());
    EXPECT_EQ(tabelle->getEditingRow(), 5);
    EXPECT_EQ(tabelle->getEditingColumn(), 0);
    EXPECT_EQ(tabelle->currentIndex(), modell.index(5, 0));
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("P6"));
    tabelle->stopEditing();
    EXPECT_EQ(modell.getValueAt(5, 0).toString(), QStringLiteral("P6"));
}

TEST_F(VeraenderbareTabelleTest, LoeschenGehtVonDerLetztenZurErstenGewaehltenZeile)
{
    modell.maske = VeraenderbareTabelle::BUTTONS_ADD_AND_DELETE;
    ASSERT_NO_FATAL_FAILURE(baue());
    tabelle->getButtonDelete()->click(); // nothing selected: nothing happens
    EXPECT_TRUE(modell.nimmProtokoll().filter(QStringLiteral("deleteRow")).isEmpty());

    waehleZeilen({1, 3, 4});
    tabelle->getButtonDelete()->click();
    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("deleteRow")),
              (QStringList{"deleteRow(4)", "deleteRow(3)", "deleteRow(1)"}));
    EXPECT_EQ(modell.getRowCount(), 2);
    EXPECT_EQ(modell.getValueAt(1, 0).toString(), QStringLiteral("z2s0"));
    EXPECT_TRUE(tabelle->getSelectedRows().isEmpty());
    EXPECT_FALSE(tabelle->getButtonDelete()->isEnabled());
}

TEST_F(VeraenderbareTabelleTest, EinScheiterndesLoeschenWirdProtokolliertUndHaeltDieRestlichenZeilen)
{
    modell.maske = VeraenderbareTabelle::BUTTONS_ADD_AND_DELETE;
    modell.scheiterndeZeile = 3;
    ASSERT_NO_FATAL_FAILURE(baue());
    waehleZeilen({1, 3, 4});
    tabelle->deleteActiveRow();

    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("deleteRow")),
              (QStringList{"deleteRow(4)", "deleteRow(3)"}));
    EXPECT_EQ(modell.getRowCount(), 4);
    EXPECT_EQ(gemarkor::Meldungen::getNonUserMessages().size(), 1);
    EXPECT_TRUE(dialoge->aufrufe().empty());
    EXPECT_TRUE(tabelle->getSelectedRows().isEmpty());
}

// A row hook that fails behind a button or a menu entry does not leave the
// slot: it is logged and the user is told. (A failed deletion alone is only
// logged, above.)
TEST_F(VeraenderbareTabelleTest, EinScheiterndesEinfuegenWirdProtokolliertUndGemeldet)
{
    modell.maske = VeraenderbareTabelle::BUTTONS_ADD_AND_DELETE;
    ASSERT_NO_FATAL_FAILURE(baue());
    modell.scheiterndeZeile = 5;
    EXPECT_NO_THROW(tabelle->getButtonAdd()->click());
    modell.scheiterndeZeile = 1;
    klicke(1, 0, Qt::RightButton);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_NO_THROW(menu->actions().at(0)->trigger());
    menu->close();

    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("insertAt")), (QStringList{"insertAt(5)", "insertAt(1)"}));
    EXPECT_EQ(modell.getRowCount(), 5);
    EXPECT_EQ(gemarkor::Meldungen::getNonUserMessages().size(), 2);
    EXPECT_EQ(dialoge->informationen(),
              (std::vector<QString>{QStringLiteral("Ausführen nicht möglich."), QStringLiteral("Ausführen nicht möglich.")}));
}

TEST_F(VeraenderbareTabelleTest, VerschiebenNimmtDieAuswahlMit)
{
    modell.maske = VeraenderbareTabelle::BUTTONS_SORT;
    ASSERT_NO_FATAL_FAILURE(baue());
    VButton *hoch = knopf(QStringLiteral("Ausgewählte Zeile noch oben verschieben."));
    VButton *runter = knopf(QStringLiteral("Ausgewählte Zeile nach unten verschieben."));
    EXPECT_FALSE(hoch->isEnabled());

    waehleZeilen({2}, 1);
    EXPECT_TRUE(hoch->isEnabled());
    hoch->click();
    EXPECT_EQ(modell.nimmProtokoll().filter(QRegularExpression("^(up|down|swap)")), (QStringList{"up", "swap(2,1)"}));
    EXPECT_EQ(modell.getValueAt(1, 0).toString(), QStringLiteral("z2s0"));
    EXPECT_EQ(tabelle->currentIndex(), modell.index(1, 1));
    EXPECT_EQ(tabelle->selectionModel()->selectedIndexes(), QModelIndexList{modell.index(1, 1)});

    runter->click();
    runter->click();
    EXPECT_EQ(modell.nimmProtokoll().filter(QRegularExpression("^(up|down|swap)")),
              (QStringList{"down", "swap(1,2)", "down", "swap(2,3)"}));
    EXPECT_EQ(tabelle->getSelectedRows(), QList<int>{3});

    // At the ends nothing moves.
    waehleZeilen({0});
    hoch->click();
    waehleZeilen({4});
    runter->click();
    EXPECT_TRUE(modell.nimmProtokoll().filter(QRegularExpression("^(up|down|swap)")).isEmpty());
}

TEST_F(VeraenderbareTabelleTest, DasKontextmenueWaehltDieZeileUndRuftDasModell)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    klicke(2, 1, Qt::RightButton);
    EXPECT_EQ(tabelle->getSelectedRows(), QList<int>{2});
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList eintraege;
    for (QAction *eintrag : menu->actions())
        eintraege << eintrag->text();
    EXPECT_EQ(eintraege, (QStringList{"davor einfügen", "danach einfügen", "löschen"}));

    const struct
    {
        int eintrag;
        QString erwartet;
    } faelle[] = {{0, "insertAt(2)"}, {1, "insertAt(3)"}, {2, "deleteRow(2)"}};
    for (const auto &fall : faelle) {
        menu->actions().at(fall.eintrag)->trigger();
        EXPECT_EQ(modell.nimmProtokoll().filter(QRegularExpression("^(insertAt|deleteRow)")),
                  QStringList{fall.erwartet});
    }
    menu->close();

    // A failing row hook is logged; the menu's caller goes on.
    modell.scheiterndeZeile = 1;
    klicke(1, 0, Qt::RightButton);
    menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->actions().at(2)->trigger();
    menu->close();
    EXPECT_EQ(gemarkor::Meldungen::getNonUserMessages().size(), 1);
    EXPECT_TRUE(dialoge->aufrufe().empty());

    // Below the last row there is no cell, and no menu.
    QTest::mouseClick(tabelle->viewport(), Qt::RightButton, {}, QPoint(50, tabelle->viewport()->height() - 5));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(VeraenderbareTabelleTest, OhneKontextEinfuegenGibtEsKeinMenue)
{
    modell.kontextmenue = false;
    ASSERT_NO_FATAL_FAILURE(baue());
    klicke(1, 0, Qt::RightButton);
    EXPECT_EQ(tabelle->getSelectedRows(), QList<int>{1});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(VeraenderbareTabelleTest, EinLinksklickZeigtDieZeileUndMeldetDenKlick)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    klicke(3, 2);
    // The press selects the row (which shows it), the click shows it and reports.
    EXPECT_EQ(modell.nimmProtokoll(),
              (QStringList{"onSelectionChanged(1)", "show(3)", "show(3)", "onKlick(3,2)"}));
}

TEST_F(VeraenderbareTabelleTest, TabGehtZurNaechstenZelleUndHaengtNachDerLetztenEineZeileAn)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    ASSERT_NO_FATAL_FAILURE(bearbeite(1, 2));
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("a"));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Tab);
    EXPECT_EQ(modell.getValueAt(1, 2).toString(), QStringLiteral("z1s2a"));
    ASSERT_TRUE(tabelle->isEditing());
    EXPECT_EQ(tabelle->getEditingRow(), 2);
    EXPECT_EQ(tabelle->getEditingColumn(), 0);

    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Tab);
    EXPECT_EQ(tabelle->getEditingColumn(), 1);
    EXPECT_FALSE(tabelle->getEditorFeld()->getText().contains(u'\t'));

    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Escape);
    ASSERT_NO_FATAL_FAILURE(bearbeite(4, 2));
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("b"));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Tab);
    EXPECT_EQ(modell.getValueAt(4, 2).toString(), QStringLiteral("z4s2b"));
    EXPECT_TRUE(modell.nimmProtokoll().contains("insertAt(5)"));
    ASSERT_TRUE(tabelle->isEditing());
    EXPECT_EQ(tabelle->getEditingRow(), 5);
    EXPECT_EQ(tabelle->getEditingColumn(), 0);
    EXPECT_EQ(tabelle->currentIndex(), modell.index(5, 0));
}

TEST_F(VeraenderbareTabelleTest, EnterSpeichertUndWaehltDieZelleDarunter)
{
    modell.mehrzeiligeSpalte = 1;
    ASSERT_NO_FATAL_FAILURE(baue());
    ASSERT_NO_FATAL_FAILURE(bearbeite(2, 0));
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("c"));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Return);
    EXPECT_EQ(modell.getValueAt(2, 0).toString(), QStringLiteral("z2s0c"));
    EXPECT_FALSE(tabelle->isEditing());
    EXPECT_EQ(tabelle->currentIndex(), modell.index(3, 0));

    // In the last row the text is only stored; the cell stays the selected one.
    ASSERT_NO_FATAL_FAILURE(bearbeite(4, 0));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Enter);
    EXPECT_FALSE(tabelle->isEditing());
    EXPECT_EQ(tabelle->currentIndex(), modell.index(4, 0));
    EXPECT_EQ(tabelle->selectionModel()->selectedIndexes(), QModelIndexList{modell.index(4, 0)});

    // A multi-line column takes Enter as a line break; Ctrl+Enter ends the edit.
    ASSERT_NO_FATAL_FAILURE(bearbeite(0, 1));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Return);
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("d"));
    ASSERT_TRUE(tabelle->isEditing());
    EXPECT_EQ(tabelle->getEditorFeld()->getText(), QStringLiteral("z0s1\nd"));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(tabelle->isEditing());
    EXPECT_EQ(modell.getValueAt(0, 1).toString(), QStringLiteral("z0s1\nd"));
    EXPECT_EQ(tabelle->currentIndex(), modell.index(1, 1));
}

// A change notice keeps the current cell and the selection, held to the rows
// that are left: the next key and the row buttons go on from there.
TEST_F(VeraenderbareTabelleTest, EineAenderungBehaeltDieAktuelleZelleUndDieAuswahl)
{
    modell.maske = VeraenderbareTabelle::BUTTONS_ADD_AND_DELETE | VeraenderbareTabelle::BUTTONS_SORT;
    ASSERT_NO_FATAL_FAILURE(baue());
    tabelle->waehleZelle(3, 1);
    tabelle->selectionModel()->select(modell.index(3, 2), QItemSelectionModel::Select);
    const QModelIndexList auswahl = tabelle->selectionModel()->selectedIndexes();
    modell.nimmProtokoll();
    modell.fireTableDataChanged();
    EXPECT_EQ(tabelle->currentIndex(), modell.index(3, 1));
    EXPECT_EQ(tabelle->selectionModel()->selectedIndexes(), auswahl);
    EXPECT_TRUE(knopf(QStringLiteral("Ausgewählte Zeile noch oben verschieben."))->isEnabled());
    EXPECT_TRUE(modell.nimmProtokoll().filter(QStringLiteral("onSelectionChanged")).isEmpty());

    // The rows from the selected one on are gone: the last row is the current one.
    modell.setzeZeilen(2);
    modell.fireTableDataChanged();
    EXPECT_EQ(tabelle->currentIndex(), modell.index(1, 1));
    EXPECT_EQ(tabelle->getSelectedRows(), QList<int>{1});
    modell.setzeZeilen(0);
    modell.fireTableDataChanged();
    EXPECT_FALSE(tabelle->currentIndex().isValid());
    EXPECT_TRUE(tabelle->getSelectedRows().isEmpty());
}

// Without an open cell, Tab and Shift+Tab select the next and the previous
// cell as they do from an open one, row after row; Tab from the last cell adds
// a row. A typed key then replaces the text of the cell reached.
TEST_F(VeraenderbareTabelleTest, TabOhneOffeneZelleGehtVonDerAktuellenZelleWeiter)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    tabelle->setFocus();
    tabelle->waehleZelle(1, 2);
    QTest::keyClick(tabelle, Qt::Key_Tab);
    EXPECT_EQ(tabelle->currentIndex(), modell.index(2, 0));
    QTest::keyClick(tabelle, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(tabelle, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(tabelle->currentIndex(), modell.index(1, 1));
    EXPECT_EQ(tabelle->selectionModel()->selectedIndexes(), QModelIndexList{modell.index(1, 1)});
    EXPECT_FALSE(tabelle->isEditing());

    tabelle->waehleZelle(0, 0);
    QTest::keyClick(tabelle, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(tabelle->currentIndex(), modell.index(0, 0));

    tabelle->waehleZelle(4, 2);
    modell.nimmProtokoll();
    QTest::keyClick(tabelle, Qt::Key_Tab);
    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("insertAt")), QStringList{"insertAt(5)"});
    EXPECT_EQ(tabelle->currentIndex(), modell.index(5, 0));
    QTest::keyClick(tabelle, Qt::Key_N);
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("eu"));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Return);
    EXPECT_EQ(modell.getValueAt(5, 0).toString(), QStringLiteral("neu"));
}

// A current cell that is not selected is not where the user looks: Tab,
// Shift+Tab, F2 and a typed key (Space too) go from the first selected cell in
// the shown order, row by row, and with nothing selected Tab selects the first
// cell shown. The unseen current cell here is a button cell, which Space would
// press.
TEST_F(VeraenderbareTabelleTest, TastenGehenVonDerGesehenenAuswahlAus)
{
    modell.knopfSpalte = 0;
    ASSERT_NO_FATAL_FAILURE(baueSortiert());
    tabelle->setFocus();
    const auto waehle = [this](const QModelIndex &aktuell, const QModelIndexList &zellen) {
        tabelle->clearSelection();
        for (const QModelIndex &zelle : zellen)
            tabelle->selectionModel()->select(zelle, QItemSelectionModel::Select);
        tabelle->selectionModel()->setCurrentIndex(aktuell, QItemSelectionModel::NoUpdate);
        modell.nimmProtokoll();
    };
    // Shown first is row 1 (at the second place), then row 0 (at the fourth):
    // (1, 2) comes first by shown rows, (0, 1) by columns or by the model's rows.
    const QModelIndexList auswahl{modell.index(0, 1), modell.index(1, 2)};
    const struct
    {
        const char *name;
        Qt::Key taste;
        Qt::KeyboardModifiers umschalt;
        QModelIndex gewaehlt;
        QString offen; // the text of the cell (1, 2) opened, none when no cell opens
    } faelle[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, modell.index(4, 0), {}},
        {"Umschalt-Tab", Qt::Key_Backtab, Qt::ShiftModifier, modell.index(1, 1), {}},
        {"F2", Qt::Key_F2, Qt::NoModifier, modell.index(1, 2), QStringLiteral("z1s2")},
        {"Taste", Qt::Key_X, Qt::NoModifier, modell.index(1, 2), QStringLiteral("x")},
        {"Leertaste", Qt::Key_Space, Qt::NoModifier, modell.index(1, 2), QStringLiteral(" ")},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        waehle(modell.index(0, 0), auswahl);
        QTest::keyClick(tabelle, fall.taste, fall.umschalt);
        EXPECT_EQ(tabelle->currentIndex(), fall.gewaehlt);
        EXPECT_EQ(tabelle->isEditing(), !fall.offen.isNull());
        if (fall.offen.isNull()) {
            EXPECT_EQ(tabelle->selectionModel()->selectedIndexes(), QModelIndexList{fall.gewaehlt});
        } else {
            ASSERT_TRUE(tabelle->isEditing());
            EXPECT_EQ(tabelle->getEditingRow(), 1);
            EXPECT_EQ(tabelle->getEditingColumn(), 2);
            EXPECT_EQ(tabelle->getEditorFeld()->getText(), fall.offen);
            QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Escape);
        }
        EXPECT_TRUE(modell.nimmProtokoll().filter(QStringLiteral("onKlick")).isEmpty());
    }

    waehle(modell.index(2, 2), {});
    QTest::keyClick(tabelle, Qt::Key_Tab);
    EXPECT_EQ(tabelle->currentIndex(), modell.index(3, 0));
    EXPECT_EQ(tabelle->selectionModel()->selectedIndexes(), QModelIndexList{modell.index(3, 0)});
    EXPECT_FALSE(tabelle->isEditing());
    waehle(modell.index(2, 2), {});
    for (Qt::Key taste : {Qt::Key_F2, Qt::Key_X})
        QTest::keyClick(tabelle, taste);
    EXPECT_FALSE(tabelle->isEditing());
}

// A model hook that fails behind a key or a click of the user does not leave
// Qt's event code: it is logged, the user reads "Ausführen nicht möglich.",
// and the table goes on working.
TEST_F(VeraenderbareTabelleTest, EinScheiternderHookHinterTasteOderKlickWirdGemeldet)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    const auto tippeIn = [this](int row, int column, Qt::Key taste) {
        ASSERT_NO_FATAL_FAILURE(bearbeite(row, column));
        QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("x"));
        QTest::keyClick(tabelle->getEditorFeld(), taste);
    };
    const std::vector<std::tuple<const char *, const char *, std::function<void()>>> faelle{
        {"Enter", "setValueAt", [&] { tippeIn(0, 0, Qt::Key_Return); }},
        {"Tab", "setValueAt", [&] { tippeIn(0, 1, Qt::Key_Tab); }},
        {"Tab nach der letzten Zelle", "insertAt", [&] { tippeIn(4, 2, Qt::Key_Tab); }},
        {"Umschalt-Tab", "setValueAt", [&] {
             ASSERT_NO_FATAL_FAILURE(bearbeite(1, 1));
             QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Backtab, Qt::ShiftModifier);
         }},
        {"Entf", "setValueAt", [&] {
             klicke(1, 1);
             QTest::keyClick(tabelle, Qt::Key_Delete);
         }},
        {"Mittelklick", "getEingabeHilfe", [&] { klicke(2, 0, Qt::MiddleButton); }},
        {"Rechtsklick", "contextAddingEnabled", [&] { klicke(2, 1, Qt::RightButton); }},
        {"Auswahl", "onSelectionChanged", [&] { klicke(3, 1); }},
        {"Klick auf den Haken", "setValueAt", [&] {
             modell.jaNeinSpalte = 2;
             QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, haken(1, 2));
         }},
        {"Leertaste auf dem Haken", "setValueAt", [&] {
             modell.jaNeinSpalte = 2;
             tabelle->waehleZelle(1, 2);
             QTest::keyClick(tabelle, Qt::Key_Space);
         }},
    };
    for (const auto &[was, hook, handlung] : faelle) {
        SCOPED_TRACE(was);
        tabelle->waehleZelle(0, 2);
        gemarkor::Meldungen::zuruecksetzenFuerTests();
        dialoge->vergiss();
        modell.scheiternderHook = QString::fromLatin1(hook);
        modell.scheiterndeZeile = std::string_view(hook) == "insertAt" ? 5 : -1;
        EXPECT_NO_THROW(handlung());
        modell.scheiternderHook.clear();
        modell.scheiterndeZeile = -1;
        modell.jaNeinSpalte = -1;
        EXPECT_EQ(dialoge->informationen(), std::vector<QString>{QStringLiteral("Ausführen nicht möglich.")});
        EXPECT_EQ(gemarkor::Meldungen::getNonUserMessages().size(), 1);
        EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("ErrorLogfile.txt"))));

        ASSERT_NO_FATAL_FAILURE(tippeIn(3, 0, Qt::Key_Return));
        EXPECT_FALSE(tabelle->isEditing());
        EXPECT_EQ(modell.getValueAt(3, 0).toString(), QStringLiteral("z3s0x"));
        modell.setzeText(3, 0, QStringLiteral("z3s0"));
    }
}

// In a dialog Qt lets every push button answer Return, and makes the first
// one the default that Return presses wherever the focus is, also in a table
// without an open cell. No button beside the table is one: a Return that no
// cell takes changes nothing, nor does a Return on a button. A click on any of
// them (rows, PDF, print, zoom and the overflow button of a tool bar too
// narrow for its buttons) stores an open cell before the button acts and
// leaves the keyboard in the table, or in the cell that the button opened,
// also when the button held the keyboard, reached by Tab: a letter typed next
// goes into the selected cell. Before, the keyboard stayed on such a button.
// Reached by Tab, a button keeps the keyboard when Space presses it, so that
// the next Space presses it again instead of opening the selected cell; but
// the add button hands it to the new row's cell, and the delete button, which
// the deleted selection disables, to the next control, as Qt does.
TEST_F(VeraenderbareTabelleTest, EinKlickGibtDerTabelleDieTastaturDieLeertasteLaesstSieAmKnopf)
{
    modell.maske = VeraenderbareTabelle::BUTTONS_ADD_AND_DELETE | VeraenderbareTabelle::BUTTONS_SORT
                   | VeraenderbareTabelle::BUTTON_PDF | VeraenderbareTabelle::BUTTON_PRINT;
    QDialog dialog;
    tabelle = new VeraenderbareTabelle(&modell);
    (new QVBoxLayout(&dialog))->addWidget(tabelle->getPanel());
    dialog.resize(150, 400);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QList<QPushButton *> knoepfe = dialog.findChildren<QPushButton *>();
    ASSERT_EQ(knoepfe.size(), 10);
    ASSERT_TRUE(kardolin_test::mitTipp<QPushButton>(dialog, QString())->isVisible()); // the overflow button
    const auto schliesseMenue = [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    };

    klicke(1, 1);
    QTest::keyClick(tabelle, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(tabelle->getSchriftGroesse(), VeraenderbareTabelle::KEINE_SCHRIFTGROESSE);
    for (const QPushButton *knopf : knoepfe)
        EXPECT_FALSE(knopf->isDefault()) << knopf->toolTip().toStdString();

    for (QPushButton *knopf : knoepfe) {
        SCOPED_TRACE(knopf->toolTip().toStdString());
        modell.setzeZeilen(5);
        modell.fireTableDataChanged();
        QSignalSpy gedrueckt(knopf, &QAbstractButton::clicked);
        ASSERT_NO_FATAL_FAILURE(bearbeite(1, 1));
        QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("x"));
        modell.nimmProtokoll();
        QTest::mouseClick(knopf, Qt::LeftButton);
        schliesseMenue();
        EXPECT_EQ(gedrueckt.count(), 1);
        EXPECT_EQ(modell.nimmProtokoll().value(0), QStringLiteral("setValueAt(1,1,z1s1x)"));
        EXPECT_EQ(QApplication::focusWidget(),
                  tabelle->isEditing() ? static_cast<QWidget *>(tabelle->getEditorFeld()) : tabelle);
        tabelle->stopEditing();

        klicke(2, 1);
        knopf->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(knopf, Qt::LeftButton);
        schliesseMenue();
        EXPECT_EQ(gedrueckt.count(), 2);
        const bool offen = tabelle->isEditing();
        EXPECT_EQ(offen, knopf == tabelle->getButtonAdd());
        EXPECT_EQ(QApplication::focusWidget(), offen ? static_cast<QWidget *>(tabelle->getEditorFeld()) : tabelle);
        const QModelIndex ziel = offen ? modell.index(tabelle->getEditingRow(), tabelle->getEditingColumn())
                                       : tabelle->selectionModel()->selectedIndexes().value(0);
        modell.nimmProtokoll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Q"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The deleted row took the selection along: the Q then reaches no cell.
        EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("setValueAt")),
                  ziel.isValid() ? QStringList{QStringLiteral("setValueAt(%1,%2,Q)").arg(ziel.row()).arg(ziel.column())}
                                 : QStringList{});
        EXPECT_EQ(ziel.isValid(), knopf != tabelle->getButtonDelete());

        klicke(2, 1);
        knopf->setFocus(Qt::TabFocusReason);
        QTest::keyClick(knopf, Qt::Key_Space);
        schliesseMenue();
        EXPECT_EQ(gedrueckt.count(), 3);
        if (knopf == tabelle->getButtonAdd()) {
            ASSERT_TRUE(tabelle->isEditing());
            EXPECT_EQ(tabelle->getEditingRow(), modell.getRowCount() - 1);
            EXPECT_EQ(QApplication::focusWidget(), tabelle->getEditorFeld());
            tabelle->stopEditing();
            continue;
        }
        if (knopf == tabelle->getButtonDelete()) {
            EXPECT_FALSE(knopf->isEnabled());
            EXPECT_NE(QApplication::focusWidget(), knopf);
            continue;
        }
        EXPECT_EQ(QApplication::focusWidget(), knopf);
        QTest::keyClick(knopf, Qt::Key_Space);
        schliesseMenue();
        EXPECT_EQ(gedrueckt.count(), 4);
        EXPECT_EQ(QApplication::focusWidget(), knopf);
        QTest::keyClick(knopf, Qt::Key_Return);
        EXPECT_EQ(gedrueckt.count(), 4);
        EXPECT_FALSE(tabelle->isEditing());
    }
}

TEST_F(VeraenderbareTabelleTest, DieSchriftWaechstUndSchrumpftUmHoechstensSechsSchritte)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    const float basis = static_cast<float>(QApplication::font("QTextEdit").pointSizeF());
    VButton *groesser = knopf(QStringLiteral("Schrift vergrößern"));
    VButton *kleiner = knopf(QStringLiteral("Schrift verkleinern"));
    VButton *normal = knopf(QStringLiteral("Normale Schriftgröße"));

    normal->click(); // at step 0: nothing, the fields keep their own font
    EXPECT_EQ(tabelle->getSchriftGroesse(), -1.0f);
    const int zeilenhoehe = tabelle->rowHeight(0);
    for (int i = 0; i < 6; ++i)
        groesser->click();
    EXPECT_FLOAT_EQ(tabelle->getSchriftGroesse(), basis * 1.6f);
    EXPECT_GT(tabelle->rowHeight(0), zeilenhoehe);
    EXPECT_TRUE(dialoge->informationen().empty());
    groesser->click();
    EXPECT_EQ(dialoge->informationen(), std::vector<QString>{"Maximalgröße erreicht"});
    EXPECT_FLOAT_EQ(tabelle->getSchriftGroesse(), basis * 1.6f);

    normal->click();
    EXPECT_FLOAT_EQ(tabelle->getSchriftGroesse(), basis);
    for (int i = 0; i < 6; ++i)
        kleiner->click();
    EXPECT_FLOAT_EQ(tabelle->getSchriftGroesse(), basis * (1.0f - 0.6f));
    dialoge->vergiss();
    kleiner->click();
    EXPECT_EQ(dialoge->informationen(), std::vector<QString>{"Minimalgröße erreicht"});
}

// A table built empty used to keep its hint after rows were added: the choice
// follows every change notice now.
TEST_F(VeraenderbareTabelleTest, DerHinweisStehtGenauSolangeDieTabelleKeineZeilenHat)
{
    modell.setzeZeilen(0);
    modell.maske = VeraenderbareTabelle::BUTTONS_ADD_AND_DELETE;
    ASSERT_NO_FATAL_FAILURE(baue());
    EXPECT_TRUE(zeigtHinweis());

    modell.insertAt(0);
    EXPECT_TRUE(zeigtZoomleiste());

    modell.deleteRow(0);
    EXPECT_TRUE(zeigtHinweis());

    // The hook can switch the hint off: then the zoom bar stays.
    modell.hinweis = false;
    modell.fireTableDataChanged();
    EXPECT_TRUE(zeigtZoomleiste());
}

TEST_F(VeraenderbareTabelleTest, EineTabelleMitZeilenZeigtDieZoomleisteUndNachDemLeerenDenHinweis)
{
    modell.setzeZeilen(1);
    ASSERT_NO_FATAL_FAILURE(baue());
    EXPECT_TRUE(zeigtZoomleiste());
    modell.deleteRow(0);
    EXPECT_TRUE(zeigtHinweis());
}

TEST_F(VeraenderbareTabelleTest, AlsBeobachterFrischtDieTabelleSichAuf)
{
    modell.setzeZeilen(2);
    ASSERT_NO_FATAL_FAILURE(baue());
    // A model that drops its rows without a change notice, then tells its observers.
    modell.setzeZeilen(0);
    EXPECT_TRUE(zeigtZoomleiste());
    QObject beobachtet;
    tabelle->aktualisiere(&beobachtet, QStringLiteral("geleert"));
    EXPECT_TRUE(zeigtHinweis());
    EXPECT_EQ(gezeigteZeilen(), QList<int>());
}

TEST_F(VeraenderbareTabelleTest, UeberKnopfzellenStehtDieHand)
{
    modell.knopfSpalte = 1;
    ASSERT_NO_FATAL_FAILURE(baue());
    const auto bewege = [this](QPoint ort) {
        QMouseEvent bewegung(QEvent::MouseMove, ort, tabelle->viewport()->mapToGlobal(ort), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tabelle->viewport(), &bewegung);
        return tabelle->viewport()->cursor().shape();
    };
    EXPECT_EQ(bewege(zelle(0, 1).center()), Qt::PointingHandCursor);
    EXPECT_EQ(bewege(zelle(0, 0).center()), Qt::ArrowCursor);
    EXPECT_EQ(bewege(zelle(1, 1).center()), Qt::ArrowCursor);
}

// A button cell acts like a button: Enter and Space press it as a click does,
// and typing opens no editor in it.
TEST_F(VeraenderbareTabelleTest, EnterUndLeertasteDrueckenEineKnopfzelle)
{
    modell.knopfSpalte = 1;
    ASSERT_NO_FATAL_FAILURE(baue());
    tabelle->setFocus();
    tabelle->setCurrentIndex(modell.index(0, 1));
    modell.nimmProtokoll();
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(taste);
        QTest::keyClick(tabelle, taste);
        EXPECT_EQ(modell.nimmProtokoll(), (QStringList{"show(0)", "onKlick(0,1)"}));
        EXPECT_FALSE(tabelle->isEditing());
    }
    QTest::keyClick(tabelle, Qt::Key_X);
    doppelklickeZelle(*tabelle, 0, 1);
    EXPECT_FALSE(tabelle->isEditing());

    // Other cells are not pressed; typing edits them.
    tabelle->setCurrentIndex(modell.index(1, 1));
    modell.nimmProtokoll();
    QTest::keyClick(tabelle, Qt::Key_Return);
    QTest::keyClick(tabelle, Qt::Key_X);
    EXPECT_TRUE(modell.nimmProtokoll().filter(QStringLiteral("onKlick")).isEmpty());
    EXPECT_TRUE(tabelle->isEditing());
}

TEST_F(VeraenderbareTabelleTest, DerMittelklickOeffnetDieEingabehilfeDerZelle)
{
    ASSERT_NO_FATAL_FAILURE(baue());
    klicke(0, 0, Qt::MiddleButton); // a cell without help: nothing opens
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    klicke(1, 1, Qt::MiddleButton);
    EXPECT_EQ(tabelle->getSelectedRows(), QList<int>{1});
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Eiche"));
    const QRect r = zelle(1, 1);
    EXPECT_EQ(menu->pos(), tabelle->viewport()->mapToGlobal(QPoint(r.left(), r.top() + r.height())));
    modell.nimmProtokoll();
    menu->actions().first()->trigger();
    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("setValueAt")),
              QStringList{QStringLiteral("setValueAt(1,1,Eiche)")});
    menu->close();

    klicke(2, 0, Qt::MiddleButton);
    QDialog *dialog = nullptr;
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible() && fenster->windowTitle() == QStringLiteral("Pultaris-Eingabehilfe"))
            dialog = qobject_cast<QDialog *>(fenster);
    ASSERT_NE(dialog, nullptr);
    auto *palette = dialog->findChild<QLabel *>();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->text(), QStringLiteral("Palette"));
    EXPECT_TRUE(palette->isVisible());
    delete dialog;
}

TEST_F(VeraenderbareTabelleTest, EinKlickAufDenSpaltenkopfSortiertDieZeilen)
{
    // A model that does not ask for it keeps its order.
    ASSERT_NO_FATAL_FAILURE(baue());
    klickeKopf(0);
    EXPECT_EQ(gezeigteZeilen(), (QList<int>{0, 1, 2, 3, 4}));
    panel.reset();

    ASSERT_NO_FATAL_FAILURE(baueSortiert());
    klickeKopf(0);
    EXPECT_EQ(gezeigteZeilen(), (QList<int>{2, 0, 4, 1, 3}));
    klickeKopf(1); // "z0s1" to "z4s1"
    EXPECT_EQ(gezeigteZeilen(), (QList<int>{0, 1, 2, 3, 4}));
    klickeKopf(0);
    EXPECT_EQ(gezeigteZeilen(), (QList<int>{3, 1, 4, 0, 2}));
    EXPECT_EQ(modell.getValueAt(0, 0).toString(), QStringLiteral("d"));

    // Every change notice sorts anew, also when rows come and go.
    modell.setzeText(2, 0, QStringLiteral("0"));
    modell.fireTableDataChanged();
    EXPECT_EQ(gezeigteZeilen(), (QList<int>{2, 3, 1, 4, 0}));
    modell.insertAt(5);
    EXPECT_EQ(gezeigteZeilen(), (QList<int>{5, 2, 3, 1, 4, 0}));
    modell.deleteRow(1);
    modell.deleteRow(0);
    EXPECT_EQ(gezeigteZeilen(), (QList<int>{3, 0, 1, 2}));
}

// Sorting changes only where a row is shown: every hook hears of the model's row.
TEST_F(VeraenderbareTabelleTest, InDerSortiertenTabelleTreffenMausUndTastenDieZeileDesModells)
{
    ASSERT_NO_FATAL_FAILURE(baueSortiert());
    klicke(3, 2); // the top row
    EXPECT_EQ(modell.nimmProtokoll().filter(QRegularExpression("^(show|onKlick)")),
              (QStringList{"show(3)", "show(3)", "onKlick(3,2)"}));

    // Enter stores the text and selects the cell shown below.
    ASSERT_NO_FATAL_FAILURE(bearbeite(3, 1));
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral("x"));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Return);
    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("setValueAt")), QStringList{"setValueAt(3,1,z3s1x)"});
    EXPECT_EQ(tabelle->currentIndex(), modell.index(1, 1));

    // Tab after the last column edits the row shown below; below the last one shown, a new row.
    ASSERT_NO_FATAL_FAILURE(bearbeite(1, 2));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Tab);
    ASSERT_TRUE(tabelle->isEditing());
    EXPECT_EQ(tabelle->getEditingRow(), 4);
    EXPECT_EQ(tabelle->getEditingColumn(), 0);
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Escape);
    ASSERT_NO_FATAL_FAILURE(bearbeite(2, 2));
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Tab);
    EXPECT_TRUE(modell.nimmProtokoll().contains("insertAt(5)"));
    ASSERT_TRUE(tabelle->isEditing());
    EXPECT_EQ(tabelle->getEditingRow(), 5);
    QTest::keyClick(tabelle->getEditorFeld(), Qt::Key_Escape);
    ASSERT_EQ(gezeigteZeilen(), (QList<int>{5, 3, 1, 4, 0, 2}));

    // The input help of the model's cell, below the place where it is shown.
    klicke(1, 1, Qt::MiddleButton);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), tabelle->viewport()->mapToGlobal(zelle(1, 1).bottomLeft() + QPoint(0, 1)));
    modell.nimmProtokoll();
    menu->actions().first()->trigger();
    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("setValueAt")), QStringList{"setValueAt(1,1,Eiche)"});
    menu->close();

    // DELETE empties the model's cell.
    klicke(4, 0);
    modell.nimmProtokoll();
    QTest::keyClick(tabelle, Qt::Key_Delete);
    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("setValueAt")), QStringList{"setValueAt(4,0,)"});
}

TEST_F(VeraenderbareTabelleTest, InDerSortiertenTabelleTreffenKnoepfeUndKontextmenueDieZeileDesModells)
{
    modell.maske = VeraenderbareTabelle::BUTTONS_ADD_AND_DELETE | VeraenderbareTabelle::BUTTONS_SORT;
    ASSERT_NO_FATAL_FAILURE(baueSortiert());

    // Moving up swaps the model's rows; the selection goes with the moved row.
    waehleZeilen({4});
    knopf(QStringLiteral("Ausgewählte Zeile noch oben verschieben."))->click();
    EXPECT_EQ(modell.nimmProtokoll().filter(QRegularExpression("^(up|swap)")), (QStringList{"up", "swap(4,3)"}));
    EXPECT_EQ(tabelle->getSelectedRows(), QList<int>{3});
    EXPECT_EQ(modell.getValueAt(3, 0).toString(), QStringLiteral("c"));
    EXPECT_EQ(gezeigteZeilen(), (QList<int>{4, 1, 3, 0, 2}));

    // Delete takes the selected row of the model, shown at the top.
    waehleZeilen({4});
    tabelle->getButtonDelete()->click();
    EXPECT_EQ(modell.nimmProtokoll().filter(QStringLiteral("deleteRow")), QStringList{"deleteRow(4)"});
    ASSERT_EQ(gezeigteZeilen(), (QList<int>{1, 3, 0, 2}));

    // The context menu of row 3, shown second.
    klicke(3, 0, Qt::RightButton);
    EXPECT_EQ(tabelle->getSelectedRows(), QList<int>{3});
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction *eintrag : menu->actions())
        eintrag->trigger();
    menu->close();
    EXPECT_EQ(modell.nimmProtokoll().filter(QRegularExpression("^(insertAt|deleteRow)")),
              (QStringList{"insertAt(3)", "insertAt(4)", "deleteRow(3)"}));
}

TEST_F(VeraenderbareTabelleTest, InDerSortiertenTabelleGehoertJedeZeilenhoeheZurZeileDesModells)
{
    const QString lang = QStringLiteral("ein langer Text, der in einer Spalte von hundert Pixeln umbrechen muss");
    modell.setzeText(0, 1, lang);
    ASSERT_NO_FATAL_FAILURE(baueSortiert());
    // The heights of the rows as they are shown, from the top down (a cell
    // leaves the grid line below it to the row).
    const auto gezeigteHoehen = [this] {
        QList<int> hoehen;
        for (int zeile : gezeigteZeilen())
            hoehen << tabelle->visualRect(modell.index(zeile, 0)).height() + 1;
        return hoehen;
    };
    const int klein = tabelle->rowHeight(3);
    const int hoch = tabelle->rowHeight(0);
    ASSERT_GT(hoch, klein);
    EXPECT_EQ(gezeigteHoehen(), (QList<int>{klein, klein, klein, hoch, klein}));

    // The row being typed into grows where it is shown.
    ASSERT_NO_FATAL_FAILURE(bearbeite(3, 1));
    QTest::keyClicks(tabelle->getEditorFeld(), QStringLiteral(" ") + lang);
    const int gewachsen = tabelle->rowHeight(3);
    EXPECT_GT(gewachsen, klein);
    EXPECT_EQ(gezeigteHoehen(), (QList<int>{gewachsen, klein, klein, hoch, klein}));
}

// The model's own offers: tool-bar actions, an add menu, the split pane.
class AngebotsModell : public ProtokollModell
{
public:
    using ProtokollModell::ProtokollModell;
    QList<QAction *> getToolbarActions() const override { return {extra}; }
    QMenu *getAddPopupMenu() const override { return hinzufuegenMenu; }
    bool isHorizontalResizable() const override { return true; }
    int showButtons() const override { return VeraenderbareTabelle::BUTTONS_ADD_AND_DELETE; }

    QAction *extra = new QAction(QStringLiteral("Extra"), this);
    QMenu *hinzufuegenMenu = nullptr;
};

TEST(VeraenderbareTabelleAngebote, AktionenMenueUndTeilerKommenVomModell)
{
    AngebotsModell modell(2, 3);
    QMenu menu;
    menu.addAction(QStringLiteral("Punkt aus Liste"));
    modell.hinzufuegenMenu = &menu;
    auto *tabelle = new VeraenderbareTabelle(&modell);
    const std::unique_ptr<QWidget> panel(tabelle->getPanel());
    panel->resize(600, 300);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));

    // After add and delete, the model's action as a plain button named by its text.
    QLayout *leiste = tabelle->getToolbar()->layout();
    ASSERT_EQ(leiste->count(), 3);
    auto *extra = qobject_cast<QToolButton *>(leiste->itemAt(2)->widget());
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->defaultAction(), modell.extra);
    EXPECT_EQ(extra->toolTip(), QStringLiteral("Extra"));

    // With an add menu the add button opens it below itself instead of adding a row.
    tabelle->getButtonAdd()->click();
    EXPECT_TRUE(modell.nimmProtokoll().filter(QStringLiteral("insertAt")).isEmpty());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), tabelle->getButtonAdd()->mapToGlobal(QPoint(0, tabelle->getButtonAdd()->height())));
    menu.close();

    // The table stands left of a splitter whose divider starts after its columns.
    auto *teiler = panel->findChild<QSplitter *>();
    ASSERT_NE(teiler, nullptr);
    EXPECT_TRUE(teiler->widget(0)->isAncestorOf(tabelle));
    EXPECT_EQ(teiler->handleWidth(), 7);
    EXPECT_EQ(teiler->sizes().first(), 300);
}

} // namespace
