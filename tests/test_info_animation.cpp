// The Info window's animation on a virtual clock: the stored state, the end
// of every phase at its nominal time, the typed text, and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "info_animation.h"
#include "virtual_clock.h"

namespace panoly::info {
namespace {

// Remembers what the animation told its view.
struct ViewRecord final : InfoView {
    // Each callback only counts or appends, so tests can match the counts against a phase's ticks,
    // such as 200 moves for the 200 glide ticks, and compare the typed characters with the
    // animation's own text.
    void moved(Control) override { ++moves; }
    void visibilityChanged(Control) override {}
    void characterTyped(char z) override { text += z; }
    void fontChanged() override { ++fontChanges; }
    void backgroundChanged() override { ++backgroundChanges; }
    void dismiss() override { ++dismissals; }
    std::string text;
    int moves = 0, fontChanges = 0, backgroundChanges = 0, dismissals = 0;
};

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        for (Timer* t : a.timers()) clock.attach(*t);
        a.setView(&view);
    }

    // Steps the clock tick by tick until `done` holds; returns the time.
    std::int64_t stepUntil(const std::function<bool()>& done) {
        // Checks done before each step, so a condition that already holds returns the current time
        // without a tick; when step reports nothing left to run, the failure is recorded and the
        // loop ends instead of spinning forever.
        while (!done()) {
            if (!clock.step()) {
                ADD_FAILURE() << "no timer runs any more";
                break;
            }
            // Krok is read after every tick, so maxKrok holds the highest step any phase reached;
            // the phase test checks it stays within 200, the glide's tick count.
            maxKrok = std::max<int>(maxKrok, a.Krok);
        }
        return clock.now();
    }

    std::vector<std::string> running() {
        // The names follow the order a.timers() gives, which the interval check of
        // StoredStateBeforeLoad pins too, so the result lists running timers in that fixed order.
        const char* names[] = {"tmrKurzor", "tmrIkona1", "tmrIkona2", "tmrOkno", "tmrText", "tmrVelText", "tmrFinal"};
        std::vector<std::string> r;
        auto t = a.timers();
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i]->running()) r.emplace_back(names[i]);
        return r;
    }

    void expectPosition(Control o, double x, double y) {
        EXPECT_DOUBLE_EQ(a.left(o), x);
        EXPECT_DOUBLE_EQ(a.top(o), y);
    }

    using V = std::vector<std::string>;
    VirtualClock clock;
    InfoAnimation a;
    ViewRecord view;
    int maxKrok = 0;
};

// The fourteen lines Form_Load is expected to join into TextKodu; the typing tests compare the
// typed text against them.
const char* const codeLines[14] = {
    "Attribute VB_Name = 'Tebrix'",
    " Borvan  ErrorFunkce As Boolean",
    "Function Radic(Zadani As String) As String",
    "Dim i, lz, rz As Integer",
    "Dim Zad1, zad() As String",
    "If StopPreklad = False Then",
    "  Zadani = BezMezer(Zadani)",
    "  Zadani = PlusMinus(Zadani)",
    "  Zadani = RozkladZadani(Zadani)",
    "    If Zadani = 'Error' Then",
    "      GoTo ErrR",
    "    End If",
    "  Zadani = KorekceMezer(Zadani)",
    "End If",
};

TEST_F(AnimationTest, StoredStateBeforeLoad) {
    struct {
        Control o;
        double x, y;
        bool visible;
    } const cases[] = {
        {Control::imgKurzor0, 475, 140, true}, {Control::imgKurzor1, 75, 40, false},
        {Control::imgIkona0, 30, 15, true},    {Control::imgIkona1, 30, 15, false},
        {Control::imgOkno, 0, 0, false},       {Control::txtText, 99, 138, true},
        {Control::imgInfo, 5, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.o));
        expectPosition(c.o, c.x, c.y);
        EXPECT_EQ(a.visible(c.o), c.visible);
    }
    // Milliseconds in timer order; the glide ticks every 5, typing every 15 and growth every 50,
    // while tmrOkno and tmrFinal change their intervals once running, as the phase test shows.
    const int intervals[] = {5, 250, 1000, 1000, 15, 50, 500};
    auto t = a.timers();
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i]->interval(), intervals[i]) << i;
    EXPECT_EQ(running(), V{});
    EXPECT_EQ(a.text(), "");
    EXPECT_DOUBLE_EQ(a.fontSize(), 9.75);
    EXPECT_FALSE(a.fontBold());
    EXPECT_FALSE(a.blackBackground());
}

