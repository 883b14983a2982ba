// Tests of the property view: hooks and their defaults, two-phase building, frames by style, commits.
#include "eingabehilfen/EingabePrueferInt.h"
#include "komponenten/AusklappbarerBereich.h"
#include "komponenten/BorderLayout.h"
#include "komponenten/EigenschaftenDarstellung.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/VertikaleDarstellung.h"
#include "komponenten/text/VTextPane.h"
#include "support/Widgethilfen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace komponenten;
using komponenten::text::VTextPane;
using kardolin_test::einpendeln;

namespace {

// Three properties: a whole number, a password and a multi-line note. It
// records what the view commits and counts the questions for its rows.
class Formular : public EigenschaftenDarstellung
{
public:
    explicit Formular(int stil = STYLE_TASK_PANE) : m_stil(stil) {}

    int getEigenschaftenCount() const override
    {
        ++gefragt;
        return 3;
    }
    QString getEigenschaftenName(int i) const override { return QStringList{"Anzahl", "Passwort", "Notiz"}.value(i); }
    std::unique_ptr<eingabehilfen::EingabePruefer> getEingabePruefer(int i) const override
    {
        if (i == 0)
            return std::make_unique<eingabehilfen::EingabePrueferInt>();
        return nullptr;
    }
    int getStyle() const override { return m_stil; }
    QString getTitle() const override { return QStringLiteral("Messpunkt"); }
    QString getValueAt(int i) const override { return werte.value(i); }
    bool hatAussenabstand() const override { return false; }
    bool isMultiRow(int i) const override { return i == 2; }
    bool isPasswort(int i) const override { return i == 1; }
    void setValueAt(int i, const QString &text) override { uebernommen.append({i, text}); }

    QStringList werte{"7", "geheim", "erste Zeile"};
    QList<std::pair<int, QString>> uebernommen;
    mutable int gefragt = 0;

private:
    int m_stil;
};

using Uebernahmen = QList<std::pair<int, QString>>;

} // namespace

TEST(EigenschaftenDarstellungTest, VorgabenDerHooksUndLeereAnsicht)
{
    std::unique_ptr<EigenschaftenDarstellung> ansicht(erzeuge<EigenschaftenDarstellung>());
    EXPECT_EQ(ansicht->getEigenschaftenCount(), 0);
    EXPECT_EQ(ansicht->getEigenschaftenName(0), QString());
    EXPECT_EQ(ansicht->getEingabeHilfe(0), nullptr);
    EXPECT_EQ(ansicht->getEingabePruefer(0), nullptr);
    EXPECT_EQ(ansicht->getStyle(), EigenschaftenDarstellung::STYLE_TASK_PANE);
    EXPECT_EQ(ansicht->getTitle(), QString());
    EXPECT_EQ(ansicht->getValueAt(0), QString());
    EXPECT_TRUE(ansicht->hatAussenabstand());
    EXPECT_FALSE(ansicht->isMultiRow(0));
    EXPECT_FALSE(ansicht->isPasswort(0));
    EXPECT_EQ(ansicht->getText(-1), QString());
    EXPECT_EQ(ansicht->getText(0), QString());
    EXPECT_EQ(ansicht->getTextField(0), nullptr);

    // Without properties only the frame shows: the section with its margin around an empty column.
    ansicht->show();
    einpendeln();
    auto *bereich = qobject_cast<AusklappbarerBereich *>(ansicht->getLayout()->widgetIn(BorderLayout::Center));
    ASSERT_NE(bereich, nullptr);
    EXPECT_TRUE(bereich->isVisible());
    EXPECT_EQ(bereich->contentsMargins(), QMargins(2, 2, 2, 2));
    EXPECT_EQ(bereich->getTitle(), QString());
    auto *spalte = qobject_cast<VertikaleDarstellung *>(
        bereich->getPanelCenter()->getLayout()->widgetIn(BorderLayout::Center));
    ASSERT_NE(spalte, nullptr);
    EXPECT_EQ(spalte->layout()->count(), 0);
    EXPECT_EQ(ansicht->contentsMargins(), QMargins(2, 2, 2, 2));
}

