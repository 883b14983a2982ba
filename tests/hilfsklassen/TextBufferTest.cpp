// The text buffer's undoable changes: the TextAktion it registers, undo and redo, and changes that are none.
#include "aktionen/TextAktion.h"
#include "gemarkor/Meldungen.h"
#include "gemarkor/Rueckgaengig.h"
#include "hilfsklassen/TextBuffer.h"
#include "support/SkriptDialoge.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using aktionen::TextAktion;
using gemarkor::Rueckgaengig;
using hilfsklassen::TextBuffer;

// A text change is followed from TextBuffer through its TextAktion into the history of
// Rueckgaengig, and back by undo and redo. setText registers an edit when the text differs, while
// setTextUndoable changes the text without one. Menu records what the history last reported and
// how often. The history is reached through static calls and outlives a case, so the fixture
// resets it before and after; the plain TextAktion cases call undo and redo on the edit itself and
// need no fixture.
struct Menu : gemarkor::RueckgaengigAnzeige
{
    void aktualisieren(bool u, bool r, const QString &ut, const QString &rt) override
    {
        ++berichte;
        kannRueckgaengig = u;
        kannWiederherstellen = r;
        rueckgaengigText = ut;
        wiederherstellenText = rt;
    }
    int berichte = 0;
    bool kannRueckgaengig = false;
    bool kannWiederherstellen = false;
    QString rueckgaengigText;
    QString wiederherstellenText;
};

class TextBufferTest : public ::testing::Test
{
protected:
    TextBufferTest()
    {
        Rueckgaengig::zuruecksetzenFuerTests();
        // The members are constructed before this body runs, so the history gets a pointer to a
        // finished menu.
        Rueckgaengig::setAnzeige(&menu);
    }
    ~TextBufferTest() override
    {
        // This body runs while menu and dialoge still exist, so the static state is reset before
        // the objects it may refer to are gone.
        Rueckgaengig::zuruecksetzenFuerTests();
        gemarkor::Meldungen::zuruecksetzenFuerTests();
    }

    Menu menu;
    // Collects the dialog calls, so a case can require that there were none or read the message
    // shown for a refused undo.
    kardolin_test::SkriptDialogeInstalliert dialoge;
};

TEST(TextAktion, HakenUndName)
{
    TextBuffer buffer;
    TextAktion aktion(&buffer, "neu");
    EXPECT_TRUE(aktion.canUndo());
    EXPECT_TRUE(aktion.canRedo());
    EXPECT_EQ(aktion.getPresentationName(), "Text verändern");
    EXPECT_EQ(aktion.getUndoPresentationName(), "Rückgängig: Text verändern");
    EXPECT_EQ(aktion.getRedoPresentationName(), "Wiederherstellen: Text verändern");
    EXPECT_EQ(aktion.getAnsichtsPosition(), -1);
    // The edit does not absorb another one, so two changes stay two steps.
    EXPECT_FALSE(aktion.addEdit(aktion));

    // Before its first redo there is no old text: undo changes nothing.
    buffer.setTextUndoable("abc");
    aktion.undo();
    EXPECT_EQ(buffer.getText(), "abc");

    TextAktion ohneBuffer(nullptr, "neu");
    EXPECT_FALSE(ohneBuffer.canUndo());
    EXPECT_FALSE(ohneBuffer.canRedo());
    // Called although canRedo and canUndo answer false: with a null buffer both have to return
    // without touching it.
    ohneBuffer.redo();
    ohneBuffer.undo();
}

TEST(TextAktion, RedoNimmtDenAltenTextJedesMalNeu)
{
    TextBuffer buffer;
    buffer.setTextUndoable("abc");
    TextAktion aktion(&buffer, "xyz");
    aktion.redo();
    EXPECT_EQ(buffer.getText(), "xyz");
    aktion.undo();
    EXPECT_EQ(buffer.getText(), "abc");
    buffer.setTextUndoable("anders");
    // This redo stores "anders" as the text to go back to; had the edit kept its first old text,
    // the undo below would bring back "abc".
    aktion.redo();
    aktion.undo();
    EXPECT_EQ(buffer.getText(), "anders");
}

TEST_F(TextBufferTest, SetTextIstRueckgaengigZuMachen)
{
    TextBuffer buffer;
    // Sets the starting text without an entry in the history, so the undo below has exactly one
    // step to take back.
    buffer.setTextUndoable("abc");
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    buffer.setText("xyz");
    EXPECT_EQ(buffer.getText(), "xyz");
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());
    EXPECT_TRUE(menu.kannRueckgaengig);
    EXPECT_EQ(menu.rueckgaengigText, "Rückgängig: Text verändern");
    EXPECT_FALSE(menu.kannWiederherstellen);

    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(buffer.getText(), "abc");
    EXPECT_EQ(menu.wiederherstellenText, "Wiederherstellen: Text verändern");
    Rueckgaengig::wiederherstellen();
    EXPECT_EQ(buffer.getText(), "xyz");
    // The entry survives the round trip and can be undone a second time.
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(buffer.getText(), "abc");
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

TEST_F(TextBufferTest, DerselbeTextRegistriertNichts)
{
    TextBuffer buffer;
    buffer.setText(""); // a new buffer is empty
    buffer.setTextUndoable("abc");
    buffer.setText("abc");
    // Counts the calls of aktualisieren: neither the unchanged texts nor the registration of the
    // display in the fixture causes a report.
    EXPECT_EQ(menu.berichte, 0);
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    // With nothing to undo, the user gets a message and the text is left alone.
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(dialoge->informationen(), std::vector<QString>{"Rückgängig nicht möglich"});
}

TEST_F(TextBufferTest, JedeAenderungIstEinSchritt)
{
    TextBuffer buffer;
    buffer.setText("a");
    buffer.setText("ab");
    buffer.getInhalt().append("c"); // straight into the content: no edit
    EXPECT_EQ(buffer.getText(), "abc");
    // Undo puts back the whole text from before "ab" was set, so the "c" that bypassed the history
    // disappears with it.
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(buffer.getText(), "a");
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(buffer.getText(), "");
    EXPECT_FALSE(menu.kannRueckgaengig);
}

// The history outlives a buffer that goes away: its edits act on the content
// they share and never on freed memory.
TEST_F(TextBufferTest, EditsUeberlebenDenBuffer)
{
    auto buffer = std::make_unique<TextBuffer>();
    buffer->setText("abc");
    buffer.reset();
    Rueckgaengig::rueckgaengig();
    Rueckgaengig::wiederherstellen();
    // The content can no longer be read through the buffer, so the check rests on the reported
    // menu text and on the absence of dialogs.
    EXPECT_EQ(menu.rueckgaengigText, "Rückgängig: Text verändern");
    EXPECT_TRUE(dialoge->aufrufe().empty());
}

} // namespace
