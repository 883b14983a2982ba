// Roman numerals and letter numbers: worked examples, the bounds and numbers outside them.
#include "hilfsklassen/ZifferSysteme.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using hilfsklassen::ZifferSysteme;

// Both numeral systems are held against tables of worked examples and then tried at their edges.
// The table gives the upper-case form, and its lower-cased copy serves for the second method, so
// the two forms cannot drift apart. Roman numerals start at 1 and letter numbers at 0; anything
// below raises std::out_of_range and gives no text.
TEST(ZifferSysteme, RoemischeZahlen)
{
    // 444 splits into 400, 40 and 4, hence CD, XL and IV. From 4000 on the thousands are simply
    // repeated: 4999 is MMMM followed by CMXCIX.
    const struct
    {
        int zahl;
        const char *gross;
    } faelle[] = {
        {1, "I"},         {3, "III"},     {4, "IV"},          {9, "IX"},         {14, "XIV"},
        {40, "XL"},       {49, "XLIX"},   {90, "XC"},         {400, "CD"},       {444, "CDXLIV"},
        {900, "CM"},      {999, "CMXCIX"}, {1994, "MCMXCIV"}, {2024, "MMXXIV"},  {3999, "MMMCMXCIX"},
        {4000, "MMMM"},   {4999, "MMMMCMXCIX"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.zahl);
        EXPECT_EQ(ZifferSysteme::intToRoman(fall.zahl), fall.gross);
        EXPECT_EQ(ZifferSysteme::intToSmallRoman(fall.zahl), QString(fall.gross).toLower());
    }
}

// No upper bound: the thousands are "M"s, as many as there are.
TEST(ZifferSysteme, GrosseRoemischeZahlen)
{
    const int groesste = std::numeric_limits<int>::max(); // 2147483647
    const QString text = ZifferSysteme::intToRoman(groesste);
    EXPECT_EQ(text.size(), 2147483 + QString("DCXLVII").size());
    // The rest of 647 is DCXLVII and holds no M, so this count equals the thousands exactly.
    EXPECT_EQ(text.count('M'), 2147483);
    EXPECT_TRUE(text.endsWith("MDCXLVII"));
    EXPECT_TRUE(ZifferSysteme::intToSmallRoman(1'000'000).startsWith("mmm"));
    EXPECT_EQ(ZifferSysteme::intToSmallRoman(1'000'000).size(), 1000);
}

TEST(ZifferSysteme, Buchstabenzahlen)
{
    // There is no letter for zero, so Z is followed by AA and not by BA. One letter covers 26
    // numbers and two cover 676, so 26 + 676 = 702 is the first with three letters; another 17576
    // lead to 18278, the first with four.
    const struct
    {
        int zahl;
        const char *gross;
    } faelle[] = {
        {0, "A"},    {1, "B"},     {25, "Z"},     {26, "AA"},         {27, "AB"},   {51, "AZ"},
        {52, "BA"},  {701, "ZZ"},  {702, "AAA"},  {18277, "ZZZ"},     {18278, "AAAA"},
        {std::numeric_limits<int>::max(), "FXSHRXX"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.zahl);
        EXPECT_EQ(ZifferSysteme::intToGrossBuchstaben(fall.zahl), fall.gross);
        EXPECT_EQ(ZifferSysteme::intToKleinbuchstaben(fall.zahl), QString(fall.gross).toLower());
    }
}

// Below the first number there is no numeral: a failure the caller can catch.
TEST(ZifferSysteme, ZahlenUnterDemAnfangScheitern)
{
    // The smallest int has no positive counterpart, so negating it would overflow; it has to fail
    // like the other values.
    for (int zahl : {0, -1, -4000, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(zahl);
        EXPECT_THROW(ZifferSysteme::intToRoman(zahl), std::out_of_range);
        EXPECT_THROW(ZifferSysteme::intToSmallRoman(zahl), std::out_of_range);
    }
    // -26 leaves the remainder 0 when divided by 26, just as a valid number can, so a look at the
    // last letter alone would not reveal it.
    for (int zahl : {-1, -26, -27, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(zahl);
        EXPECT_THROW(ZifferSysteme::intToGrossBuchstaben(zahl), std::out_of_range);
        EXPECT_THROW(ZifferSysteme::intToKleinbuchstaben(zahl), std::out_of_range);
    }
}
