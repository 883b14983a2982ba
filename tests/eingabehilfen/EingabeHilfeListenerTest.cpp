// The cell listener: a triple click in an editor pane opens the input help that the table's model offers for its cell.
#include "eingabehilfen/EingabeHilfeListener.h"

#include "eingabehilfen/EingabeHilfeFenster.h"
#include "eingabehilfen/Testhilfen.h"
#include "komponenten/Klickfolge.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "komponenten/text/HTMLTextFeld.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using eingabehilfen::EingabeHilfeListener;
using komponenten::tabelle::VeraenderbareTabelle;

namespace {

class EingabeHilfeListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabelle = new VeraenderbareTabelle(&modell);
        panel.reset(tabelle->getPanel());
        feld.resize(150, 40);
        feld.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
    }

    void klicke(int anzahl)
    {
        kardolin_test::klickfolge(*feld.viewport(), {5, 5}, anzahl, zeit);
        zeit += 10000;
    }

    kardolin_test::HilfeModell modell{4, 2};
    VeraenderbareTabelle *tabelle = nullptr;
    std::unique_ptr<QWidget> panel;
    komponenten::text::HTMLTextFeld feld;
    quint64 zeit = 1000;
};

} // namespace

TEST_F(EingabeHilfeListenerTest, DerDritteKlickZeigtDasPopupDerTexthilfeUnterDemFeld)
{
    EingabeHilfeListener listener(tabelle, 1, 1);
    listener.beobachte(feld);
    klicke(2);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    klicke(3);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), feld.mapToGlobal(QPoint(0, feld.height())));
    modell.nimmProtokoll();
    menu->actions().first()->trigger();
    EXPECT_EQ(modell.nimmProtokoll(), QStringList{QStringLiteral("setValueAt(1,1,Eiche)")});
    menu->close();
}

TEST_F(EingabeHilfeListenerTest, EineAndereHilfeZeigtIhrPanelFuerDasFeldImZellendialog)
{
    EingabeHilfeListener listener(tabelle, 2, 0);
    listener.beobachte(feld);
    klicke(3);
    QDialog *dialog = modell.panelHilfe->dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(modell.panelHilfe->feld, &feld);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pultaris-Eingabehilfe"));
    EXPECT_TRUE(dialog->isVisible());
    const QSize groesse = dialog->size();
    EXPECT_EQ(dialog->pos(), eingabehilfen::EingabeHilfeFenster::position(
                                 feld.viewport()->mapToGlobal(QPoint(5, 5)), groesse, feld.screen()->geometry(),
                                 QSize(groesse.width() / 2, groesse.height() / 2)));
    delete dialog;
}

TEST_F(EingabeHilfeListenerTest, OhneHilfeOderOhneEditorfeldGeschiehtNichts)
{
    EingabeHilfeListener ohneHilfe(tabelle, 0, 0);
    ohneHilfe.beobachte(feld);
    klicke(3);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QLabel beschriftung(QStringLiteral("kein Editor"));
    beschriftung.show();
    EingabeHilfeListener amLabel(tabelle, 1, 1);
    amLabel.beobachte(beschriftung);
    kardolin_test::klickfolge(beschriftung, {5, 5}, 3, 90000);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    EingabeHilfeListener ohneTabelle(nullptr, 1, 1);
    ohneTabelle.beobachte(feld);
    klicke(3);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
