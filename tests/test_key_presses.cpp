// A held key acts once, and the press that starts a game does nothing more:
// keys come as the platform hands them to the window, with their time
// stamps, repeated as Wayland and X11 (with and without detectable
// auto-repeat, flagged by Qt or not) repeat a key held down.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include <vector>

#include "fresh_presses.h"
#include "platform_keys.h"
#include "window_fixture.h"

namespace panoly {
namespace {

using testing::runFor;

using testing::PlatformKey;
using testing::Repeat;

// The bookkeeping alone: a press, then what follows it.
TEST(KeyHolds, TellsAFreshPressFromARepeatOrABounce) {
    struct Case {
        const char* name;
        std::vector<std::tuple<bool, std::uint64_t, bool>> before;  // press?, time, flagged
        std::uint64_t time;
        bool flagged;
        bool fresh;
    };
    const std::vector<Case> cases{
        {"first press", {}, 1000, false, true},
        {"flagged repeat", {{true, 1000, false}}, 1033, true, false},
        {"press again while down", {{true, 1000, false}}, 1500, false, false},
        {"down, silent for long: its release went elsewhere", {{true, 1000, false}}, 9000, false, true},
        {"release and press with one stamp", {{true, 1000, false}, {false, 1500, false}}, 1500, false, false},
        {"bounce", {{true, 1000, false}, {false, 1100, false}}, 1108, false, false},
        {"pressed again after a real release", {{true, 1000, false}, {false, 1100, false}}, 1250, false, true},
        {"flagged release keeps it down", {{true, 1000, false}, {false, 1500, true}}, 1500, false, false},
        {"pressed again soon after its last press, however its release fell",
         {{true, 1000, false}, {false, 1005, false}},
         1060,
         false,
         false},
        {"a quick double tap", {{true, 1000, false}, {false, 1060, false}}, 1130, false, true},
        {"no stamps: released and pressed", {{true, 0, false}, {false, 0, false}}, 0, false, true},
        {"no stamps: still down", {{true, 0, false}}, 0, false, false},
    };
    for (const Case& c : cases) {
        KeyHolds holds;
        for (const auto& [press, time, flagged] : c.before) {
            if (press)
                holds.press(7, time, flagged);
            else
                holds.release(7, time, flagged);
        }
        EXPECT_EQ(holds.press(7, c.time, c.flagged), c.fresh) << c.name;
        // Another key is its own.
        EXPECT_TRUE(holds.press(8, c.time, false)) << c.name;
    }
}

// The X server's own record: how many physical presses a stream of key
// events is, as the server sends them with and without detectable
// auto-repeat, bouncing or tapped twice.
TEST(ServerKeys, CountsThePhysicalPresses) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, std::uint32_t>> events;  // press?, server time
        std::uint64_t presses;
    };
    const std::vector<Case> cases{
        {"held, detectable auto-repeat", {{true, 0}, {true, 500}, {true, 533}, {true, 566}, {false, 600}}, 1},
        {"held, release and press at one time",
         {{true, 0}, {false, 500}, {true, 500}, {false, 533}, {true, 533}, {false, 700}},
         1},
        {"Enter twice 10 ms apart", {{true, 0}, {false, 1}, {true, 10}, {false, 11}}, 1},
        {"Enter twice 20 ms apart", {{true, 0}, {false, 2}, {true, 20}, {false, 22}}, 1},
        {"Enter twice 30 ms apart", {{true, 0}, {false, 3}, {true, 30}, {false, 33}}, 1},
        {"a contact bouncing on release", {{true, 0}, {false, 80}, {true, 95}, {false, 97}}, 1},
        {"a quick double tap", {{true, 0}, {false, 60}, {true, 150}, {false, 210}}, 2},
        {"pressed, released, pressed a moment later", {{true, 0}, {false, 100}, {true, 400}}, 2},
    };
    for (const Case& c : cases) {
        ServerKeys keys;
        for (const auto& [press, time] : c.events) keys.record(65, press, 1000 + time);
        EXPECT_EQ(keys.presses(65), c.presses) << c.name;
        EXPECT_EQ(keys.presses(36), 0u) << c.name;
    }
}

