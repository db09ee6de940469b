// Where the main window opens and how large: centred in the screen's
// available area, its title bar and menu bar always inside it, and the board
// shown smaller by one factor where the screen cannot hold it whole. ctest
// runs the window's cases on the offscreen platform's screen and on X11
// screens that players have (1024 x 600 at scales 1 and 2, 1366 x 768 at
// 1.25, 1920 x 1080 at 1, 1.75 and 2), there with a window manager that gives
// the window a frame and a title bar, as players have one.
#include <QApplication>
#include <QMenuBar>
#include <QPointingDevice>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <memory>

#include "frm_panoly.h"
#include "name_label.h"
#include "name_reading.h"
#include "picture_file.h"
#include "virtual_clock.h"
#include "screen_change.h"
#include "window_fixture.h"
#include "window_layout.h"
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

// The frame a window fits by: the reported one wherever there is one; none
// on X11 without a window manager and on the offscreen platform; on Wayland
// with no frame reported (the compositor draws it), a usual title bar above
// and below, so centring with or without it keeps it on the screen.
TEST(FrameToFit, AWaylandFrameNobodyReportsIsAUsualTitleBar) {
    const QMargins openbox(1, 24, 1, 1), unseen(2, kUnseenTitleBar, 2, kUnseenTitleBar);
    struct Case {
        const char* platform;
        QMargins reported, want;
    } cases[] = {{"xcb", openbox, openbox},          {"xcb", QMargins(), QMargins()},
                 {"offscreen", QMargins(), QMargins()}, {"wayland", QMargins(), unseen},
                 {"wayland-egl", QMargins(), unseen},   {"wayland", QMargins(5, 38, 5, 5), QMargins(5, 38, 5, 5)}};
    for (const Case& c : cases)
        EXPECT_EQ(frameToFit(c.reported, QString::fromLatin1(c.platform)), c.want) << c.platform;
}

struct FitCase {
    const char* name;
    QRect available;
    QMargins around;  // frame, and the menu bar on top
    double want;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, TheBoardIsAsLargeAsTheAreaHolds) {
    const FitCase& c = GetParam();
    EXPECT_DOUBLE_EQ(boardFactorToFit(c.available, c.around, kBoardSize), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Fit,
    ::testing::Values(
        FitCase{"fits", QRect(0, 0, 1920, 1080), QMargins(1, 50, 1, 1), 1.0},
        FitCase{"fits exactly", QRect(0, 0, 567, 616), QMargins(1, 50, 1, 1), 1.0},
        FitCase{"one pixel short", QRect(0, 0, 567, 615), QMargins(1, 50, 1, 1), 564.0 / 565},
        FitCase{"short", QRect(0, 0, 512, 300), QMargins(1, 40, 1, 1), 259.0 / 565},
        FitCase{"narrow", QRect(0, 0, 400, 1080), QMargins(4, 50, 4, 4), 392.0 / 565},
        FitCase{"a panel takes the height", QRect(0, 40, 1093, 574), QMargins(1, 48, 1, 1), 525.0 / 565},
        FitCase{"no room at all", QRect(0, 0, 20, 20), QMargins(1, 50, 1, 1), 0.0}),
    [](const auto& param) {
        std::string name = param.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(BoardScale, KeepsAPlayableSizeAndLetsControlsThatMeetOnTheBoardMeet) {
    EXPECT_DOUBLE_EQ(BoardScale(0.0).factor(), BoardScale::kSmallest);
    EXPECT_DOUBLE_EQ(BoardScale(1.5).factor(), 1.0);
    const BoardScale scale(0.47);
    // The name boxes lie one under another on the board, 24 pixels apart
    // and 25 high: no gap opens between them on the screen.
    for (int p = 1; p < kPlayers; ++p) {
        const QRect upper = scale.rect(kNameBoxPlace[p]), lower = scale.rect(kNameBoxPlace[p + 1]);
        EXPECT_LE(lower.top(), upper.bottom() + 1) << p;
    }
}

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

// The real window on its screen, on a virtual clock with a die the test
// chooses.
class WindowOnItsScreen : public testing::WindowFixture<> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (qEnvironmentVariableIsSet("PANOLY_TEST_WINDOW_MANAGER")) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().top() < window.geometry().top(); }, 5000))
                << "the window manager gave the window a title bar";
        }
        ASSERT_NE(window.screen(), nullptr);
        available = window.screen()->availableGeometry();
        // The frame's size is known once the window manager has framed it;
        // the window fits then.
        // Best effort: the test itself says whether it fits.
        (void)QTest::qWaitFor([&] { return available.contains(window.frameGeometry()); }, 3000);
        board = ui().boardWidget;
        factor = board->width() / static_cast<double>(kBoardSize);
    }

    // A rectangle of the board's pixels on the screen, at the board's factor.
    QRect onScreen(int x, int y, int w, int h) const {
        const auto at = [this](int v) { return static_cast<int>(std::lround(v * factor)); };
        return {board->mapToGlobal(QPoint(at(x), at(y))), QSize(at(w), at(h))};
    }
    QRect onScreen(Point p, int w, int h) const { return onScreen(p.x, p.y, w, h); }
    QRect global(const QWidget* w) const { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

    // Clicks where `w`'s middle shows on the screen, after checking that the
    // pointer there finds `w` and nothing over it.
    void clickOnScreen(QWidget* w) {
        const QPoint middle = w->mapToGlobal(w->rect().center());
        ASSERT_EQ(QApplication::widgetAt(middle), w) << "the control shows where the pointer finds it";
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFromGlobal(middle));
    }

    QRect available;
    QWidget* board = nullptr;
    double factor = 1.0;
};