TEST(EigenschaftenDarstellungTest, HooksDerUnterklasseWirkenNachDemZweitenSchritt)
{
    // The constructor alone asks no hook and makes no row.
    std::unique_ptr<Formular> roh(new Formular);
    EXPECT_EQ(roh->gefragt, 0);
    EXPECT_EQ(roh->getTextField(0), nullptr);

    std::unique_ptr<Formular> ansicht(erzeuge<Formular>());
    EXPECT_EQ(ansicht->gefragt, 1);
    auto *anzahl = qobject_cast<VTextPane *>(ansicht->getTextField(0));
    auto *passwort = qobject_cast<QLineEdit *>(ansicht->getTextField(1));
    auto *notiz = qobject_cast<VTextPane *>(ansicht->getTextField(2));
    ASSERT_NE(anzahl, nullptr);
    ASSERT_NE(passwort, nullptr);
    ASSERT_NE(notiz, nullptr);
    EXPECT_EQ(passwort->echoMode(), QLineEdit::Password);
    EXPECT_EQ(ansicht->getTextField(3), nullptr);
    EXPECT_EQ(ansicht->getText(3), QString());

    // The rows stay empty until the view is filled, at the latest before it is painted.
    EXPECT_EQ(ansicht->getText(0), QString());
    EXPECT_EQ(ansicht->getLabel(0)->text(), QString());
    ansicht->grab();
    EXPECT_EQ(ansicht->getLabel(0)->text(), QStringLiteral("Anzahl"));
    EXPECT_EQ(ansicht->getLabel(2)->text(), QStringLiteral("Notiz"));
    EXPECT_EQ(ansicht->getText(0), QStringLiteral("7"));
    EXPECT_EQ(ansicht->getText(1), QStringLiteral("geheim"));
    EXPECT_EQ(ansicht->getText(2), QStringLiteral("erste Zeile"));

    // The section keeps no margin, as the view's hook says, and carries the title.
    auto *bereich = qobject_cast<AusklappbarerBereich *>(ansicht->getLayout()->widgetIn(BorderLayout::Center));
    ASSERT_NE(bereich, nullptr);
    EXPECT_EQ(bereich->contentsMargins(), QMargins());
    EXPECT_EQ(bereich->getTitle(), QStringLiteral("Messpunkt"));

    // A refresh, also as an observer, shows the values anew; filling is no edit.
    ansicht->werte[0] = QStringLiteral("8");
    QObject modell;
    ansicht->aktualisiere(&modell, QVariant());
    EXPECT_EQ(ansicht->getText(0), QStringLiteral("8"));
    EXPECT_TRUE(ansicht->uebernommen.isEmpty());
}

TEST(EigenschaftenDarstellungTest, RahmenNachStil)
{
    std::unique_ptr<Formular> titel(erzeuge<Formular>(EigenschaftenDarstellung::STYLE_TITLED_BORDER));
    titel->aktualisiere();
    auto *gruppe = qobject_cast<QGroupBox *>(titel->getLayout()->widgetIn(BorderLayout::Center));
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(gruppe->title(), QStringLiteral("Messpunkt"));
    EXPECT_EQ(titel->contentsMargins(), QMargins());
    EXPECT_EQ(titel->findChild<AusklappbarerBereich *>()->isVisibleTo(titel.get()), false);

    std::unique_ptr<Formular> ohne(erzeuge<Formular>(EigenschaftenDarstellung::STYLE_NO_BORDER));
    ohne->aktualisiere();
    EXPECT_NE(qobject_cast<VertikaleDarstellung *>(ohne->getLayout()->widgetIn(BorderLayout::Center)), nullptr);
    EXPECT_EQ(ohne->contentsMargins(), QMargins());
}

TEST(EigenschaftenDarstellungTest, ZeilenTeilenSichDieBreiteUndWachsenMitDemText)
{
    std::unique_ptr<Formular> ansicht(erzeuge<Formular>(EigenschaftenDarstellung::STYLE_NO_BORDER));
    ansicht->werte[2] = QStringLiteral("eine lange Notiz, die in dieser Breite mehrmals umbrechen muss");
    ansicht->resize(360, 400);
    ansicht->show();
    einpendeln();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QWidget *zeile = ansicht->getTextField(i)->parentWidget();
        EXPECT_EQ(zeile->width(), 360);
        EXPECT_EQ(ansicht->getTextField(i)->geometry(), QRect(180, 0, 180, zeile->height()));
        // The name stands at the right of the left half, 5 pixels in.
        EXPECT_EQ(ansicht->getLabel(i)->mapTo(zeile, QPoint(ansicht->getLabel(i)->width(), 0)), QPoint(175, 5));
    }
    const QWidget *erste = ansicht->getTextField(0)->parentWidget();
    const QWidget *zweite = ansicht->getTextField(1)->parentWidget();
    const QWidget *dritte = ansicht->getTextField(2)->parentWidget();
    EXPECT_EQ(zweite->y(), erste->y() + erste->height() + 2);
    EXPECT_EQ(dritte->y(), zweite->y() + zweite->height() + 2);
    EXPECT_GT(dritte->height(), erste->height() + 20); // lines of its own for the wrapped note
}

