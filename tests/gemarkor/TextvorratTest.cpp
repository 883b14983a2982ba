// The store of shared texts: equal bytes give the same shared string, texts
// that meet at one place of the table still come out right.
#include "gemarkor/Textvorrat.h"

#include <gtest/gtest.h>

namespace gemarkor {
namespace {

TEST(Textvorrat, gleicheBytesTeilenEinenText)
{
    Textvorrat vorrat;
    const QByteArray erstes = "P00017";
    const QByteArray zweites = "P00017";
    const auto a = vorrat.text(erstes);
    const auto b = vorrat.text(zweites);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, QStringLiteral("P00017"));
    EXPECT_EQ(a->constData(), b->constData());
}

// Far more texts than the table has places: every one is decoded
// right, however often the places are taken over; texts beyond ASCII, which
// are never kept, too.
TEST(Textvorrat, verdraengteTexteBleibenRichtig)
{
    Textvorrat vorrat;
    for (int runde = 0; runde < 2; ++runde)
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(vorrat.text(QByteArray::number(i)), QString::number(i)) << i;
            ASSERT_EQ(vorrat.text(QByteArray::number(i) + "\xc3\xa4"), QString::number(i) + u'\u00E4') << i;
        }
    EXPECT_FALSE(vorrat.text(QByteArray("\xc3")));
    EXPECT_EQ(vorrat.text(QByteArray()), QString(""));
    EXPECT_EQ(vorrat.text(QByteArray(Textvorrat::MAX_GETEILT + 1, 'x')), QString(Textvorrat::MAX_GETEILT + 1, 'x'));
}

} // namespace
} // namespace gemarkor
