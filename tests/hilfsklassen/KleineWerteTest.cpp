// The plain value holders: a whole number, an error message with help identifier, a hint with its countdown.
#include "hilfe/VError.h"
#include "hilfsklassen/IntegerReference.h"
#include "main/Hinweis.h"

#include <gtest/gtest.h>

// The holders are built directly, changed through their setters and read back; beyond plain
// storing, the cases fix what VError answers without a help identifier and how far Hinweis::show
// counts down.
TEST(IntegerReference, HaeltDenWert)
{
    hilfsklassen::IntegerReference zahl(-7);
    EXPECT_EQ(zahl.getValue(), -7);
    zahl.setValue(42);
    EXPECT_EQ(zahl.getValue(), 42);
}

TEST(VError, MeldungUndHilfeId)
{
    hilfe::VError nurMeldung("Datei fehlt");
    EXPECT_EQ(nurMeldung.getFehlermeldung(), "Datei fehlt");
    EXPECT_TRUE(nurMeldung.getHilfeId().isEmpty());
    EXPECT_FALSE(nurMeldung.getHilfeId().isNull()); // empty, not absent

    hilfe::VError mitHilfe("Datei fehlt", "laden");
    EXPECT_EQ(mitHilfe.getHilfeId(), "laden");
    mitHilfe.setFehlermeldung("anders");
    mitHilfe.setHilfeId("speichern");
    EXPECT_EQ(mitHilfe.getFehlermeldung(), "anders");
    EXPECT_EQ(mitHilfe.getHilfeId(), "speichern");
}

TEST(Hinweis, ShowZaehltBisNullHerunter)
{
    haupt::Hinweis hinweis("Doppelklick verschiebt den Punkt", 2);
    // A call of show takes one off: 2 becomes 1, then 0, and the third call leaves the 0 as it is.
    hinweis.show();
    EXPECT_EQ(hinweis.getAnzeigezeit(), 1);
    hinweis.show();
    hinweis.show();
    EXPECT_EQ(hinweis.getAnzeigezeit(), 0);

    // A time that starts below zero is not counted and not raised to zero either: -3 stays -3.
    haupt::Hinweis negativ("x", -3);
    negativ.show();
    EXPECT_EQ(negativ.getAnzeigezeit(), -3);
    negativ.setHinweis("y");
    EXPECT_EQ(negativ.getHinweis(), "y");
}