TEST_F(WindowOnItsScreen, TheWholeWindowIsOnTheScreenAtTheLargestSizeThatFits) {
    const QRect frame = window.frameGeometry();
    std::printf("window %dx%d in %dx%d, the board at %.3f\n", frame.width(), frame.height(), available.width(),
                available.height(), factor);
    EXPECT_TRUE(available.contains(frame)) << "title bar, menu and board: " << frame.width() << "x" << frame.height()
                                           << " in " << available.width() << "x" << available.height();
    const QRect menu(window.menuBar()->mapToGlobal(QPoint(0, 0)), window.menuBar()->size());
    EXPECT_TRUE(available.contains(menu)) << "the menu bar";
    EXPECT_EQ(board->width(), board->height()) << "the board keeps its shape";
    if (board->width() < kBoardSize) {
        EXPECT_TRUE(frame.height() + 2 > available.height() || frame.width() + 2 > available.width())
            << "the board shows smaller only where the screen needs it";
    }
    EXPECT_TRUE(available.contains(global(ui().imgKostka[0]))) << "the die";
    for (int k = 1; k <= kPieces; ++k) {
        EXPECT_TRUE(available.contains(onScreen(kZaklad[k], kPieceWidth, kPieceHeight))) << "yard of piece " << k;
        EXPECT_TRUE(available.contains(onScreen(kDomecek[k], kPieceWidth, kPieceHeight))) << "home square " << k;
    }
}

TEST_F(WindowOnItsScreen, EverythingOnTheBoardKeepsItsPlaceOnTheBoardAndItsPictureItsSharpness) {
    const double ratio = window.devicePixelRatioF();
    const auto sameSize = [](QSizeF a, QSize b) {
        return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
    };
    for (int k = 1; k <= kPieces; ++k) {
        const QWidget* piece = ui().imgFig[k];
        const QRect want = onScreen(hra().board().piece(k).pos, kPieceWidth, kPieceHeight);
        EXPECT_LE((global(piece).topLeft() - want.topLeft()).manhattanLength(), 1) << "piece " << k;
        EXPECT_TRUE(sameSize(QSizeF(piece->size()), want.size())) << "piece " << k;
        const QPixmap& picture = ui().imgFig[k]->picture();
        EXPECT_TRUE(sameSize(picture.deviceIndependentSize(), piece->size())) << "the picture fills piece " << k;
        // Every picture comes from the sharpest file there is once scaled.
        if (factor < 1.0) {
            const QImage sharpest(assets::pictureFile(QStringLiteral(":/pictures/piece1.gif"), 2.0));
            EXPECT_EQ(picture.width(), std::lround(sharpest.width() / 2.0 * ratio * factor)) << "piece " << k;
        }
    }
    EXPECT_TRUE(sameSize(ui().picUvod->picture().deviceIndependentSize(), board->size())) << "the intro fills the board";
    for (int p = 1; p <= kPlayers; ++p) {
        const QLabel* label = ui().lblJmenoHrace[p];
        const QPoint text = label->mapToGlobal(label->contentsRect().topLeft());
        const QPoint want = onScreen(kNameLabelPlace[p], 0, 0).topLeft();
        // Its left where the board puts it; its top there too, unless the
        // name rose to end above its yard.
        EXPECT_LE(std::abs(text.x() - want.x()), 1) << "name of player " << p;
        EXPECT_LE(text.y() - want.y(), 1) << "name of player " << p;
        // As the board, but never below the size a name still reads at.
        EXPECT_NEAR(label->font().pointSizeF(), std::max(15 * factor, 7.5 / label->devicePixelRatioF()), 0.01)
            << "name of player " << p;
    }
    const QRect die = onScreen(kDiePosition, kDieSize, kDieSize);
    EXPECT_LE((global(ui().imgKostka[0]).topLeft() - die.topLeft()).manhattanLength(), 1) << "the die";
}

