// Test entry for widget tests: a QApplication on the platform ctest chooses
// (offscreen), so widgets can be built, shown, clicked and grabbed.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
