// Test entry for widget tests: a QApplication with the locale and display that
// the tests rely on (see Testumgebung.h), so widgets can be built, shown,
// clicked and grabbed without a display (also when ctest lists the tests at
// build time).
#include "support/Testumgebung.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    kardolin_test::festeAnzeige();
    kardolin_test::festeSprache();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