TEST_F(WindowOnItsScreen, ThePanelsControlsShrinkWithTheBoard) {
    window.controls().mnuNovaHra->trigger();
    SetupPanelWidget& p = panel();
    EXPECT_TRUE(available.contains(global(&p))) << "the panel";
    const QRect panelOnBoard = onScreen(kPanelPlace.x, kPanelPlace.y, kPanelPlace.w, kPanelPlace.h);
    EXPECT_LE((global(&p).topLeft() - panelOnBoard.topLeft()).manhattanLength(), 1);
    EXPECT_LE(std::abs(p.width() - panelOnBoard.width()) + std::abs(p.height() - panelOnBoard.height()), 2);
    // What a control shows grows no larger than its place: its text and its
    // option's circle or box at the board's factor, as they are at 1.
    std::vector<QAbstractButton*> buttons{p.cmdStart};
    for (int i = 1; i <= kPlayers; ++i) buttons.insert(buttons.end(), {p.optPocetHracu[i], p.chkPCHrac[i]});
    for (int i = 0; i <= kPlayers; ++i) buttons.push_back(p.optZacina[i]);
    for (QAbstractButton* b : buttons) {
        QFont atOne = b->font();
        atOne.setPointSizeF(atOne.pointSizeF() / factor);
        const QString text = b->text();
        EXPECT_LE(b->fontMetrics().horizontalAdvance(text), QFontMetrics(atOne).horizontalAdvance(text) * factor + 2)
            << text.toStdString();
        EXPECT_LE(b->fontMetrics().height(), QFontMetrics(atOne).height() * factor + 2) << text.toStdString();
    }
    const auto atOne = [&](QStyle::PixelMetric metric) {
        return QApplication::style()->pixelMetric(metric, nullptr, nullptr);
    };
    for (auto [metric, control] : {std::pair{QStyle::PM_ExclusiveIndicatorWidth, static_cast<QWidget*>(p.optZacina[1])},
                                   std::pair{QStyle::PM_IndicatorWidth, static_cast<QWidget*>(p.chkPCHrac[1])}})
        EXPECT_LE(control->style()->pixelMetric(metric, nullptr, control), atOne(metric) * factor + 1);
    for (int i = 1; i <= kPlayers; ++i) {
        QLineEdit* box = p.txtJmenoHrace[i];
        EXPECT_LE(box->fontMetrics().height(), box->height()) << "name box " << i;
    }
}

TEST_F(WindowOnItsScreen, AClickOnTheDieAndOnAPieceActsOnThem) {
    startByMouse(2);
    rollTo(6);
    clickOnScreen(ui().imgKostka[0]);
    EXPECT_EQ(events.throws, 1) << "the die";
    ASSERT_TRUE(ui().imgFig[2]->isEnabled()) << "a 6 offers the yard";
    clickOnScreen(ui().imgFig[2]);
    EXPECT_EQ(events.moves, 1);
    EXPECT_EQ(events.lastMoved, 2) << "the piece clicked";
}