// While a screen reader watches the keys, Qt hands the program copies of
// them, made after the reader's answer, without the server's time; Qt flags
// some repeats and not others. Each physical press acts once, at the first
// copy of it a handler asks about.
TEST(FreshPressesOfTheServer, EachPhysicalPressActsOnceHoweverItsCopiesCome) {
    QWindow window;  // where the copies arrive, as the program's window
    ServerKeys& server = FreshPresses::instance().serverKeys();
    constexpr quint32 kKey = 200;  // a key code no other test uses
    std::uint32_t now = 50000;
    const auto copy = [&](QEvent::Type type, bool flagged) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, kKey, 0, 0, QStringLiteral(" "), flagged);
        QCoreApplication::sendEvent(&window, &event);
        return FreshPresses::fresh(event);
    };
    server.record(kKey, true, now);
    EXPECT_TRUE(copy(QEvent::KeyPress, false)) << "the press";
    // The key held: the server repeats it, Qt flags some pairs and not others.
    for (int i = 1; i <= 6; ++i) {
        server.record(kKey, false, now + 500 + 40 * i);
        server.record(kKey, true, now + 500 + 40 * i);
        copy(QEvent::KeyRelease, i % 2 == 0);
        EXPECT_FALSE(copy(QEvent::KeyPress, i % 2 == 0)) << "repeat " << i;
    }
    server.record(kKey, false, now + 1000);
    EXPECT_FALSE(copy(QEvent::KeyRelease, false));
    // Pressed again: a new press, once.
    now += 2000;
    server.record(kKey, true, now);
    EXPECT_TRUE(copy(QEvent::KeyPress, false)) << "pressed again";
    server.record(kKey, false, now + 2);
    server.record(kKey, true, now + 20);  // bouncing
    EXPECT_FALSE(copy(QEvent::KeyPress, false)) << "its bounce";
    // One copy asked about twice on its way gets one answer.
    server.record(kKey, false, now + 500);
    server.record(kKey, true, now + 900);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, kKey, 0, 0, QStringLiteral(" "));
    QCoreApplication::sendEvent(&window, &event);
    EXPECT_TRUE(FreshPresses::fresh(event));
    EXPECT_TRUE(FreshPresses::fresh(event)) << "asked again";
}

class KeyPresses : public testing::WindowFixture<> {
public:
    KeyPresses() { QApplication::setActiveWindow(&window); }

    void press(const PlatformKey& k) { testing::sendPlatformKey(window.windowHandle(), QEvent::KeyPress, k, time_); }
    void release(const PlatformKey& k) {
        testing::sendPlatformKey(window.windowHandle(), QEvent::KeyRelease, k, time_);
    }
    void repeat(Repeat r, const PlatformKey& k) { testing::sendRepeat(window.windowHandle(), r, k, time_); }
    // Key time and game time pass together.
    void pass(int ms) {
        time_ += static_cast<ulong>(ms);
        clock.advance(ms);
    }
    // Once the die is live for a person again, a press of its own, well
    // past the last release: it throws.
    void pressAgainOnceLive(const PlatformKey& k) {
        pass(200);
        while (!hra().personMayThrow()) pass(100);
        press(k);
        release(k);
    }
    // Holds the key down for `ms` as the platform repeats it (every 40 ms),
    // with game time passing alongside; `between` runs at every repeat.
    void hold(Repeat r, const PlatformKey& k, int ms, const std::function<void()>& between = [] {}) {
        for (int held = 0; held < ms; held += 40) {
            pass(40);
            between();
            repeat(r, k);
        }
    }

    ulong time_ = 100000;
};

const std::vector<Repeat> kRepeats{Repeat::Wayland, Repeat::X11Flagged, Repeat::X11Pair, Repeat::X11Detectable};

