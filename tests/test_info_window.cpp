// The Info window as a Qt window on a virtual clock: its stored layout, what
// it draws at the end of each phase, which clicks and keys close it, and that
// every showing starts afresh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "frm_borvan.h"
#include "virtual_clock.h"

namespace panoly::info {
namespace {

// Each test gets a fresh window opened on its own virtual clock in SetUp. TearDown deletes
// whatever is left and runs pending deferred deletions, so no window outlives its test.
class InfoWindowTest : public ::testing::Test {
protected:
    void SetUp() override { openWindow(); }
    void TearDown() override {
        // The QPointer is already null if the window destroyed itself on closing, and deleting
        // null does nothing.
        delete w.data();
        finishDeletions();
    }

    // Reassigning the pointer lets a test open a second window after the first one has closed and
    // been destroyed.
    void openWindow() { w = FrmBorvan::open(clock); }
    void advance(std::int64_t ms) { clock.advance(ms); }
    // Delivers only pending deleteLater deletions, without spinning a full event loop, so a closed
    // window is really gone when this returns.
    static void finishDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A click where a user would click: on whatever widget lies under the
    // point of the window.
    void clickAt(QPoint p) {
        // childAt returns the topmost visible child under the point. A click on bare background
        // falls back to the window itself.
        QWidget* target = w->childAt(p);
        if (!target) target = w;
        // QTest::mouseClick takes coordinates local to the widget it clicks, so the window point
        // is mapped into the target's frame.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w.data(), p));
    }
    // Counts as closed only if the window was hidden or already gone, and is also destroyed once
    // deferred deletions run. A window that is merely hidden, or still alive, is not closed.
    bool closed() {
        const bool hidden = !w || !w->isVisible();
        finishDeletions();
        return hidden && w.isNull();
    }
    QPoint position(Control o) { return w->control(o)->pos(); }
    // isVisibleTo asks whether the control itself is shown within the window, whatever the
    // window's own visibility.
    bool shown(Control o) { return w->control(o)->isVisibleTo(w.data()); }

