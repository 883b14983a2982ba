// The list of texts: its one-text form read both ways, growing by set, and indices outside the list.
#include "hilfsklassen/StringArray.h"

#include <gtest/gtest.h>

#include <stdexcept>

using hilfsklassen::StringArray;

namespace {

// StringArray is exercised as a list and in its one-text form, where "ßßä" stands between
// neighbouring texts. Parsed lists come from gelesen and are compared through getStringVector.
// Writing and reading back restores a list with one exception: a single empty text is written as
// "", which reads as an empty list. Indices outside the list raise std::out_of_range and leave it
// as it was.
StringArray gelesen(const QString &text)
{
    StringArray liste;
    liste.add("alt"); // reading replaces what was there
    liste.fromString(text);
    return liste;
}

} // namespace

TEST(StringArray, EinTextFormLesen)
{
    // A text with n separators gives n + 1 entries, so a separator at the start or end adds an
    // empty entry there. The empty text is the exception and gives none.
    const struct
    {
        QString text;
        QStringList texte;
    } faelle[] = {
        {"", {}},
        {"a", {"a"}},
        {"aßßäb", {"a", "b"}},
        {"aßßäßßäb", {"a", "", "b"}},
        {"aßßä", {"a", ""}},
        {"ßßäa", {"", "a"}},
        {"ßßä", {"", ""}},
        {"aßßbßä", {"aßßbßä"}}, // only the whole separator cuts
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        EXPECT_EQ(gelesen(fall.text).getStringVector(), fall.texte);
    }
}

TEST(StringArray, EinTextFormSchreibenUndZurueckLesen)
{
    // In the last list, "ßßßää" follows the first separator when written. The separator is found
    // from the second "ß" on, so "ß" and "ä" come back whole.
    const QStringList listen[] = {
        {}, {"a"}, {"a", "b"}, {"a", "", "b"}, {"", ""}, {"", "a"}, {"a", ""}, {"mit Leerzeichen", "ß", "ä"},
    };
    for (const QStringList &texte : listen) {
        SCOPED_TRACE(texte.join('|').toStdString());
        StringArray liste;
        liste.setStringVector(texte);
        EXPECT_EQ(gelesen(liste.toString()).getStringVector(), texte);
    }
    StringArray eineLeere;
    eineLeere.add("");
    EXPECT_EQ(eineLeere.toString(), "");
    EXPECT_EQ(gelesen(eineLeere.toString()).size(), 0);

    StringArray drei;
    drei.setStringVector({"a", "b", "c"});
    EXPECT_EQ(drei.toString(), "aßßäbßßäc");
}

TEST(StringArray, SetFuelltMitLeerenTextenAuf)
{
    StringArray liste;
    // Index 3 in an empty list first creates the empty entries 0 to 2.
    liste.set(3, "t");
    EXPECT_EQ(liste.getStringVector(), (QStringList{"", "", "", "t"}));
    liste.set(1, "b");
    EXPECT_EQ(liste.getStringVector(), (QStringList{"", "b", "", "t"}));
    // The list grows only upwards; a negative index throws, and the size stays 4.
    EXPECT_THROW(liste.set(-1, "x"), std::out_of_range);
    EXPECT_EQ(liste.size(), 4);
}

TEST(StringArray, EinfuegenHolenEntfernen)
{
    StringArray liste;
    liste.add("a");
    liste.add("c");
    liste.insertElementAt("b", 1);
    // The list holds three texts here, so index 3 appends; it is the highest index that
    // insertElementAt accepts.
    liste.insertElementAt("d", 3);
    liste.insertElementAt("0", 0);
    EXPECT_EQ(liste.getStringVector(), (QStringList{"0", "a", "b", "c", "d"}));
    EXPECT_EQ(liste.get(2), "b");
    // remove answers the text it took out, and the later entries move down by one.
    EXPECT_EQ(liste.remove(0), "0");
    EXPECT_EQ(liste.size(), 4);

    // The list handed out is the list itself.
    liste.getStringVector().append("e");
    EXPECT_EQ(liste.get(4), "e");
}

TEST(StringArray, IndexAusserhalbScheitertOhneAenderung)
{
    StringArray liste;
    liste.setStringVector({"a", "b"});
    for (int index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(liste.get(index), std::out_of_range);
        EXPECT_THROW(liste.remove(index), std::out_of_range);
    }
    // With two entries, insertElementAt would still take 2 and append; 3 is the first index it
    // refuses. For get and remove, 2 already lies outside.
    EXPECT_THROW(liste.insertElementAt("x", 3), std::out_of_range);
    EXPECT_THROW(liste.insertElementAt("x", -1), std::out_of_range);
    EXPECT_EQ(liste.getStringVector(), (QStringList{"a", "b"}));
}