// Space held through several turns of two persons throws once; let go and
// pressed again, it throws again.
TEST_F(KeyPresses, AHeldSpaceThrowsOnce) {
    for (const Repeat r : kRepeats) {
        SCOPED_TRACE(testing::nameOf(r));
        pass(500);
        startByMouse(2);
        rollTo(3);  // never a 6: the die comes live again and again, for both players
        const int before = events.throws;
        press(testing::kSpace);
        ASSERT_EQ(events.throws, before + 1);
        int liveAgain = 0;
        hold(r, testing::kSpace, 4000, [&] { liveAgain += hra().personMayThrow() ? 1 : 0; });
        EXPECT_GT(liveAgain, 0) << "the die came live while the key was held";
        EXPECT_EQ(events.throws, before + 1);
        release(testing::kSpace);
        pressAgainOnceLive(testing::kSpace);
        EXPECT_EQ(events.throws, before + 2) << "a fresh press throws";
        pass(100);
    }
}

// The key of the first piece held through a 6 and the next offer moves once.
TEST_F(KeyPresses, AHeldPieceKeyMovesOnce) {
    for (const Repeat r : kRepeats) {
        SCOPED_TRACE(testing::nameOf(r));
        pass(500);
        startByMouse(2);
        place(1, 5);
        rollTo(6);
        QTest::mouseClick(ui().imgKostka[0], Qt::LeftButton);
        ASSERT_TRUE(hra().personMayMove(1));
        const int before = events.moves;
        press(testing::kDigit1);
        ASSERT_EQ(events.moves, before + 1);
        // A 6: the same player throws again and the piece is offered again.
        hold(r, testing::kDigit1, 1000, [&] {
            if (hra().personMayThrow()) QTest::mouseClick(ui().imgKostka[0], Qt::LeftButton);
        });
        EXPECT_TRUE(hra().personMayMove(1)) << "offered again while the key is held";
        EXPECT_EQ(events.moves, before + 1);
        release(testing::kDigit1);
        pass(200);
        press(testing::kDigit1);
        EXPECT_EQ(events.moves, before + 2) << "a fresh press moves";
        release(testing::kDigit1);
    }
}

// Enter on START starts the game and nothing more: not its bounce, not the
// second press of a double press sent back to back, not its repeat, whoever
// starts. A press of its own afterwards throws.
TEST_F(KeyPresses, TheEnterThatStartsAGameDoesNothingMore) {
    struct After {
        const char* name;
        std::function<void(KeyPresses&)> send;
    };
    std::vector<After> afters{
        {"bounce",
         [](KeyPresses& t) {
             t.time_ += 3;
             t.release(testing::kReturn);
             t.time_ += 6;
             t.press(testing::kReturn);
             t.time_ += 30;
             t.release(testing::kReturn);
         }},
        {"double press back to back",
         [](KeyPresses& t) {
             t.release(testing::kReturn);
             t.press(testing::kReturn);
             t.release(testing::kReturn);
         }},
    };
    for (const Repeat r : kRepeats)
        afters.push_back({testing::nameOf(r), [r](KeyPresses& t) {
                              t.hold(r, testing::kReturn, 1500);
                              t.release(testing::kReturn);
                          }});
    for (const int starter : {1, 0}) {
        for (const After& after : afters) {
            SCOPED_TRACE(std::string(after.name) + (starter ? ", player 1 starts" : ", náhodně"));
            pass(500);
            ui().mnuNovaHra->trigger();
            click(panel().optPocetHracu[2]);
            click(panel().optZacina[starter]);
            panel().txtJmenoHrace[1]->setFocus(Qt::TabFocusReason);
            rollTo(2);
            const int before = events.throws;
            press(testing::kReturn);
            ASSERT_FALSE(panel().isVisible()) << "Enter pressed START";
            after.send(*this);
            EXPECT_EQ(events.throws, before);
            pressAgainOnceLive(testing::kReturn);
            EXPECT_EQ(events.throws, before + 1) << "a press of its own throws";
            pass(100);
        }
    }
}

