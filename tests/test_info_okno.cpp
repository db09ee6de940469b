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

#include "frm_borvan.h"
#include "virtual_clock.h"

namespace panoly::info {
namespace {

// Each test starts with the window opened on its own virtual clock; w is a QPointer, so it turns
// null once Qt deletes the window, and TearDown deletes whatever is left and flushes deferred
// deletions so no window outlives its test.
class OknoTest : public ::testing::Test {
protected:
    void SetUp() override { otevri(); }
    void TearDown() override {
        delete w.data();
        dokonciMazani();
    }

    void otevri() { w = FrmBorvan::open(clock); }
    void vpred(std::int64_t ms) { clock.advance(ms); }
    // No event loop runs between test steps, so deleteLater deletions wait until this sends them;
    // without it a closed window would still seem alive.
    static void dokonciMazani() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A click where a user would click: on whatever widget lies under the
    // point of the window.
    void klikni(QPoint p) {
        // childAt returns the topmost child under the point, so the stacking order decides which
        // control gets the click; an empty spot falls to the window itself as background, and the
        // point is mapped into the target's coordinates.
        QWidget* cil = w->childAt(p);
        if (!cil) cil = w;
        QTest::mouseClick(cil, Qt::LeftButton, {}, cil->mapFrom(w.data(), p));
    }
    // Hidden is checked before the flush, then the window must also be deleted: a window merely
    // hidden, or still alive after the deferred deletions ran, does not count as closed.
    bool zavreno() {
        const bool skryto = !w || !w->isVisible();
        dokonciMazani();
        return skryto && w.isNull();
    }
    QPoint poloha(Control o) { return w->control(o)->pos(); }
    bool ukazano(Control o) { return w->control(o)->isVisibleTo(w.data()); }