// A window moved to another screen fits that screen, in the middle of a
// game: the offer stands, drawn at the new size, and a click still moves.
TEST_F(WindowOnItsScreen, OnAnotherScreenTheBoardFitsAgainMidGame) {
    QScreen* other = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s != window.screen()) other = s;
    if (!other || !window.windowHandle()) GTEST_SKIP() << "one screen";
    startByMouse(2);
    rollTo(6);
    clickOnScreen(ui().imgKostka[0]);
    ASSERT_TRUE(ui().imgFig[1]->isEnabled());
    const int before = board->width();
    const QRect frameBefore = window.frameGeometry();

    window.windowHandle()->setScreen(other);
    QApplication::processEvents();
    const QRect otherArea = other->availableGeometry();
    const bool smaller = otherArea.height() < frameBefore.height() - before + kBoardSize;
    if (smaller) {
        EXPECT_LT(board->width(), before) << "the board fits the smaller screen";
        EXPECT_TRUE(otherArea.contains(window.frameGeometry())) << "the window shows whole on the other screen";
    } else {
        EXPECT_EQ(board->width(), kBoardSize);
        EXPECT_EQ(window.frameGeometry(), frameBefore) << "a window that fits stays where it was put";
    }
    factor = board->width() / static_cast<double>(kBoardSize);
    available = otherArea;
    for (int k = 1; k <= 4; ++k) {
        const QRect want = onScreen(hra().board().piece(k).pos, kPieceWidth, kPieceHeight);
        EXPECT_LE((global(ui().imgFig[k]).topLeft() - want.topLeft()).manhattanLength(), 1) << "piece " << k;
        const QSizeF picture = ui().imgFig[k]->picture().deviceIndependentSize();
        EXPECT_LE(std::abs(picture.width() - ui().imgFig[k]->width()), 1.0) << "piece " << k << "'s picture, marked";
    }
    clickOnScreen(ui().imgFig[3]);
    EXPECT_EQ(events.lastMoved, 3);
}

// A window moved to a screen of another pixel ratio, at the same board
// factor, lays its names out for that ratio: letters as many device pixels
// high as the smallest at a ratio of 1, and an edge two device pixels past
// their rim. Between two small screens, so the smallest letters count.
TEST(WindowOnScreensOfTwoRatios, NamesReadAfterAMoveToAScreenOfAnotherRatio) {
    QScreen* first = QGuiApplication::primaryScreen();
    QScreen* other = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() != first->devicePixelRatio()) other = s;
    if (!other) GTEST_SKIP() << "no screen of another pixel ratio";
    VirtualClock clock;
    FrmPanoly window(clock);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const double factor = window.boardScale().factor();
    ASSERT_LT(factor * 15, NameLabel::kSmallestPoints) << "a board small enough for the smallest letters";
    EXPECT_EQ(testing::unreadableName(window), "") << "opened";
    for (QScreen* to : {other, first}) {
        window.windowHandle()->setScreen(to);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.devicePixelRatioF() == to->devicePixelRatio(); }, 3000));
        QApplication::processEvents();
        ASSERT_EQ(window.boardScale().factor(), factor) << "the same board factor on both screens";
        EXPECT_EQ(testing::unreadableName(window), "") << (to == other ? "moved" : "moved back");
    }
}

// The window watches the screen it is on, and that one alone: moved to the
// other screen, where it lies partly off the work area as the user left it,
// a change of the first screen leaves it where it is.
TEST(WindowOnScreensOfTwoRatios, TheWindowWatchesTheScreenItIsOnAlone) {
    QScreen* first = QGuiApplication::primaryScreen();
    QScreen* other = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s != first) other = s;
    if (!other) GTEST_SKIP() << "no second screen";
    VirtualClock clock;
    FrmPanoly window(clock);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.windowHandle()->setScreen(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.screen() == other; }, 3000));
    QApplication::processEvents();
    const QRect area = other->availableGeometry();
    window.move(area.right() - window.frameGeometry().width() / 2, area.top());
    QApplication::processEvents();
    const QPoint left = window.pos();
    ASSERT_FALSE(area.contains(window.frameGeometry())) << "partly off the screen, where the user put it";

    const testing::ScreenRestored restored(first);
    testing::changeScreen(first, first->geometry(), first->availableGeometry().adjusted(0, 20, 0, 0));
    QApplication::processEvents();
    EXPECT_EQ(window.pos(), left) << "a change of the screen it left moves it";

}