// Escape held closes the panel once: its repeat acts neither on the panel
// nor on the board behind it.
TEST_F(KeyPresses, AHeldEscapeClosesThePanelOnce) {
    for (const Repeat r : kRepeats) {
        SCOPED_TRACE(testing::nameOf(r));
        pass(500);
        startByMouse(2);
        rollTo(4);
        ui().mnuNovaHra->trigger();
        ASSERT_TRUE(panel().isVisible());
        const int before = events.throws;
        press(testing::kEscape);
        ASSERT_FALSE(panel().isVisible());
        hold(r, testing::kEscape, 600);
        release(testing::kEscape);
        EXPECT_FALSE(panel().isVisible());
        EXPECT_EQ(events.throws, before);
    }
}

// Space held on a real X server, which repeats it as its settings say
// (`xset r on`), throws once however the die comes live again while it is
// down: after the pauses of throws that cannot be used and at the next
// person's turn, or after a 6 and the move it offered. Runs where ctest
// gives it an Xvfb of its own.
TEST_F(KeyPresses, AHeldSpaceOnARealX11ServerThrowsOnce) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    ASSERT_EQ(QProcess::execute(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("on")}), 0);
    ASSERT_EQ(QProcess::execute(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("rate"), QStringLiteral("150"),
                                                         QStringLiteral("40")}),
              0);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A second and a half of the key held, the game's time running ten times
    // faster; `during` acts halfway. The program waits for events as it does
    // when it runs (QTest::qWait would sleep between its rounds and let the
    // server's events pile up, where Qt pairs a repeat's release with its
    // press more easily). Returns how many presses the server sent.
    const auto holdSpace = [this](const std::function<void()>& during) {
        struct Presses : QObject {
            int count = 0;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (o->isWindowType() && e->type() == QEvent::KeyPress) ++count;
                return false;
            }
        } presses;
        qApp->installEventFilter(&presses);
        EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("space")}), 0);
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [this] { clock.advance(100); });
        ticks.start(10);
        runFor(700);
        during();
        runFor(800);
        ticks.stop();
        EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("space")}), 0);
        QTest::qWait(50);
        qApp->removeEventFilter(&presses);
        return presses.count;
    };
    for (const int face : {3, 6}) {
        SCOPED_TRACE(face == 3 ? "three unusable throws and the next turn" : "a 6 and its move");
        runFor(300);  // a person's pause before pressing the key again
        startByMouse(2);
        rollTo(face);
        const int before = events.throws;
        const int moves = events.moves;
        const int sent = holdSpace([&] {
            // The 6's piece moved with its key while Space stays down: the die
            // comes live again for the same player.
            if (face == 6) {
                EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("1")}), 0);
            }
        });
        EXPECT_GT(sent, 10) << "the server repeated the key";
        EXPECT_EQ(events.throws, before + 1);
        if (face == 6) {
            EXPECT_EQ(events.moves, moves + 1) << "the 6's move";
        }
    }
}

// Enter pressed twice 10, 20 and 30 ms apart on the open panel (a key
// bouncing; nobody presses that fast) on a real X server: the game starts
// once and nothing is thrown in it.
TEST_F(KeyPresses, ABouncedEnterOnARealX11ServerStartsAndThrowsNothing) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const char* gap : {"10", "20", "30"}) {
        SCOPED_TRACE(gap);
        ui().mnuNovaHra->trigger();
        ASSERT_TRUE(panel().isVisible());
        const int throws = events.throws;
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"),
                                                               QString::fromLatin1(gap), QStringLiteral("Return"),
                                                               QStringLiteral("Return")}),
                  0);
        runFor(400);
        EXPECT_FALSE(panel().isVisible()) << "the game started";
        EXPECT_EQ(events.throws, throws) << "the bounce threw";
    }
}

}  // namespace
}  // namespace panoly
