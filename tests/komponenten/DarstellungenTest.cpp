// Tests of the vertical panel, the object view and the OK/cancel dialog.
#include "komponenten/Erzeuge.h"
#include "komponenten/ObjektDarstellung.h"
#include "komponenten/OkAbbrechenDialog.h"
#include "komponenten/VButton.h"
#include "komponenten/VertikaleDarstellung.h"
#include "support/Widgethilfen.h"

#include <QDialog>
#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace komponenten;
using kardolin_test::einpendeln;
using kardolin_test::Kasten;

// Pins down stacking geometry, defaults and two-step construction for three Qt widgets. Each test
// owns its widgets, and nothing is shared between tests. Where a test shows a widget, it calls
// einpendeln() before reading geometry, since the layout has to settle first. Small subclasses
// override virtual hooks and count the calls, so a test can see which hook ran. The dialog with
// its buttons comes from erzeuge, because a base constructor cannot reach a subclass's overrides.
TEST(VertikaleDarstellungTest, StapeltSichtbareKinderMitZweiPixelnAbstand)
{
    VertikaleDarstellung panel;
    auto *oben = new Kasten({80, 20});
    auto *versteckt = new Kasten({50, 40});
    auto *mitte = new Kasten({120, 30});
    auto *unten = new Kasten({60, 10});
    for (QWidget *kind : {oben, versteckt, mitte, unten})
        panel.layout()->addWidget(kind);
    // An explicit hide() outlasts the later panel.show(), which would otherwise show this child
    // along with its parent.
    versteckt->hide();
    panel.setContentsMargins(3, 4, 3, 4);

    // Width is the widest visible child plus both side margins, 120 + 3 + 3 = 126. Height is 20 +
    // 2 + 30 + 2 + 10 plus 4 + 4, so 72: the hidden child adds neither its 40 pixels nor a gap.
    EXPECT_EQ(panel.sizeHint(), QSize(120 + 6, 20 + 2 + 30 + 2 + 10 + 8));
    // Room left over stays below the last child; each child is as wide as the inside.
    panel.resize(300, 400);
    panel.show();
    einpendeln();
    // The inside is 300 - 3 - 3 = 294 wide. Tops follow from the heights above: 4, then 4 + 20 + 2
    // = 26, then 26 + 30 + 2 = 58.
    EXPECT_EQ(oben->geometry(), QRect(3, 4, 294, 20));
    EXPECT_EQ(mitte->geometry(), QRect(3, 26, 294, 30));
    EXPECT_EQ(unten->geometry(), QRect(3, 58, 294, 10));

    versteckt->show();
    einpendeln();
    EXPECT_EQ(versteckt->geometry(), QRect(3, 26, 294, 40));
    // Once shown, the second child takes y 26 and 40 pixels, which moves the third to 68 and the
    // last to 68 + 30 + 2 = 100.
    EXPECT_EQ(unten->geometry(), QRect(3, 100, 294, 10));
}

namespace {

class Zaehlansicht : public ObjektDarstellung
{
public:
    // This override hides the base's overload with model and value, so the using declaration
    // brings it back; without it the two-argument call in the test would not compile.
    void aktualisiere() override { ++aktualisiert; }
    using ObjektDarstellung::aktualisiere;
    int aktualisiert = 0;
};

} // namespace

TEST(ObjektDarstellungTest, VorgabenUndBeobachter)
{
    Zaehlansicht ansicht;
    EXPECT_EQ(ansicht.getTitel(), QStringLiteral("keine Beschreibung verfügbar"));
    EXPECT_EQ(ansicht.getTab(), -1);
    EXPECT_EQ(ansicht.getProzentFertigString(), QString());
    ansicht.showTab(2);
    ansicht.showDisplayPanel();
    QObject modell;
    ansicht.aktualisiere(&modell, QVariant(7));
    // One refresh in total: the observer call is expected to reach the override, and the two show
    // calls before it must not add another.
    EXPECT_EQ(ansicht.aktualisiert, 1);
    ansicht.setTitel(QStringLiteral("Messung"));
    EXPECT_EQ(ansicht.getTitel(), QStringLiteral("Messung"));
}