    // All of the window's animation timers run on this clock, so advance() moves them
    // deterministically.
    VirtualClock clock;
    // Becomes null by itself when the window is destroyed, which is what closed() relies on.
    QPointer<FrmBorvan> w;
};

TEST_F(InfoWindowTest, StoredLayoutOfTheWindowAndItsControls) {
    EXPECT_EQ(w->size(), QSize(245, 108));
    // Equal minimum and maximum sizes pin the window at one size.
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "not resizable";
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "no taskbar entry";
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(w->parentWidget(), nullptr) << "no owner window";
    EXPECT_EQ(w->windowTitle(), "Mozkol 1.0");
    EXPECT_EQ(w->backgroundColour(), QColor(Qt::white));

    // Each table entry gives a control's stored geometry and whether it starts visible.
    // SCOPED_TRACE prints the control's index on failure.
    for (const ControlLayout& n : kControlLayouts) {
        SCOPED_TRACE(static_cast<int>(n.control));
        EXPECT_EQ(w->control(n.control)->geometry(), QRect(n.left, n.top, n.width, n.height));
        EXPECT_EQ(shown(n.control), n.visible);
    }
    // Front to back: text box, hourglass, arrow, tool window, selected icon,
    // icon, final picture.
    const Control frontToBack[] = {Control::txtText, Control::imgKurzor1, Control::imgKurzor0, Control::imgOkno,
                               Control::imgIkona1, Control::imgIkona0, Control::imgInfo};
    // Qt paints later siblings over earlier ones, so a greater index in the children list means
    // nearer the front. The loop checks each adjacent pair of the seven controls.
    const QObjectList children = w->children();
    for (int i = 0; i + 1 < 7; ++i)
        EXPECT_GT(children.indexOf(w->control(frontToBack[i])), children.indexOf(w->control(frontToBack[i + 1]))) << i;

    QPlainTextEdit* t = w->txtText();
    EXPECT_TRUE(t->isReadOnly());
    EXPECT_EQ(t->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(t->toPlainText(), "");
    EXPECT_DOUBLE_EQ(t->font().pointSizeF(), 9.75);
    EXPECT_FALSE(t->font().bold());
    EXPECT_EQ(t->font().families().value(0), "Courier New CE");
    // QFontInfo reports the font actually resolved, so this still demands a fixed-pitch face when
    // the named family is absent. The message names the family used.
    EXPECT_TRUE(QFontInfo(t->font()).fixedPitch()) << QFontInfo(t->font()).family().toStdString();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(InfoWindowTest, CentredOnTheScreen) {
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    // Example: on a 1920x1080 screen at the origin, the expected point is ((1920-245)/2,
    // (1080-108)/2) = (837, 486), with integer division.
    EXPECT_EQ(w->pos(), QPoint(g.x() + (g.width() - 245) / 2, g.y() + (g.height() - 108) / 2));
}

// The advances are cumulative and each lands exactly on the end of a phase: 1000, 1250, 2250,
// 3945, 6195 and 6895 ms after opening.
TEST_F(InfoWindowTest, DrawsTheEndOfEveryPhase) {
    advance(1000);
    EXPECT_EQ(position(Control::imgKurzor0), QPoint(75, 40));
    EXPECT_EQ(position(Control::imgKurzor0), position(Control::imgKurzor1)) << "the swap shows no jump";
    advance(250);
    EXPECT_FALSE(shown(Control::imgIkona0));
    EXPECT_TRUE(shown(Control::imgIkona1));
    EXPECT_FALSE(shown(Control::imgKurzor0));
    EXPECT_TRUE(shown(Control::imgKurzor1));
    advance(1000);
    EXPECT_TRUE(shown(Control::imgOkno));
    EXPECT_FALSE(shown(Control::imgKurzor1));
    EXPECT_FALSE(shown(Control::imgIkona1));

    // This brings the total to 3945 ms, the end of the pan.
    advance(1000 + 139 * 5);
    EXPECT_EQ(position(Control::imgOkno), QPoint(-105, -189));
    EXPECT_EQ(position(Control::txtText), QPoint(-6, -51));
    // QRect::contains with a rectangle is true only if the tool window covers the whole client
    // area.
    EXPECT_TRUE(w->control(Control::imgOkno)->geometry().contains(w->rect())) << "no background shows";

    // At 6195 ms the text has finished growing to 32.25-point bold, and the background is still
    // white.
    advance(45 * 50);
    EXPECT_DOUBLE_EQ(w->txtText()->font().pointSizeF(), 32.25);
    EXPECT_TRUE(w->txtText()->font().bold());
    EXPECT_EQ(w->backgroundColour(), QColor(Qt::white));

    // At 6895 ms the final picture stands on black, and no timer of the clock is left running.
    advance(700);
    EXPECT_EQ(w->backgroundColour(), QColor(Qt::black));
    EXPECT_TRUE(shown(Control::imgInfo));
    EXPECT_FALSE(shown(Control::imgOkno));
    EXPECT_FALSE(shown(Control::txtText));
    EXPECT_FALSE(clock.anyRunning());

    // The box shows the 300 typed characters, CR LF as one line break.
    const QString expected = QString::fromLatin1(w->animation().TextKodu.substr(0, 300)).replace("\r\n", "\n");
    EXPECT_EQ(w->txtText()->toPlainText(), expected);
    EXPECT_EQ(w->txtText()->document()->blockCount(), 10);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(InfoWindowTest, TheTextBoxScrollsNotWhileTyping) {
    advance(6000);
    // At 6000 ms, after all the typing, both bars are still at zero.
    EXPECT_EQ(w->txtText()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(w->txtText()->horizontalScrollBar()->value(), 0);
}

// Clicks: which point, at which moment, and whether it closes.
struct Click {
    const char* what;
    std::int64_t ms;
    QPoint where;
    bool closes;
};

// Gives gtest the case name instead of a byte dump of the struct.
void PrintTo(const Click& k, std::ostream* os) { *os << k.what; }

class ClickTest : public InfoWindowTest, public ::testing::WithParamInterface<Click> {};

TEST_P(ClickTest, ClosesOnlyOnTheBackgroundAndTheFinalPicture) {
    advance(GetParam().ms);
    clickAt(GetParam().where);
    EXPECT_EQ(closed(), GetParam().closes);
}

// Each case's `what` becomes the test name, so names must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Info, ClickTest,
    ::testing::Values(
        Click{"BackgroundRightAfterOpening", 0, {200, 90}, true},
        Click{"Icon", 0, {60, 40}, false},
        Click{"ArrowOnItsWayIn", 900, {120, 55}, false},
        Click{"BackgroundDuringGlide", 900, {20, 95}, true},
        Click{"Hourglass", 1500, {85, 50}, false},
        Click{"SelectedIcon", 1500, {40, 60}, false},
        Click{"BackgroundWhileSelected", 1500, {200, 90}, true},
        Click{"ToolWindowShown", 2500, {200, 90}, false},
        Click{"ToolWindowCorner", 3500, {2, 2}, false},
        Click{"TextBoxDuringPan", 3600, {200, 100}, false},
        Click{"TextBoxWhileGrowing", 5000, {120, 60}, false},
        Click{"ToolWindowBackOverFinal", 6800, {100, 50}, false},
        Click{"FinalPicture", 6700, {100, 50}, true},
        Click{"FinalPictureWhenDone", 9000, {100, 50}, true},
        Click{"BlackMargin", 9000, {2, 2}, true},
        Click{"BlackMarginBottomRight", 9000, {242, 105}, true}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(InfoWindowTest, ClickOnTheTextBoxLandsOnTheTextBox) {
    advance(3600);
    // childAt may return the text box's viewport or a scroll bar, so any descendant of the text
    // box is accepted.
    EXPECT_TRUE(w->txtText()->isAncestorOf(w->childAt(200, 100)));
}

// Keys: which one, on which widget, and whether it closes.
struct KeyCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers mod;
    bool closes;
};

void PrintTo(const KeyCase& k, std::ostream* os) { *os << k.what; }

class KeyTest : public InfoWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, ClosesOnKeysThatGiveACharacter) {
    advance(3600);  // panning; only a key can close now
    QTest::keyClick(w->txtText(), GetParam().key, GetParam().mod);
    EXPECT_EQ(closed(), GetParam().closes);
}

// At time zero no timer has fired yet, and the key goes to the window rather than the text box.
TEST_P(KeyTest, SameOnTheWindowItselfBeforeAnythingTicks) {
    QTest::keyClick(w.data(), GetParam().key, GetParam().mod);
    EXPECT_EQ(closed(), GetParam().closes);
}

// Keys that give a character close the window, as do Enter, Escape, Backspace, Tab and Ctrl+A.
// Navigation keys, function keys, Delete, bare modifiers and Alt or Meta combinations do not.
INSTANTIATE_TEST_SUITE_P(
    Info, KeyTest,
    ::testing::Values(KeyCase{"Letter", Qt::Key_A, {}, true}, KeyCase{"Space", Qt::Key_Space, {}, true},
                      KeyCase{"Digit", Qt::Key_7, {}, true}, KeyCase{"ShiftLetter", Qt::Key_Q, Qt::ShiftModifier, true},
                      KeyCase{"Enter", Qt::Key_Return, {}, true}, KeyCase{"KeypadEnter", Qt::Key_Enter, {}, true},
                      KeyCase{"Escape", Qt::Key_Escape, {}, true}, KeyCase{"Backspace", Qt::Key_Backspace, {}, true},
                      KeyCase{"Tab", Qt::Key_Tab, {}, true}, KeyCase{"Left", Qt::Key_Left, {}, false},
                      KeyCase{"PageDown", Qt::Key_PageDown, {}, false}, KeyCase{"Home", Qt::Key_Home, {}, false},
                      KeyCase{"F1", Qt::Key_F1, {}, false}, KeyCase{"F2", Qt::Key_F2, {}, false},
                      KeyCase{"Delete", Qt::Key_Delete, {}, false}, KeyCase{"Shift", Qt::Key_Shift, {}, false},
                      KeyCase{"Control", Qt::Key_Control, {}, false}, KeyCase{"Alt", Qt::Key_Alt, {}, false},
                      KeyCase{"AltI", Qt::Key_I, Qt::AltModifier, false}, KeyCase{"AltH", Qt::Key_H, Qt::AltModifier, false},
                      KeyCase{"AltK", Qt::Key_K, Qt::AltModifier, false}, KeyCase{"SuperK", Qt::Key_K, Qt::MetaModifier, false},
                      KeyCase{"AltEnter", Qt::Key_Return, Qt::AltModifier, false},
                      KeyCase{"CtrlA", Qt::Key_A, Qt::ControlModifier, true}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(InfoWindowTest, ClosingHidesStopsEveryTimerAndDestroys) {
    advance(3000);
    // A raw pointer is kept so visibility can still be read after the QPointer would go null.
    FrmBorvan* window = w.data();
    QTest::keyClick(w->txtText(), Qt::Key_X);
    // Right after the key the object must still exist: its destruction is deferred, and closed()
    // below completes it.
    ASSERT_FALSE(w.isNull()) << "destroyed later, not inside its own handler";
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(clock.anyRunning());
    EXPECT_TRUE(closed());
}

TEST_F(InfoWindowTest, ReopenedAfterClosingMidTypingStartsFromTheGlide) {
    advance(3000);
    ASSERT_FALSE(w->txtText()->toPlainText().isEmpty());
    QTest::keyClick(w->txtText(), Qt::Key_Space);
    ASSERT_TRUE(closed());

    openWindow();
    EXPECT_EQ(w->txtText()->toPlainText(), "");
    // A fresh window starts from the glide's first frame, with its controls off their final places
    // and the font back at 9.75.
    EXPECT_EQ(position(Control::imgKurzor0), QPoint(475, 140));
    EXPECT_EQ(position(Control::txtText), QPoint(99, 138));
    EXPECT_DOUBLE_EQ(w->txtText()->font().pointSizeF(), 9.75);
    EXPECT_TRUE(shown(Control::imgIkona0));
    EXPECT_FALSE(shown(Control::imgOkno));

    // 2250 ms is the end of the tool-window phase. Typing has not yet begun, and its first
    // character appears within the next 15 ms.
    advance(2250);
    EXPECT_EQ(position(Control::imgKurzor0), QPoint(75, 40)) << "the glide ran again";
    EXPECT_TRUE(shown(Control::imgOkno));
    EXPECT_EQ(w->txtText()->toPlainText(), "");
    advance(15);
    EXPECT_EQ(w->txtText()->toPlainText(), "A");
}

// Another timer of the program keeps ticking while the window is open; on
// its sixth tick it closes the window by a key.
TEST(ExecInfo, ReturnsWhenClosedWhileOtherTimersTick) {
    VirtualClock clock;
    int ticks = 0;
    bool modal = false;
    QTimer otherTimer;
    // The first five ticks return at once. On the sixth the timer stops itself and sends Escape to
    // the modal Info window. Without one it closes every window, so execInfo still returns.
    QObject::connect(&otherTimer, &QTimer::timeout, [&] {
        if (++ticks <= 5) return;
        otherTimer.stop();
        auto* window = dynamic_cast<FrmBorvan*>(QApplication::activeModalWidget());
        modal = window != nullptr;
        if (window)
            QTest::keyClick(window->txtText(), Qt::Key_Escape);
        else
            QApplication::closeAllWindows();  // fail, but do not hang
    });
    // An interval of 0 fires on each pass of whatever event loop runs, here the one inside
    // execInfo. It runs on real time, not on the virtual clock.
    otherTimer.start(0);
    // Blocks until the Info window closes.
    execInfo(clock);
    EXPECT_TRUE(modal);
    EXPECT_GT(ticks, 5);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Without a window manager nobody else hands the keyboard back: the window
// that opened Info takes it itself once Info has closed.
TEST(ExecInfo, GivesTheKeyboardBackToTheWindowThatOpenedIt) {
    QWidget opener;
    opener.resize(200, 200);
    opener.show();
    opener.activateWindow();
    // A Wayland compositor grants activation as it sees fit (a headless one
    // never does): there the test checks what the window asks for, the
    // keyboard focus on itself, and not what was granted.
    const bool activationGranted = QGuiApplication::platformName() != QLatin1String("wayland");
    if (activationGranted) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    } else {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&opener));
    }
    VirtualClock clock;
    QWindow* transientParent = nullptr;
    // Fires once execInfo's loop is running. It records the transient parent before closing the
    // window with Escape.
    QTimer::singleShot(0, [&transientParent] {
        if (auto* info = dynamic_cast<FrmBorvan*>(QApplication::activeModalWidget())) {
            transientParent = info->windowHandle()->transientParent();
            QTest::keyClick(info->txtText(), Qt::Key_Escape);
        } else {
            QApplication::closeAllWindows();  // fail, but do not hang
        }
    });
    execInfo(clock, &opener);
    // Lets focus and activation requests posted during closing take effect before they are
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(transientParent, opener.windowHandle()) << "Info belongs to the window it opened over";
    // The opener must have put keyboard focus on itself, whether or not activation was granted.
    EXPECT_EQ(opener.focusWidget(), &opener);
    if (activationGranted) {
        EXPECT_EQ(QApplication::activeWindow(), &opener);
    }
}

}  // namespace
}  // namespace panoly::info