TEST_F(AnimationTest, LoadBuildsTheCodeTextAndStartsOnlyTheGlide) {
    // Left-over values show that Form_Load resets the counters and rebuilds the text rather than
    // appending to it.
    a.Krok = 7;
    a.PocetZnaku = 9;
    a.TextKodu = "left over";
    a.Form_Load();
    std::string expected;
    // CR LF goes between lines but not after the last, so 13 breaks make 26 of the 380 characters.
    for (int i = 0; i < 14; ++i) expected += std::string(codeLines[i]) + (i < 13 ? "\r\n" : "");
    EXPECT_EQ(a.TextKodu, expected);
    EXPECT_EQ(a.TextKodu.size(), 380u);
    EXPECT_EQ(a.Krok, 0);
    EXPECT_EQ(a.PocetZnaku, 0);
    EXPECT_EQ(running(), V{"tmrKurzor"});
}

// Phases run back to back: glide to 1000, selection to 1250, tool window to 2250, pan from 3250 to
// 3945, growth to 6195, then final ticks at 6695, 6795 and 6895.
TEST_F(AnimationTest, EveryPhaseEndsAtItsNominalTimeInItsPlace) {
    a.Form_Load();

    // Glide: 200 ticks of 5 ms end exactly on the hourglass's place.
    EXPECT_EQ(stepUntil([&] { return !a.tmrKurzor.running(); }), 1000);
    expectPosition(Control::imgKurzor0, 75, 40);
    EXPECT_EQ(a.Krok, 0);
    EXPECT_EQ(running(), V{"tmrIkona1"});
    EXPECT_EQ(view.moves, 200);

    // Icon selected, pointer turned to the hourglass.
    EXPECT_EQ(stepUntil([&] { return !a.tmrIkona1.running(); }), 1250);
    EXPECT_FALSE(a.visible(Control::imgIkona0));
    EXPECT_FALSE(a.visible(Control::imgKurzor0));
    EXPECT_TRUE(a.visible(Control::imgIkona1));
    EXPECT_TRUE(a.visible(Control::imgKurzor1));
    EXPECT_EQ(running(), V{"tmrIkona2"});

    // The tool window appears; pan and typing start.
    EXPECT_EQ(stepUntil([&] { return !a.tmrIkona2.running(); }), 2250);
    EXPECT_FALSE(a.visible(Control::imgKurzor1));
    EXPECT_FALSE(a.visible(Control::imgIkona1));
    EXPECT_TRUE(a.visible(Control::imgOkno));
    EXPECT_TRUE(a.visible(Control::txtText));
    EXPECT_EQ(running(), (V{"tmrOkno", "tmrText"}));

    // First pan tick after a full second, then every 5 ms.
    EXPECT_EQ(stepUntil([&] { return a.Krok == 1; }), 3250);
    expectPosition(Control::imgOkno, -0.75, -1.35);
    EXPECT_EQ(a.tmrOkno.interval(), 5);
    EXPECT_EQ(stepUntil([&] { return !a.tmrOkno.running(); }), 3250 + 139 * 5);
    expectPosition(Control::imgOkno, -105, -189);
    expectPosition(Control::txtText, -6, -51);
    EXPECT_EQ(a.Krok, 0);
    EXPECT_EQ(running(), (V{"tmrText", "tmrVelText"}));

    // Growth: bold from the fifth step, 45 steps of 0.5 pt.
    stepUntil([&] { return a.Krok == 4; });
    EXPECT_FALSE(a.fontBold());
    EXPECT_DOUBLE_EQ(a.fontSize(), 11.75);
    stepUntil([&] { return a.Krok == 5; });
    EXPECT_TRUE(a.fontBold());
    EXPECT_EQ(stepUntil([&] { return !a.tmrVelText.running(); }), 3945 + 45 * 50);
    EXPECT_DOUBLE_EQ(a.fontSize(), 32.25);
    EXPECT_TRUE(a.fontBold());
    EXPECT_EQ(view.fontChanges, 45);
    EXPECT_EQ(a.Krok, 0);
    EXPECT_EQ(running(), (V{"tmrText", "tmrFinal"}));
    EXPECT_FALSE(a.blackBackground());

    // Final picture on black after half a second.
    EXPECT_EQ(stepUntil([&] { return a.Krok == 1; }), 6695);
    EXPECT_TRUE(a.visible(Control::imgInfo));
    EXPECT_FALSE(a.visible(Control::imgOkno));
    EXPECT_FALSE(a.visible(Control::txtText));
    EXPECT_TRUE(a.blackBackground());
    EXPECT_EQ(a.tmrFinal.interval(), 100);
    // Typing began at 2250 with one character per 15 ms, so the 300th lands at 2250 + 300 * 15 =
    // 6750: still going at 6695, stopped by 6795.
    EXPECT_TRUE(a.tmrText.running()) << "typing goes on past the first final tick";

    // Second tick: the tool window and the text come back over it.
    EXPECT_EQ(stepUntil([&] { return a.Krok == 2; }), 6795);
    EXPECT_TRUE(a.visible(Control::imgOkno));
    EXPECT_TRUE(a.visible(Control::txtText));
    EXPECT_TRUE(a.visible(Control::imgInfo));
    EXPECT_FALSE(a.tmrText.running());
    EXPECT_EQ(a.PocetZnaku, 300);

    // Third tick: gone for good; nothing runs any more.
    EXPECT_EQ(stepUntil([&] { return a.Krok == 3; }), 6895);
    EXPECT_FALSE(a.visible(Control::imgOkno));
    EXPECT_FALSE(a.visible(Control::txtText));
    EXPECT_TRUE(a.visible(Control::imgInfo));
    EXPECT_TRUE(a.blackBackground());
    EXPECT_EQ(running(), V{});
    EXPECT_EQ(view.backgroundChanges, 1);

    // Ten more seconds must leave the step, the count and the dismissals where the third final
    // tick put them.
    clock.advance(10000);
    EXPECT_EQ(a.Krok, 3);
    EXPECT_EQ(a.PocetZnaku, 300);
    EXPECT_EQ(view.dismissals, 0) << "the finished window waits for a click or key";
    EXPECT_LE(maxKrok, 200);
}