TEST(ObjektDarstellungTest, AlsDialog)
{
    // Held by a raw pointer because alsDialog makes the dialog its parent, and the dialog deletes
    // it. A second owner here would free it twice.
    auto *ansicht = new ObjektDarstellung;
    std::unique_ptr<QDialog> dialog(ansicht->alsDialog(400, 300));
    EXPECT_EQ(dialog->size(), QSize(400, 300));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("keine Beschreibung verfügbar"));
    EXPECT_EQ(ansicht->parentWidget(), dialog.get());

    dialog->show();
    einpendeln();
    EXPECT_EQ(dialog->size(), QSize(400, 300));
    EXPECT_EQ(ansicht->geometry(), QRect(0, 0, 400, 300));

    auto *benannt = new ObjektDarstellung;
    benannt->setTitel(QStringLiteral("Punkt A"));
    std::unique_ptr<QDialog> zweiter(benannt->alsDialog(200, 100));
    EXPECT_EQ(zweiter->windowTitle(), QStringLiteral("Punkt A"));
}

namespace {

// Only an OK button with its own text, which counts its presses and ends nothing.
class Bestaetigung : public OkAbbrechenDialog
{
public:
    QString getOkText() const override { return QStringLiteral("Übernehmen"); }
    bool showAbbrechenButton() const override { return false; }
    // Does not call the base, whose onOk ends the dialog; that is why the dialog is still visible
    // after Enter.
    void onOk() override { ++bestaetigt; }
    int bestaetigt = 0;
};

} // namespace

TEST(OkAbbrechenDialogTest, VorgabenOkUndAbbrechenBeendenDenDialog)
{
    // Each pass needs a fresh dialog, since the click ends it and sets its result.
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        std::unique_ptr<OkAbbrechenDialog> dialog(erzeuge<OkAbbrechenDialog>());
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->getOkText(), QStringLiteral("OK"));
        EXPECT_TRUE(dialog->showAbbrechenButton());
        ASSERT_NE(dialog->getAbbrechenButton(), nullptr);
        EXPECT_EQ(dialog->getOkButton()->text(), QStringLiteral("OK"));
        EXPECT_EQ(dialog->getAbbrechenButton()->text(), QStringLiteral("Abbrechen"));
        EXPECT_TRUE(dialog->getOkButton()->isDefault());

        dialog->show();
        einpendeln();
        // The buttons sit side by side at the right, OK first.
        const QRect okPlatz = dialog->getOkButton()->geometry();
        const QRect abbrechenPlatz = dialog->getAbbrechenButton()->geometry();
        EXPECT_LT(okPlatz.right(), abbrechenPlatz.left());
        // QRect::right() is the last pixel inside, so a gap of 5 gives width - 1 - 5; in a parent
        // 200 wide that is 194.
        EXPECT_EQ(abbrechenPlatz.right(), dialog->getAbbrechenButton()->parentWidget()->width() - 1 - 5);

        QTest::mouseClick(ok ? dialog->getOkButton() : dialog->getAbbrechenButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), ok ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST(OkAbbrechenDialogTest, HooksDerUnterklasseWirkenNachDemZweitenSchritt)
{
    // The constructor alone makes no button: it would ask only the base's hooks.
    std::unique_ptr<Bestaetigung> roh(new Bestaetigung);
    EXPECT_EQ(roh->getOkButton(), nullptr);

    std::unique_ptr<Bestaetigung> dialog(erzeuge<Bestaetigung>());
    EXPECT_EQ(dialog->getOkButton()->text(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(dialog->getAbbrechenButton(), nullptr);
    // Searches the whole widget tree, so a cancel button that was built but not handed out would
    // be noticed too.
    EXPECT_EQ(dialog->findChildren<VButton *>().size(), 1);

    // Enter presses the OK button.
    dialog->show();
    einpendeln();
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    // Polls, so a press that is handled after keyClick returns still counts; without any press the
    // wait times out and yields false.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->bestaetigt == 1; }));
    EXPECT_TRUE(dialog->isVisible());
}
