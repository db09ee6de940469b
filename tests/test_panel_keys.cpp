// The setup panel's keys through the real widgets, whatever platform theme
// Qt runs with: Enter presses START from every control of the panel (the GTK
// theme makes Enter a button's own press), Escape closes the panel over a
// running game and leaves that game exactly as it was, and Tab never stops on
// a control behind the open panel. ctest runs these on the offscreen platform
// with Qt's own theme, and on X11 under the GTK theme.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>
#include <qpa/qplatformtheme.h>
#include <private/qguiapplication_p.h>

#include "frm_panoly.h"
#include "name_label.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "window_fixture.h"

namespace panoly {
namespace {

QString nameOf(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->accessibleName() +
           (qobject_cast<const QAbstractButton*>(w) ? u' ' + static_cast<const QAbstractButton*>(w)->text()
                                                    : QString());
}

class PanelKeys : public testing::WindowFixture<> {
protected:
    PanelKeys() { QApplication::setActiveWindow(&window); }
    // Four players, the fourth the computer, the first starts; then a throw
    // of 6 that offers the first player's pieces.
    void startAndOffer() {
        startByMouse(4, {4});
        rollTo(6);
        QTest::mouseClick(ui().imgKostka[0], Qt::LeftButton);
        ASSERT_TRUE(hra().personMayMove(1));
    }
};

TEST_F(PanelKeys, TheThemeIsTheOneAsked) {
    const QByteArray asked = qgetenv("QT_QPA_PLATFORMTHEME");
    if (asked != "gtk3") GTEST_SKIP() << "Qt's own theme";
    // The GTK theme is the one that makes Enter a button's press; without it
    // the run under it would prove nothing.
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    ASSERT_NE(theme, nullptr);
    const auto keys = theme->themeHint(QPlatformTheme::ButtonPressKeys).value<QList<Qt::Key>>();
    EXPECT_TRUE(keys.contains(Qt::Key_Return)) << "the GTK platform theme is not loaded";
}

TEST_F(PanelKeys, EnterFromEveryControlPressesStart) {
    for (const int enter : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        for (QWidget* w : panelControls()) {
            ui().mnuNovaHra->trigger();
            click(panel().optPocetHracu[4]);
            click(panel().optZacina[1]);
            w->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), w) << nameOf(w).toStdString();
            const bool computer = panel().chkPCHrac[2]->isChecked();
            keyClick(enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_FALSE(panel().isVisible()) << nameOf(w).toStdString();
            EXPECT_EQ(hra().state().PocetHracu, 4) << nameOf(w).toStdString();
            EXPECT_EQ(panel().chkPCHrac[2]->isChecked(), computer) << "Enter ticks no box: " << nameOf(w).toStdString();
        }
    }
}

TEST_F(PanelKeys, EscapeFromEveryControlLeavesTheGameAsItWas) {
    startAndOffer();
    for (QWidget* w : panelControls()) {
        const GameState state = hra().state();
        std::array<bool, kPieces + 1> enabled{};
        for (int k = 1; k <= kPieces; ++k) enabled[k] = hra().board().piece(k).enabled;
        ui().mnuNovaHra->trigger();
        ASSERT_TRUE(panel().isVisible());
        if (!w->isEnabled()) continue;
        w->setFocus(Qt::TabFocusReason);
        keyClick(Qt::Key_Escape);
        EXPECT_FALSE(panel().isVisible()) << nameOf(w).toStdString();
        EXPECT_EQ(hra().state().Pozice, state.Pozice);
        EXPECT_EQ(hra().state().NaTahu, state.NaTahu);
        EXPECT_EQ(hra().state().Hod, state.Hod);
        EXPECT_EQ(hra().state().PocetHracu, state.PocetHracu);
        for (int k = 1; k <= kPieces; ++k) EXPECT_EQ(hra().board().piece(k).enabled, enabled[k]) << "piece " << k;
        EXPECT_TRUE(hra().personMayMove(1)) << "the offer stands: " << nameOf(w).toStdString();
        EXPECT_EQ(QApplication::focusWidget(), ui().boardWidget) << "the board has the keyboard again";
    }
    // The game goes on from there: the offered piece moves.
    QTest::mouseClick(ui().imgFig[1], Qt::LeftButton);
    EXPECT_EQ(hra().state().Pozice[1], 1);
}

TEST_F(PanelKeys, EscapeIsCancelAndThePanelOpensAgainAsTheGameStands) {
    startAndOffer();
    ui().mnuNovaHra->trigger();
    click(panel().optPocetHracu[3]);
    click(panel().chkPCHrac[2]);
    click(panel().optZacina[0]);
    keyClick(Qt::Key_Escape);
    ASSERT_FALSE(panel().isVisible());
    EXPECT_EQ(hra().state().PocetHracu, 4) << "the game behind the panel keeps its players";
    EXPECT_EQ(ui().lblJmenoHrace[2]->text(), QStringLiteral("hráč 2"));

    ui().mnuNovaHra->trigger();
    EXPECT_TRUE(panel().optPocetHracu[4]->isChecked());
    EXPECT_FALSE(panel().chkPCHrac[2]->isChecked());
    EXPECT_TRUE(panel().chkPCHrac[4]->isChecked());
    EXPECT_TRUE(panel().optZacina[1]->isChecked());
    EXPECT_TRUE(panel().txtJmenoHrace[4]->isEnabled());
    EXPECT_EQ(panel().txtJmenoHrace[2]->text(), QStringLiteral("hráč 2"));
}

TEST_F(PanelKeys, TabNeverStopsBehindTheOpenPanel) {
    startAndOffer();
    ui().mnuNovaHra->trigger();
    for (const bool back : {false, true}) {
        for (int i = 0; i < 40; ++i) {
            keyClick(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(panel().isAncestorOf(w)) << "Tab " << i << " reached " << nameOf(w).toStdString();
        }
    }
}

// The panel's Tab stops, in order: a control with focus after every Tab
// and Shift+Tab round the panel.
std::vector<QWidget*> tabStops(int rounds = 24) {
    std::vector<QWidget*> out;
    for (int i = 0; i < rounds; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        out.push_back(QApplication::focusWidget());
    }
    return out;
}

// Every enabled control of the open panel is a Tab stop, and each option
// group is one stop, on its selected option, however the panel came to its
// values: a fresh start, the arrow keys, the mouse, Escape and New game
// again.
TEST_F(PanelKeys, EveryEnabledControlIsATabStopAfterAnyPath) {
    struct Path {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Path> paths{
        {"fresh", [] {}},
        {"arrow then Escape",
         [this] {
             panel().optPocetHracu[2]->setFocus(Qt::TabFocusReason);
             keyClick(Qt::Key_Right);
             keyClick(Qt::Key_Escape);
             ui().mnuNovaHra->trigger();
         }},
        {"mouse then Escape",
         [this] {
             click(panel().optPocetHracu[3]);
             click(panel().optZacina[0]);
             keyClick(Qt::Key_Escape);
             ui().mnuNovaHra->trigger();
         }},
        {"mouse, Escape twice over",
         [this] {
             for (int i = 0; i < 2; ++i) {
                 click(panel().optPocetHracu[4]);
                 click(panel().optZacina[3]);
                 keyClick(Qt::Key_Escape);
                 ui().mnuNovaHra->trigger();
             }
         }},
        {"the chosen starter disabled by a smaller count",
         [this] {
             click(panel().optPocetHracu[3]);
             click(panel().optZacina[3]);
             click(panel().optPocetHracu[1]);
         }},
        {"START then New game",
         [this] {
             click(panel().optPocetHracu[3]);
             click(panel().optZacina[2]);
             click(panel().cmdStart);
             ui().mnuNovaHra->trigger();
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        ui().mnuNovaHra->trigger();
        path.run();
        ASSERT_TRUE(panel().isVisible());
        const std::vector<QWidget*> stops = tabStops();
        const auto stopsAt = [&stops](const QWidget* w) { return std::count(stops.begin(), stops.end(), w) > 0; };
        for (int p = 1; p <= kPlayers; ++p) {
            if (panel().txtJmenoHrace[p]->isEnabled()) {
                EXPECT_TRUE(stopsAt(panel().txtJmenoHrace[p])) << "name " << p;
            }
            if (panel().chkPCHrac[p]->isEnabled()) {
                EXPECT_TRUE(stopsAt(panel().chkPCHrac[p])) << "PC " << p;
            }
        }
        EXPECT_TRUE(stopsAt(panel().cmdStart));
        for (const auto* group : {&panel().optPocetHracu, &panel().optZacina}) {
            int inGroup = 0;
            QWidget* selected = nullptr;
            for (QRadioButton* opt : *group) {
                if (!opt) continue;
                if (stopsAt(opt)) ++inGroup;
                if (opt->isChecked()) selected = opt;
            }
            EXPECT_EQ(inGroup, 1) << "one stop in the group " << (group == &panel().optZacina ? "who starts" : "count");
            if (selected && selected->isEnabled()) {
                EXPECT_TRUE(stopsAt(selected)) << "the stop is the selected option";
            }
        }
        keyClick(Qt::Key_Escape);
    }
}

// Where Tab puts the keyboard on the panel's options and boxes, a player
// sees it: the pixels the focus changes stand at least 3 : 1 between their
// focused and unfocused colours (WCAG 2.2's focus appearance), all round
// the control's caption or box, on the panel's own grab.
TEST_F(PanelKeys, TheFocusRingStandsOutOnTheOptionsAndBoxes) {
    ui().mnuNovaHra->trigger();
    ASSERT_TRUE(panel().isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{panel().optPocetHracu[2], panel().chkPCHrac[1], panel().optZacina[1]}) {
        SCOPED_TRACE(nameOf(w).toStdString());
        // Tab reaches it, as a keyboard player moves there.
        for (int i = 0; i < 20 && QApplication::focusWidget() != w; ++i) keyClick(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w);
        const QImage focused = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        keyClick(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), w);
        const QImage unfocused = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(focused.size(), unfocused.size());
        int changed = 0, clear = 0;
        double best = 1;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                const QRgb a = focused.pixel(x, y), b = unfocused.pixel(x, y);
                if (a == b) continue;
                ++changed;
                const double ratio = NameLabel::contrast(QColor(a), QColor(b));
                if (ratio >= 3.0) ++clear;
                best = std::max(best, ratio);
            }
        // A ring round even the smallest of them, a box of about 13 pixels
        // a side, has some 40 pixels.
        EXPECT_GE(clear, 40) << changed << " pixels change with the focus, at most " << best << " : 1";
    }
}

}  // namespace
}  // namespace panoly
