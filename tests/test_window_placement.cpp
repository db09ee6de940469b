// Where the main window opens: centred in the screen's available area, its
// title bar and menu bar always inside it. ctest runs the window's case on
// the offscreen platform's small screen and on X11 screens of 1920 x 1080 at
// scales 1 and 2, there with a window manager that gives the window a frame
// and a title bar, as players have one.
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cctype>
#include <gtest/gtest.h>

#include "frm_panoly.h"
#include "virtual_clock.h"
#include "window_placement.h"

namespace panoly {
namespace {

struct PlacementCase {
    const char* name;
    QRect available;
    QSize frame;
    QPoint want;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, CentresAndKeepsTheTopLeftOnTheScreen) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(windowPosition(c.available, c.frame), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    ::testing::Values(
        PlacementCase{"fits", QRect(0, 0, 1920, 1080), QSize(1130, 1000), QPoint(395, 40)},
        PlacementCase{"fills", QRect(0, 0, 1130, 1000), QSize(1130, 1000), QPoint(0, 0)},
        PlacementCase{"a panel above", QRect(0, 32, 1920, 1048), QSize(1130, 1000), QPoint(395, 56)},
        PlacementCase{"taller than the screen", QRect(0, 27, 1920, 1053), QSize(1130, 1168), QPoint(395, 27)},
        PlacementCase{"at scale 2", QRect(0, 0, 960, 540), QSize(1130, 1190), QPoint(0, 0)},
        PlacementCase{"a second screen left and above", QRect(-1280, -200, 1280, 720), QSize(1130, 1190),
                      QPoint(-1205, -200)},
        PlacementCase{"a dock on the left", QRect(64, 0, 1216, 800), QSize(1300, 700), QPoint(64, 50)}),
    [](const auto& param) {
        std::string name = param.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(WindowPlacement, TheTitleAndMenuBarsAreOnTheScreen) {
    VirtualClock clock;
    FrmPanoly window(clock);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (qEnvironmentVariableIsSet("PANOLY_TEST_WINDOW_MANAGER")) {
        // The window manager frames the window a moment after it maps it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().top() < window.geometry().top(); }, 5000))
            << "the window manager gave the window a title bar";
    }
    const QScreen* screen = window.screen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_GE(frame.top(), available.top()) << "the title bar";
    EXPECT_GE(frame.left(), available.left());
    const QRect menu(window.menuBar()->mapToGlobal(QPoint(0, 0)), window.menuBar()->size());
    EXPECT_TRUE(available.contains(menu.topLeft())) << "the menu bar starts on the screen";
    EXPECT_GE(available.bottom(), menu.bottom()) << "the whole menu bar is on the screen";
    if (frame.width() <= available.width() && frame.height() <= available.height()) {
        EXPECT_TRUE(available.contains(frame)) << "a window that fits opens whole";
    }
}

}  // namespace
}  // namespace panoly
