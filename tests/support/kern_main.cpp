// Test entry for the widget-free tests: a core application, so that Qt's
// services (time zones, locale) behave as in the program, with the locale that
// the tests rely on (see Testumgebung.h).
#include "support/Testumgebung.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    kardolin_test::festeSprache();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
