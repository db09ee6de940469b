// GoogleTest main of every Qt test: a QApplication on the offscreen platform
// unless a platform is asked for explicitly (also when the test list is read
// at build time, outside ctest's environment).
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // Qt 6.4's Wayland plugin can hang while it disconnects from the
    // compositor, as the program's own main knows: on Wayland the tests end
    // once their results are out.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    return status;
}
