// The "k:mm:ss" time stamp: hours 1 to 24, midnight's hour written as 24.
#include "lokalisationsschicht/TerminFormat.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace lokalisationsschicht {
namespace {

// Only hour 0 is rewritten, so 00:59:59 becomes "24:59:59". Hours have no leading zero, minutes
// and seconds always have two digits.
TEST(TerminFormat, StundeEinsBisVierundzwanzig)
{
    const struct
    {
        QTime zeit;
        const char *text;
    } faelle[] = {
        {QTime(0, 0, 7), "24:00:07"},
        {QTime(0, 59, 59), "24:59:59"},
        {QTime(1, 0, 0), "1:00:00"},
        {QTime(9, 5, 7), "9:05:07"},
        {QTime(12, 0, 0), "12:00:00"},
        {QTime(23, 59, 59), "23:59:59"},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(TerminFormat::logZeit(fall.zeit), QString(fall.text)) << fall.text;
}

// The current time cannot be predicted, so only the form is checked. The pattern rejects hour 0
// and a leading zero: "0:05:07" and "09:05:07" both fail.
TEST(TerminFormat, JetztHatDieselbeForm)
{
    const QRegularExpression form("^([1-9]|1[0-9]|2[0-4]):[0-5][0-9]:[0-5][0-9]$");
    EXPECT_TRUE(form.match(TerminFormat::getLogZeit()).hasMatch()) << TerminFormat::getLogZeit().toStdString();
}

} // namespace
} // namespace lokalisationsschicht