// The screen the window is on changes under it: a new resolution, a panel
// that comes, the old resolution back. After each the whole window lies on
// the screen at the largest board that fits, and the board shows whole again
// at its own size when the screen holds it.
TEST_F(WindowOnItsScreen, TheScreenChangesUnderTheWindow) {
    QScreen* screen = window.screen();
    ASSERT_NE(screen, nullptr);
    const QRect geometry = screen->geometry();
    const QRect area = screen->availableGeometry();
    const int fullBoard = board->width();
    const testing::ScreenRestored restored(screen);
    const auto change = [screen](const QRect& to, const QRect& toArea) { testing::changeScreen(screen, to, toArea); };

    // The whole frame on the screen, and a board 2 px larger would not fit.
    const auto fitsWhole = [&](const char* step) {
        const QRect now = screen->availableGeometry();
        EXPECT_TRUE(QTest::qWaitFor([&] { return now.contains(window.frameGeometry()); }, 3000))
            << step << ": the window in " << now.width() << "x" << now.height() << " at " << now.x() << "," << now.y();
        const QRect frame = window.frameGeometry();
        if (board->width() < kBoardSize) {
            EXPECT_TRUE(frame.height() + 2 > now.height() || frame.width() + 2 > now.width()) << step;
        }
    };

    const QRect small(geometry.topLeft(), QSize(512, 300));  // 1024 x 600 at a scale of 2
    change(small, small);
    fitsWhole("a small screen");
    if (small.height() < area.height()) {
        EXPECT_LT(board->width(), fullBoard);
    }

    const QRect withPanel = small.adjusted(0, small.height() / 10, 0, 0);
    change(small, withPanel);
    fitsWhole("a panel on top");

    change(geometry, area);
    fitsWhole("the large screen again");
    EXPECT_EQ(board->width(), fullBoard) << "the board at the size it had";

    // Moved near a corner, then the work area shrinks a little: the window
    // moves in by what it must, at the same size.
    const QRect frame = window.frameGeometry();
    const QRect shrunk = area.adjusted(0, 0, -40, -40);
    if (shrunk.width() >= frame.width() + 4 && shrunk.height() >= frame.height() + 4) {
        window.move(area.right() - frame.width() - 2, area.bottom() - frame.height() - 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }, 3000));
        change(geometry, shrunk);
        fitsWhole("a smaller work area");
        EXPECT_EQ(board->width(), fullBoard);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().right() == shrunk.right(); }, 3000))
            << "moved in to the new edge, not centred";
    }
}

