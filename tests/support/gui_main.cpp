// Test entry for widget tests: a QApplication on the offscreen platform unless
// the caller chose another, so widgets can be built, shown, clicked and
// grabbed without a display (also when ctest lists the tests at build time).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