TEST_F(AnimationTest, TypesExactlyTheFirst300CharactersOneATick) {
    a.Form_Load();
    // tmrIkona2 fires at 2250 and starts typing, but the first character needs a full 15 ms tick.
    clock.advance(2250);
    EXPECT_EQ(a.text(), "");
    clock.advance(15);
    EXPECT_EQ(a.text(), "A");
    // 30 ticks in: line 1 and its CR LF, each break character a tick of its own.
    clock.advance(29 * 15);
    std::string line1 = codeLines[0];
    line1 += "\r\n";
    EXPECT_EQ(a.text(), line1);
    clock.advance(10000);

    const std::string& t = a.text();
    EXPECT_EQ(t, a.TextKodu.substr(0, 300));
    EXPECT_EQ(view.text, t);
    // Nine LF make ten lines, the last cut mid-line at character 300; the last four of the
    // fourteen lines must not appear at all.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 9);
    const std::string lastLine = t.substr(t.rfind("\r\n") + 2);
    EXPECT_EQ(lastLine, "    If Zadani = 'E");
    for (int i = 10; i < 14; ++i) EXPECT_EQ(t.find(codeLines[i]), t.npos) << codeLines[i];
}

// Each close handler is tried at 4000 ms, when growth (from 3945) and typing both run; after it no
// timer may run, text and font stay frozen, and a later Form_Click does not dismiss again.
TEST(AnimationClosing, EachCloseHandlerStopsEveryPhaseAndTheTyping) {
    const std::function<void(InfoAnimation&)> closers[] = {
        [](InfoAnimation& b) { b.Form_Click(); },
        [](InfoAnimation& b) { b.Form_KeyPress(13); },
        [](InfoAnimation& b) { b.imgInfo_Click(); },
    };
    // Each handler gets a fresh clock, animation and view, so one close leaves nothing for the
    // next.
    for (const auto& close : closers) {
        VirtualClock clock;
        InfoAnimation b;
        ViewRecord p;
        for (Timer* t : b.timers()) clock.attach(*t);
        b.setView(&p);
        b.Form_Load();
        clock.advance(4000);  // growing and typing
        ASSERT_TRUE(b.tmrVelText.running() && b.tmrText.running());
        close(b);
        EXPECT_TRUE(b.isClosed());
        EXPECT_EQ(p.dismissals, 1);
        EXPECT_FALSE(clock.anyRunning());
        const std::string typed = b.text();
        const double font = b.fontSize();
        clock.advance(10000);
        EXPECT_EQ(b.text(), typed);
        EXPECT_EQ(b.fontSize(), font);
        b.Form_Click();
        EXPECT_EQ(p.dismissals, 1) << "a second close finds the window gone";
    }
}

}  // namespace
}  // namespace panoly::info