    VirtualClock clock;
    QPointer<FrmBorvan> w;
};

TEST_F(OknoTest, StoredLayoutOfTheWindowAndItsControls) {
    EXPECT_EQ(w->size(), QSize(245, 108));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "not resizable";
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "no taskbar entry";
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(w->parentWidget(), nullptr) << "no owner window";
    EXPECT_EQ(w->windowTitle(), "Mozkol 1.0");
    EXPECT_EQ(w->backgroundColour(), QColor(Qt::white));

    for (const ControlLayout& n : kControlLayouts) {
        SCOPED_TRACE(static_cast<int>(n.control));
        EXPECT_EQ(w->control(n.control)->geometry(), QRect(n.left, n.top, n.width, n.height));
        EXPECT_EQ(ukazano(n.control), n.visible);
    }
    // Front to back: text box, hourglass, arrow, tool window, selected icon,
    // icon, final picture.
    const Control zepredu[] = {Control::txtText, Control::imgKurzor1, Control::imgKurzor0, Control::imgOkno,
                               Control::imgIkona1, Control::imgIkona0, Control::imgInfo};
    // Qt paints later children over earlier ones, so each control in the front-to-back list must
    // come later among the children than the one behind it.
    const QObjectList deti = w->children();
    for (int i = 0; i + 1 < 7; ++i)
        EXPECT_GT(deti.indexOf(w->control(zepredu[i])), deti.indexOf(w->control(zepredu[i + 1]))) << i;

    QPlainTextEdit* t = w->txtText();
    EXPECT_TRUE(t->isReadOnly());
    EXPECT_EQ(t->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(t->toPlainText(), "");
    EXPECT_DOUBLE_EQ(t->font().pointSizeF(), 9.75);
    EXPECT_FALSE(t->font().bold());
    EXPECT_EQ(t->font().families().value(0), "Courier New CE");
    // The family may be missing on the machine; the resolved font must still be monospaced, and
    // the message names the family actually picked.
    EXPECT_TRUE(QFontInfo(t->font()).fixedPitch()) << QFontInfo(t->font()).family().toStdString();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(OknoTest, CentredOnTheScreen) {
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    // Integer halves: a 1920 by 1080 screen at the origin puts the window at (837, 486).
    EXPECT_EQ(w->pos(), QPoint(g.x() + (g.width() - 245) / 2, g.y() + (g.height() - 108) / 2));
}

TEST_F(OknoTest, DrawsTheEndOfEveryPhase) {
    // The steps add up: 1000, 1250, 2250, 3945 after the pan, 6195 after growth, then 700 more
    // reach the third final tick at 6895.
    vpred(1000);
    EXPECT_EQ(poloha(Control::imgKurzor0), QPoint(75, 40));
    EXPECT_EQ(poloha(Control::imgKurzor0), poloha(Control::imgKurzor1)) << "the swap shows no jump";
    vpred(250);
    EXPECT_FALSE(ukazano(Control::imgIkona0));
    EXPECT_TRUE(ukazano(Control::imgIkona1));
    EXPECT_FALSE(ukazano(Control::imgKurzor0));
    EXPECT_TRUE(ukazano(Control::imgKurzor1));
    vpred(1000);
    EXPECT_TRUE(ukazano(Control::imgOkno));
    EXPECT_FALSE(ukazano(Control::imgKurzor1));
    EXPECT_FALSE(ukazano(Control::imgIkona1));

    vpred(1000 + 139 * 5);
    EXPECT_EQ(poloha(Control::imgOkno), QPoint(-105, -189));
    EXPECT_EQ(poloha(Control::txtText), QPoint(-6, -51));
    EXPECT_TRUE(w->control(Control::imgOkno)->geometry().contains(w->rect())) << "no background shows";

    vpred(45 * 50);
    EXPECT_DOUBLE_EQ(w->txtText()->font().pointSizeF(), 32.25);
    EXPECT_TRUE(w->txtText()->font().bold());
    EXPECT_EQ(w->backgroundColour(), QColor(Qt::white));

    vpred(700);
    EXPECT_EQ(w->backgroundColour(), QColor(Qt::black));
    EXPECT_TRUE(ukazano(Control::imgInfo));
    EXPECT_FALSE(ukazano(Control::imgOkno));
    EXPECT_FALSE(ukazano(Control::txtText));
    EXPECT_FALSE(clock.anyRunning());

    // The box shows the 300 typed characters, CR LF as one line break.
    const QString ocekavany = QString::fromLatin1(w->animation().TextKodu.substr(0, 300)).replace("\r\n", "\n");
    EXPECT_EQ(w->txtText()->toPlainText(), ocekavany);
    EXPECT_EQ(w->txtText()->document()->blockCount(), 10);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(OknoTest, TheTextBoxScrollsNotWhileTyping) {
    // 6000 ms is deep in the typing, (6000 - 2250) / 15 = 250 characters in, yet neither scroll
    // bar may have moved.
    vpred(6000);
    EXPECT_EQ(w->txtText()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(w->txtText()->horizontalScrollBar()->value(), 0);
}

// Clicks: which point, at which moment, and whether it closes.
struct Klik {
    // co names the case in test output, ms is how long the clock runs before the click, kde is the
    // point in window coordinates and zavre whether the click must close.
    const char* co;
    std::int64_t ms;
    QPoint kde;
    bool zavre;
};

void PrintTo(const Klik& k, std::ostream* os) { *os << k.co; }

class KlikTest : public OknoTest, public ::testing::WithParamInterface<Klik> {};

TEST_P(KlikTest, ClosesOnlyOnTheBackgroundAndTheFinalPicture) {
    vpred(GetParam().ms);
    klikni(GetParam().kde);
    EXPECT_EQ(zavreno(), GetParam().zavre);
}

// Times sit inside phases: 6700 falls just after the first final tick at 6695, when the tool
// window and text are hidden, so the click hits the final picture; at 6800, after the tick at
// 6795, they cover it again and the click does not close.
INSTANTIATE_TEST_SUITE_P(
    Info, KlikTest,
    ::testing::Values(
        Klik{"BackgroundRightAfterOpening", 0, {200, 90}, true},
        Klik{"Icon", 0, {60, 40}, false},
        Klik{"ArrowOnItsWayIn", 900, {120, 55}, false},
        Klik{"BackgroundDuringGlide", 900, {20, 95}, true},
        Klik{"Hourglass", 1500, {85, 50}, false},
        Klik{"SelectedIcon", 1500, {40, 60}, false},
        Klik{"BackgroundWhileSelected", 1500, {200, 90}, true},
        Klik{"ToolWindowShown", 2500, {200, 90}, false},
        Klik{"ToolWindowCorner", 3500, {2, 2}, false},
        Klik{"TextBoxDuringPan", 3600, {200, 100}, false},
        Klik{"TextBoxWhileGrowing", 5000, {120, 60}, false},
        Klik{"ToolWindowBackOverFinal", 6800, {100, 50}, false},
        Klik{"FinalPicture", 6700, {100, 50}, true},
        Klik{"FinalPictureWhenDone", 9000, {100, 50}, true},
        Klik{"BlackMargin", 9000, {2, 2}, true},
        Klik{"BlackMarginBottomRight", 9000, {242, 105}, true}),
    [](const auto& p) { return std::string(p.param.co); });

// The point may land on a child of the text box such as its viewport, so ancestry is checked
// rather than identity.
TEST_F(OknoTest, ClickOnTheTextBoxLandsOnTheTextBox) {
    vpred(3600);
    EXPECT_TRUE(w->txtText()->isAncestorOf(w->childAt(200, 100)));
}

// Keys: which one, on which widget, and whether it closes.
struct Klavesa {
    const char* co;
    Qt::Key key;
    Qt::KeyboardModifiers mod;
    bool zavre;
};

void PrintTo(const Klavesa& k, std::ostream* os) { *os << k.co; }

class KlavesaTest : public OknoTest, public ::testing::WithParamInterface<Klavesa> {};

TEST_P(KlavesaTest, ClosesOnKeysThatGiveACharacter) {
    vpred(3600);  // panning; only a key can close now
    QTest::keyClick(w->txtText(), GetParam().key, GetParam().mod);
    EXPECT_EQ(zavreno(), GetParam().zavre);
}

TEST_P(KlavesaTest, SameOnTheWindowItselfBeforeAnythingTicks) {
    // At time 0 nothing has ticked, and the key goes to the window rather than the text box.
    QTest::keyClick(w.data(), GetParam().key, GetParam().mod);
    EXPECT_EQ(zavreno(), GetParam().zavre);
}

// The table expects Enter, Escape, Backspace and Tab to close along with printable keys, while
// navigation keys, function keys, Delete and lone modifiers must not.
INSTANTIATE_TEST_SUITE_P(
    Info, KlavesaTest,
    ::testing::Values(Klavesa{"Letter", Qt::Key_A, {}, true}, Klavesa{"Space", Qt::Key_Space, {}, true},
                      Klavesa{"Digit", Qt::Key_7, {}, true}, Klavesa{"ShiftLetter", Qt::Key_Q, Qt::ShiftModifier, true},
                      Klavesa{"Enter", Qt::Key_Return, {}, true}, Klavesa{"KeypadEnter", Qt::Key_Enter, {}, true},
                      Klavesa{"Escape", Qt::Key_Escape, {}, true}, Klavesa{"Backspace", Qt::Key_Backspace, {}, true},
                      Klavesa{"Tab", Qt::Key_Tab, {}, true}, Klavesa{"Left", Qt::Key_Left, {}, false},
                      Klavesa{"PageDown", Qt::Key_PageDown, {}, false}, Klavesa{"Home", Qt::Key_Home, {}, false},
                      Klavesa{"F1", Qt::Key_F1, {}, false}, Klavesa{"F2", Qt::Key_F2, {}, false},
                      Klavesa{"Delete", Qt::Key_Delete, {}, false}, Klavesa{"Shift", Qt::Key_Shift, {}, false},
                      Klavesa{"Control", Qt::Key_Control, {}, false}, Klavesa{"Alt", Qt::Key_Alt, {}, false}),
    [](const auto& p) { return std::string(p.param.co); });

TEST_F(OknoTest, ClosingHidesStopsEveryTimerAndDestroys) {
    vpred(3000);
    // The raw pointer stays usable after the close only because deletion is deferred, which the
    // next assertion checks.
    FrmBorvan* okno = w.data();
    // The key closes the window from inside its own handler: it is hidden and every timer stops at
    // once, while deletion waits for the flush in zavreno.
    QTest::keyClick(w->txtText(), Qt::Key_X);
    ASSERT_FALSE(w.isNull()) << "destroyed later, not inside its own handler";
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(clock.anyRunning());
    EXPECT_TRUE(zavreno());
}

TEST_F(OknoTest, ReopenedAfterClosingMidTypingStartsFromTheGlide) {
    // At 3000 typing has run for 750 ms, fifty characters, so the text box is not empty when the
    // window closes.
    vpred(3000);
    ASSERT_FALSE(w->txtText()->toPlainText().isEmpty());
    QTest::keyClick(w->txtText(), Qt::Key_Space);
    ASSERT_TRUE(zavreno());

    otevri();
    EXPECT_EQ(w->txtText()->toPlainText(), "");
    EXPECT_EQ(poloha(Control::imgKurzor0), QPoint(475, 140));
    EXPECT_EQ(poloha(Control::txtText), QPoint(99, 138));
    EXPECT_DOUBLE_EQ(w->txtText()->font().pointSizeF(), 9.75);
    EXPECT_TRUE(ukazano(Control::imgIkona0));
    EXPECT_FALSE(ukazano(Control::imgOkno));

    // 2250 ms after reopening, a window that started afresh has just shown the tool window with
    // nothing typed, and 15 ms more type the first character.
    vpred(2250);
    EXPECT_EQ(poloha(Control::imgKurzor0), QPoint(75, 40)) << "the glide ran again";
    EXPECT_TRUE(ukazano(Control::imgOkno));
    EXPECT_EQ(w->txtText()->toPlainText(), "");
    vpred(15);
    EXPECT_EQ(w->txtText()->toPlainText(), "A");
}

// Another timer of the program keeps ticking while the window is open; on
// its sixth tick it closes the window by a key.
TEST(OtevriInfo, ReturnsWhenClosedWhileOtherTimersTick) {
    VirtualClock clock;
    int ticks = 0;
    bool modalni = false;
    QTimer jinyCasovac;
    // The lambda returns on ticks one to five; on the sixth it stops its timer and closes the
    // active modal Info window with Escape, or closes all windows so the test fails instead of
    // hanging.
    QObject::connect(&jinyCasovac, &QTimer::timeout, [&] {
        if (++ticks <= 5) return;
        jinyCasovac.stop();
        auto* okno = dynamic_cast<FrmBorvan*>(QApplication::activeModalWidget());
        modalni = okno != nullptr;
        if (okno)
            QTest::keyClick(okno->txtText(), Qt::Key_Escape);
        else
            QApplication::closeAllWindows();  // fail, but do not hang
    });
    jinyCasovac.start(0);
    // execInfo returns only after the window closes, so ticks past five show the other timer kept
    // firing meanwhile.
    execInfo(clock);
    EXPECT_TRUE(modalni);
    EXPECT_GT(ticks, 5);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace panoly::info