// A phone: a 360 x 720 touch screen in logical pixels, at the scale of its
// process (ctest runs this at 2 and 3: 720 x 1440 and 1080 x 2160 device
// pixels), every window shown whole. The board fits by its one factor, and
// a tap does what a click does: on the menu, the panel's controls, the die,
// and an offered piece where its mark is drawn. A whole game against the
// computer goes to the podium by taps alone; Info opens inside the screen;
// the options' dots and the boxes' ticks show; every caption shows whole.
TEST_F(WindowOnItsScreen, OnAPhoneTheBoardFitsAndATapActsAsAClick) {
    QScreen* screen = window.screen();
    const testing::ScreenRestored restored(screen);
    testing::resizeScreen(screen, screen->geometry(), QSize(360, 720));
    const QRect now = screen->availableGeometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return now.contains(window.frameGeometry()); }, 3000))
        << "the whole window on " << now.width() << "x" << now.height();
    EXPECT_GT(window.boardScale().factor(), 0.55);
    EXPECT_LT(window.boardScale().factor(), 0.7);

    // The test owns the touch screen it makes.
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    int taps = 0;
    const auto tap = [&](QWidget* w, QPoint at) {
        QTest::touchEvent(w->window(), finger.get()).press(0, w->mapTo(w->window(), at), w->window());
        QTest::touchEvent(w->window(), finger.get()).release(0, w->mapTo(w->window(), at), w->window());
        QCoreApplication::processEvents();
        ++taps;
    };
    const auto tapMiddle = [&](QWidget* w) { tap(w, w->rect().center()); };

    // Info, from the menu bar: inside the screen, closed by a tap on it.
    QMenuBar* bar = window.menuBar();
    QRect info;
    QTimer::singleShot(300, [&] {
        if (QWidget* open = QApplication::activeModalWidget()) {
            info = open->frameGeometry();
            tapMiddle(open);
        }
    });
    tap(bar, bar->actionGeometry(ui().mnuInfo).center());
    ASSERT_FALSE(info.isEmpty()) << "Info opens on a tap";
    EXPECT_TRUE(now.contains(info)) << "Info at " << info.x() << "," << info.y() << " " << info.width() << "x" << info.height();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 3000)) << "Info closes on a tap";

    // Hra, Nová hra: the menu opens inside the screen and its item acts on a tap.
    tap(bar, bar->actionGeometry(bar->actions().at(0)).center());
    QMenu* menu = bar->actions().at(0)->menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) << "the menu opens on a tap";
    EXPECT_TRUE(now.contains(menu->geometry())) << "the menu, its shortcut F2 with it";
    EXPECT_GE(menu->width(), menu->sizeHint().width());
    tap(menu, menu->actionGeometry(ui().mnuNovaHra).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel().isVisible(); }, 2000)) << "New game on a tap";
    EXPECT_EQ(panel().optZacina[0]->text(), QStringLiteral("náhodně"));

    tap(panel().optPocetHracu[2], QPoint(2, panel().optPocetHracu[2]->height() / 2));
    EXPECT_TRUE(panel().optPocetHracu[2]->isChecked());
    tap(panel().chkPCHrac[2], QPoint(2, panel().chkPCHrac[2]->height() / 2));
    EXPECT_TRUE(panel().chkPCHrac[2]->isChecked()) << "a box ticks on a tap";
    // The dot and the tick show: a chosen option and a ticked box are
    // darker inside than their unchosen neighbours, by a few device pixels.
    const auto dark = [](QWidget* w) {
        const QImage image = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x) n += qGray(image.pixel(x, y)) < 96;
        return n;
    };
    EXPECT_GE(dark(panel().chkPCHrac[2]) - dark(panel().chkPCHrac[1]), 4) << "the tick";
    EXPECT_GE(dark(panel().optZacina[1]) - dark(panel().optZacina[2]), 4) << "the dot";
    tapMiddle(panel().cmdStart);
    ASSERT_FALSE(panel().isVisible()) << "START on a tap";

    rollTo(6);
    const int throws = events.throws;
    tapMiddle(ui().imgKostka[0]);
    EXPECT_EQ(events.throws, throws + 1) << "the die throws on a tap";
    ASSERT_TRUE(hra().personMayMove(1));
    // On the mark: just inside the outline, at the top of the piece's head,
    // which no other piece of the yard covers.
    ImageControl* piece = ui().imgFig[1];
    tap(piece, QPoint(piece->width() / 2, 1));
    EXPECT_EQ(events.lastMoved, 1) << "a tap on the mark moves the piece";

    // The rest of the game by taps, on the game's own die.
    playWithTheGamesOwnDie(7);
    const std::int64_t started = clock.now();
    const int tapsBefore = taps;
    while (!hra().board().podiumVisible(0) && clock.now() - started < 4LL * 3600 * 1000) {
        if (hra().personMayThrow()) {
            tapMiddle(ui().imgKostka[0]);
            continue;
        }
        int offered = 0;
        for (int k = 1; k <= kPieces && !offered; ++k)
            if (hra().personMayMove(k)) offered = k;
        if (offered)
            tap(ui().imgFig[offered], QPoint(ui().imgFig[offered]->width() / 2, 1));
        else
            clock.advance(kDieTickMs);
    }
    ASSERT_TRUE(hra().board().podiumVisible(0)) << "the game ends on the podium";
    std::printf("phone game: %d taps, %.1f minutes of play\n", taps - tapsBefore,
                double(clock.now() - started) / 60000.0);
}

}  // namespace
}  // namespace panoly