// The user edits in a shown window: commits on Enter and on leaving a field.
class EigenschaftenCommitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ansicht.reset(erzeuge<Formular>());
        ansicht->resize(400, 300);
        ansicht->show();
        ansicht->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ansicht.get()));
        einpendeln();
    }

    QWidget *feld(int i) const { return ansicht->getTextField(i); }
    void fokus(int i)
    {
        feld(i)->setFocus();
        einpendeln();
        ASSERT_TRUE(feld(i)->hasFocus());
    }

    std::unique_ptr<Formular> ansicht;
};

TEST_F(EigenschaftenCommitTest, EnterUebernimmtEinmalAuchWennDerFokusGeht)
{
    ASSERT_NO_FATAL_FAILURE(fokus(0));
    QTest::keyClick(feld(0), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(feld(0), QStringLiteral("12"));
    QTest::keyClick(feld(0), Qt::Key_Return);
    EXPECT_EQ(ansicht->getText(0), QStringLiteral("712")); // Enter is consumed, no line break
    EXPECT_EQ(ansicht->uebernommen, (Uebernahmen{{0, "712"}}));

    // Leaving the field after Enter commits the same text no second time.
    ASSERT_NO_FATAL_FAILURE(fokus(1));
    EXPECT_EQ(ansicht->uebernommen, (Uebernahmen{{0, "712"}}));

    // Another change after Enter is committed when the field is left.
    ASSERT_NO_FATAL_FAILURE(fokus(0));
    QTest::keyClicks(feld(0), QStringLiteral("3"));
    QTest::keyClick(feld(0), Qt::Key_Return);
    QTest::keyClicks(feld(0), QStringLiteral("4"));
    ASSERT_NO_FATAL_FAILURE(fokus(1));
    EXPECT_EQ(ansicht->uebernommen, (Uebernahmen{{0, "712"}, {0, "7123"}, {0, "71234"}}));

    // Enter commits even an unchanged text.
    ASSERT_NO_FATAL_FAILURE(fokus(0));
    QTest::keyClick(feld(0), Qt::Key_Enter);
    EXPECT_EQ(ansicht->uebernommen.size(), 4);
}

TEST_F(EigenschaftenCommitTest, VerlassenUebernimmtNurGeaenderteTexte)
{
    // Fields that were not edited commit nothing, whichever way the focus goes.
    ASSERT_NO_FATAL_FAILURE(fokus(0));
    ASSERT_NO_FATAL_FAILURE(fokus(1));
    ASSERT_NO_FATAL_FAILURE(fokus(2));
    ASSERT_NO_FATAL_FAILURE(fokus(0));
    EXPECT_TRUE(ansicht->uebernommen.isEmpty());

    // The password field commits what was typed once it is left.
    ASSERT_NO_FATAL_FAILURE(fokus(1));
    QTest::keyClicks(feld(1), QStringLiteral("!"));
    ASSERT_NO_FATAL_FAILURE(fokus(0));
    EXPECT_EQ(ansicht->uebernommen, (Uebernahmen{{1, "geheim!"}}));

    // In a multi-line field Enter breaks the line and commits nothing; leaving commits.
    ASSERT_NO_FATAL_FAILURE(fokus(2));
    QTest::keyClick(feld(2), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(feld(2), Qt::Key_Return);
    QTest::keyClicks(feld(2), QStringLiteral("zweite"));
    EXPECT_EQ(ansicht->uebernommen.size(), 1);
    ASSERT_NO_FATAL_FAILURE(fokus(0));
    EXPECT_EQ(ansicht->uebernommen, (Uebernahmen{{1, "geheim!"}, {2, "erste Zeile\nzweite"}}));
    ASSERT_NO_FATAL_FAILURE(fokus(2));
    ASSERT_NO_FATAL_FAILURE(fokus(0));
    EXPECT_EQ(ansicht->uebernommen.size(), 2);
}
