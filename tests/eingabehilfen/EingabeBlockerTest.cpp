// A checker's key filter on a real text widget: refused presses never reach the widget.
#include "eingabehilfen/EingabeBlocker.h"
#include "eingabehilfen/EingabePrueferDatum.h"
#include "eingabehilfen/EingabePrueferFloat.h"
#include "eingabehilfen/EingabePrueferKeyListener.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace eingabehilfen;

TEST(EingabeBlocker, VerschlucktGetippteZeichenDieDerFilterAblehnt)
{
    QLineEdit feld;
    feld.installEventFilter(new EingabeBlocker(EingabePrueferFloat(true).getInputBlocker(), &feld));
    QTest::keyClicks(&feld, "a-1,5x.2");
    EXPECT_EQ(feld.text(), "1,5.2");
    // Backspace types a control character and still works.
    QTest::keyClick(&feld, Qt::Key_Backspace);
    EXPECT_EQ(feld.text(), "1,5.");
}

TEST(EingabeBlocker, DatumLaesstNurZiffernPunktUndVierTastenDurch)
{
    QLineEdit feld;
    feld.installEventFilter(new EingabeBlocker(EingabePrueferDatum().getInputBlocker(), &feld));
    QTest::keyClicks(&feld, "6.4-2012");
    EXPECT_EQ(feld.text(), "6.42012");
    QTest::keyClick(&feld, Qt::Key_Home); // swallowed: the cursor stays at the end
    QTest::keyClick(&feld, Qt::Key_Left);
    QTest::keyClick(&feld, Qt::Key_Backspace);
    EXPECT_EQ(feld.text(), "6.4202");
}

TEST(EingabeBlocker, KeyListenerLaesstDasFeldUnberuehrt)
{
    QLineEdit feld;
    feld.installEventFilter(new EingabeBlocker(EingabePrueferKeyListener(), &feld));
    QTest::keyClicks(&feld, "a-1,5x.2");
    EXPECT_EQ(feld.text(), "a-1,5x.2");
    QTest::keyClick(&feld, Qt::Key_Home);
    QTest::keyClick(&feld, Qt::Key_Delete);
    EXPECT_EQ(feld.text(), "-1,5x.2");
}
