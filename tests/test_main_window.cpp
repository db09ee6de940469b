// The main window in its stored state: its size, menu, every control's
// place, caption, font and state, the stacking order, and that at start only
// the menu can be used.
#include <QApplication>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "frm_panoly.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "window_fixture.h"

namespace panoly {
namespace {

// No die is scripted: nothing here may draw one.
using MainWindow = testing::WindowFixture<ScriptedRandom>;

// Checks the frame around the board: the central widget is exactly 565 by 565 and begins on the
// row just under the menu bar, and the window can be minimized but neither resized nor maximized.
TEST_F(MainWindow, ClientAreaIsTheBoardAndTheWindowIsFixed) {
    EXPECT_EQ(window.windowTitle(), "Panoly 1.1");
    EXPECT_EQ(window.centralWidget()->size(), QSize(565, 565));
    // QRect::bottom() is top plus height minus 1, so the +1 puts the board's first row directly
    // under the menu bar's last, with no gap and no overlap.
    EXPECT_EQ(window.centralWidget()->geometry().top(), window.menuBar()->geometry().bottom() + 1);
    // Equal minimum and maximum sizes are what fix the window's size; the height check then allows
    // nothing but the menu bar beside the board.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.height(), 565 + window.menuBar()->height());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowIcon().isNull());
    // value(0) gives an empty QSize when the icon lists no sizes, so an icon without a fixed size
    // fails the next comparison instead of crashing.
    const QSize icon = window.windowIcon().availableSizes().value(0);
    EXPECT_EQ(icon, QSize(32, 32));
}

// The ampersand in each caption marks its access letter; F2 is checked as the shortcut of the
// first entry only.
TEST_F(MainWindow, MenuCaptionsAccessKeysAndF2) {
    const QList<QAction*> bar = window.menuBar()->actions();
    // ASSERT rather than EXPECT, because the indexing below would read past the list if the bar
    // held fewer actions.
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), "&Hra");
    ASSERT_NE(bar[0]->menu(), nullptr);
    const QList<QAction*> hra = bar[0]->menu()->actions();
    ASSERT_EQ(hra.size(), 2);
    EXPECT_EQ(hra[0]->text(), "&Nová hra");
    EXPECT_EQ(hra[0]->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(hra[1]->text(), "&Konec");
    EXPECT_EQ(bar[1]->text(), "&Info");
    EXPECT_EQ(bar[1]->menu(), nullptr) << "Info is a command, not a menu";
}

// One row of the stored layout: how to reach the control from the form, where it sits, and whether
// it is shown and usable at start.
struct ControlCase {
    const char* name;
    // A plain function pointer, filled by the capture-less lambdas from CONTROL, so each case
    // finds its widget in the fixture's own form when the test runs, not when the cases are built.
    QWidget* (*control)(const FrmPanolyControls&);
    QRect geometry;  // in its container; an empty size means "sized to its caption"
    bool visible;
    bool enabled;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

class StoredControl : public MainWindow, public ::testing::WithParamInterface<ControlCase> {};

// Picks one of three checks: for a caption only where its text begins; for an option button wider
// than its stored place the left, top and height, plus a width equal to its size hint; for
// everything else the exact rectangle.
TEST_P(StoredControl, HasItsStoredPlaceAndState) {
    const ControlCase& c = GetParam();
    QWidget* w = c.control(ui());
    ASSERT_NE(w, nullptr);
    if (c.geometry.size().isEmpty()) {  // a caption's place is where its text begins
        // contentsRect() is in the widget's own coordinates, so adding pos() moves it into the
        // container's; a label at (8, 16) with no margin gives (8, 16).
        EXPECT_EQ(w->contentsRect().topLeft() + w->pos(), c.geometry.topLeft());
    } else if (qobject_cast<QRadioButton*>(w) && w->width() > c.geometry.width()) {
        // An option whose caption the desktop's letters make wider than its
        // place widens as far as the caption needs, and no further.
        EXPECT_EQ(w->geometry().adjusted(0, 0, c.geometry.width() - w->width(), 0), c.geometry);
        // The width must equal the size hint exactly, so a button stretched further than its
        // caption needs also fails.
        EXPECT_EQ(w->width(), w->sizeHint().width());
    } else {
        EXPECT_EQ(w->geometry(), c.geometry);
    }
    // isVisibleTo the parent reads only the widget's own hidden flag, so controls inside the still
    // hidden frmStartHry can be expected visible.
    EXPECT_EQ(w->isVisibleTo(w->parentWidget()), c.visible);
    EXPECT_EQ(w->isEnabled(), c.enabled);
}

// Wraps an expression over the form f in a capture-less lambda, which converts to ControlCase's
// function pointer.
#define CONTROL(expr) [](const FrmPanolyControls& f) -> QWidget* { return expr; }
INSTANTIATE_TEST_SUITE_P(
    Board, StoredControl,
    ::testing::Values(
        ControlCase{"picUvod", CONTROL(f.picUvod), {0, 0, 565, 565}, true, true},
        ControlCase{"picStupne0", CONTROL(f.picStupne[0]), {496, 360, 565, 565}, false, true},
        ControlCase{"picStupne1", CONTROL(f.picStupne[1]), {265, 198, 25, 44}, false, true},
        ControlCase{"picStupne2", CONTROL(f.picStupne[2]), {197, 223, 25, 44}, false, true},
        ControlCase{"picStupne3", CONTROL(f.picStupne[3]), {322, 247, 25, 44}, false, true},
        // The die, the pieces and the labels lie under the opaque intro:
        // hidden, so neither the mouse nor a screen reader finds them.
        ControlCase{"imgKostka0", CONTROL(f.imgKostka[0]), {258, 258, 50, 50}, false, false},
        ControlCase{"imgKostka6", CONTROL(f.imgKostka[6]), {0, 0, 50, 50}, false, true},
        ControlCase{"imgFig1", CONTROL(f.imgFig[1]), {87, 57, 25, 44}, false, false},
        ControlCase{"imgFig16", CONTROL(f.imgFig[16]), {120, 440, 25, 44}, false, false},
        ControlCase{"lblJmenoHrace1", CONTROL(f.lblJmenoHrace[1]), {91, 30, 0, 0}, false, true},
        ControlCase{"lblJmenoHrace2", CONTROL(f.lblJmenoHrace[2]), {424, 32, 0, 0}, false, true},
        ControlCase{"lblJmenoHrace3", CONTROL(f.lblJmenoHrace[3]), {425, 385, 0, 0}, false, true},
        ControlCase{"lblJmenoHrace4", CONTROL(f.lblJmenoHrace[4]), {91, 385, 0, 0}, false, true},
        ControlCase{"frmStartHry", CONTROL(f.frmStartHry), {8, 8, 360, 169}, false, true},
        ControlCase{"lblPopisek1", CONTROL(f.frmStartHry->lblPopisek[1]), {8, 16, 0, 0}, true, true},
        ControlCase{"lblPopisek0", CONTROL(f.frmStartHry->lblPopisek[0]), {8, 48, 0, 0}, true, true},
        ControlCase{"lblPopisek2", CONTROL(f.frmStartHry->lblPopisek[2]), {144, 48, 0, 0}, true, true},
        ControlCase{"lblPopisek3", CONTROL(f.frmStartHry->lblPopisek[3]), {24, 8, 0, 0}, true, true},
        ControlCase{"optPocetHracu1", CONTROL(f.frmStartHry->optPocetHracu[1]), {96, 16, 65, 17}, true, true},
        ControlCase{"optPocetHracu4", CONTROL(f.frmStartHry->optPocetHracu[4]), {288, 16, 65, 17}, true, true},
        ControlCase{"txtJmenoHrace1", CONTROL(f.frmStartHry->txtJmenoHrace[1]), {8, 64, 133, 25}, true, true},
        ControlCase{"txtJmenoHrace3", CONTROL(f.frmStartHry->txtJmenoHrace[3]), {8, 112, 133, 25}, true, false},
        ControlCase{"txtJmenoHrace4", CONTROL(f.frmStartHry->txtJmenoHrace[4]), {8, 136, 133, 25}, true, false},
        ControlCase{"chkPCHrac2", CONTROL(f.frmStartHry->chkPCHrac[2]), {147, 92, 17, 17}, true, true},
        ControlCase{"chkPCHrac3", CONTROL(f.frmStartHry->chkPCHrac[3]), {147, 116, 17, 17}, true, false},
        ControlCase{"frmZacina", CONTROL(f.frmStartHry->frmZacina), {176, 40, 177, 121}, true, true},
        ControlCase{"optZacina1", CONTROL(f.frmStartHry->optZacina[1]), {24, 24, 145, 17}, true, true},
        ControlCase{"optZacina4", CONTROL(f.frmStartHry->optZacina[4]), {24, 72, 145, 17}, true, false},
        ControlCase{"optZacina0", CONTROL(f.frmStartHry->optZacina[0]), {24, 96, 73, 17}, true, true},
        ControlCase{"cmdStart", CONTROL(f.frmStartHry->cmdStart), {112, 96, 65, 25}, true, true}),
    [](const auto& tc) { return std::string(tc.param.name); });
#undef CONTROL

// Besides the texts, checks the panel's starting choices: two players, player 1 starts, and no
// computer players.
TEST_F(MainWindow, CaptionsAndFonts) {
    SetupPanelWidget& panel = this->panel();
    EXPECT_EQ(panel.title(), "Nastavení hráčů");
    EXPECT_EQ(panel.cmdStart->text(), "START");
    EXPECT_EQ(panel.lblPopisek[0]->text(), "Jméno hráče:");
    EXPECT_EQ(panel.lblPopisek[1]->text(), "Počet hráčů:");
    EXPECT_EQ(panel.lblPopisek[2]->text(), "PC:");
    EXPECT_EQ(panel.lblPopisek[3]->text(), "Začíná:");
    // Index 0 only pads the array, so counts[p] lines up with option indices 1 to 4.
    const char* counts[] = {"", "1 hráč", "2 hráči", "3 hráči", "4 hráči"};
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(panel.optPocetHracu[p]->text(), QString::fromUtf8(counts[p]));
        EXPECT_EQ(panel.txtJmenoHrace[p]->text(), QString("hráč %1").arg(p));
        EXPECT_EQ(panel.optZacina[p]->text(), QString("hráč %1").arg(p));
        EXPECT_EQ(ui().lblJmenoHrace[p]->text(), QString("hráč %1").arg(p));
        EXPECT_FALSE(panel.chkPCHrac[p]->isChecked());
    }
    EXPECT_EQ(panel.optZacina[0]->text(), "náhodně");
    EXPECT_TRUE(panel.optPocetHracu[2]->isChecked());
    EXPECT_TRUE(panel.optZacina[1]->isChecked());

    // Sizes such as 11.25 and 9.75 are fractional points, so they are read with pointSizeF and
    // compared with EXPECT_DOUBLE_EQ.
    struct FontCase { QWidget* w; double points; bool bold; };
    for (auto [w, points, bold] : {FontCase{ui().lblJmenoHrace[1], 15, true},
                                   FontCase{panel.lblPopisek[0], 11.25, true},
                                   FontCase{panel.txtJmenoHrace[1], 11.25, false},
                                   FontCase{panel.cmdStart, 9.75, false}, FontCase{&panel, 9.75, false}}) {
        EXPECT_EQ(w->font().family(), "Times New Roman");
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), points);
        EXPECT_EQ(w->font().bold(), bold);
    }
    // The counts' options lie 64 pixels apart: where the desktop's circle
    // and letters need more, their letters shrink a little, all four alike,
    // so each caption ends before the next circle.
    for (int p = 1; p <= 4; ++p) {
        const QFont font = panel.optPocetHracu[p]->font();
        EXPECT_EQ(font.family(), "Times New Roman");
        // With the lower bound the letters may shrink by up to 15 percent: from 11.25 points down
        // to 9.5625.
        EXPECT_LE(font.pointSizeF(), 11.25);
        EXPECT_GE(font.pointSizeF(), 11.25 * 0.85);
        // Comparing each option with option 1 demands one common size, so a single button may not
        // shrink alone.
        EXPECT_EQ(font.pointSizeF(), panel.optPocetHracu[1]->font().pointSizeF());
    }
    // Colours are read from the palette roles the widgets paint with: WindowText for a label's
    // text, Base for a line edit's background.
    EXPECT_EQ(ui().lblJmenoHrace[2]->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_EQ(panel.txtJmenoHrace[4]->palette().color(QPalette::Base), QColor(0, 255, 255));
}

// Walks Qt's focus chain from the first name box, keeping in order only the widgets listed in
// expected; any other widget in the chain is skipped, not counted as a failure.
TEST_F(MainWindow, ThePanelsTabOrder) {
    SetupPanelWidget& panel = this->panel();
    std::vector<QWidget*> expected;
    for (int p = 1; p <= 4; ++p) expected.push_back(panel.txtJmenoHrace[p]);
    for (int p = 1; p <= 4; ++p) expected.push_back(panel.optPocetHracu[p]);
    for (int p = 1; p <= 4; ++p) expected.push_back(panel.chkPCHrac[p]);
    for (int p = 1; p <= 4; ++p) expected.push_back(panel.optZacina[p]);
    expected.push_back(panel.cmdStart);
    expected.push_back(panel.optZacina[0]);

    std::vector<QWidget*> chain;
    QWidget* w = expected.front();
    // A do-while, so the first widget is recorded before the condition, which ends the walk on
    // coming back to it, is tested.
    do {
        if (std::find(expected.begin(), expected.end(), w) != expected.end()) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != expected.front() && chain.size() < expected.size());
    EXPECT_EQ(chain, expected);
}

// Tab stops once in each option group, on its selected option.
TEST_F(MainWindow, TabEntersAnOptionGroupOnItsSelectedOption) {
    SetupPanelWidget& panel = this->panel();
    // Opens the panel through its menu action; the window is made active because key focus only
    // moves inside an active window.
    ui().mnuNovaHra->trigger();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    panel.txtJmenoHrace[2]->setFocus(Qt::OtherFocusReason);
    // Sends Tab, or Shift with Backtab, to whichever widget has focus now and returns the one that
    // has it afterwards, so each call goes one step on from the last.
    auto tab = [](bool forward) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        return QApplication::focusWidget();
    };
    // A fresh panel: two players, player 1 starts; players 3 and 4 disabled.
    EXPECT_EQ(tab(true), panel.optPocetHracu[2]);
    // From the selected count option Tab goes straight to the computer boxes: the other count
    // options are no stops, and the boxes of the disabled players are skipped.
    EXPECT_EQ(tab(true), panel.chkPCHrac[1]);
    EXPECT_EQ(tab(true), panel.chkPCHrac[2]);
    EXPECT_EQ(tab(true), panel.optZacina[1]);
    EXPECT_EQ(tab(true), panel.cmdStart);
    // Backtab comes back to the selected option of the starting group, not to the group's last
    // option.
    EXPECT_EQ(tab(false), panel.optZacina[1]);
    EXPECT_EQ(tab(false), panel.chkPCHrac[2]);
    // With "náhodně" selected the group's stop is after START.
    QTest::mouseClick(panel.optZacina[0], Qt::LeftButton);
    // Focus is put back on the second computer box, since the mouse click may have moved it onto
    // the option.
    panel.chkPCHrac[2]->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(tab(true), panel.cmdStart);
    EXPECT_EQ(tab(true), panel.optZacina[0]);
}

// Later in the list is further in front.
TEST_F(MainWindow, StackingOrderPutsBoxesInFrontOfImagesAndLabels) {
    // Only the board's direct children are compared, so frmStartHry is placed as a whole, not by
    // its inner controls.
    const QObjectList order = ui().boardWidget->children();
    auto at = [&order](QWidget* w) { return order.indexOf(w); };
    std::vector<QWidget*> backToFront{ui().imgKostka[0]};
    for (int k = 1; k <= 16; ++k) backToFront.push_back(ui().imgFig[k]);
    for (int f = 1; f <= 6; ++f) backToFront.push_back(ui().imgKostka[f]);
    // The labels are stacked in the order 1, 2, 4, 3, not by player number.
    for (int p : {1, 2, 4, 3}) backToFront.push_back(ui().lblJmenoHrace[p]);
    // The casts give the braced list a single element type, since these widgets are of different
    // classes.
    for (QWidget* w : {static_cast<QWidget*>(ui().picStupne[0]), static_cast<QWidget*>(ui().picUvod),
                       static_cast<QWidget*>(ui().frmStartHry), static_cast<QWidget*>(ui().picStupne[2]),
                       static_cast<QWidget*>(ui().picStupne[3]), static_cast<QWidget*>(ui().picStupne[1])})
        backToFront.push_back(w);
    // Comparing neighbours is enough: less-than is transitive, so the whole list must then be in
    // strictly increasing order.
    for (std::size_t i = 1; i < backToFront.size(); ++i)
        EXPECT_LT(at(backToFront[i - 1]), at(backToFront[i])) << i;
}

TEST_F(MainWindow, AtStartOnlyTheIntroCanBeSeenOnTheBoard) {
    // Samples the board on a 7-pixel grid, 81 by 81 points from 0 to 560, and needs the intro on
    // top at each; ASSERT stops at the first miss instead of reporting thousands.
    for (int y = 0; y < 565; y += 7)
        for (int x = 0; x < 565; x += 7)
            ASSERT_EQ(ui().boardWidget->childAt(x, y), ui().picUvod) << x << "," << y;
    // Clicks sent straight to the hidden die and pieces skip hit-testing and must still change
    // nothing: no throw counted and every piece where a fresh GameState puts it.
    QTest::mouseClick(ui().imgKostka[0], Qt::LeftButton);
    for (int k = 1; k <= 16; ++k) QTest::mouseClick(ui().imgFig[k], Qt::LeftButton);
    EXPECT_EQ(hra().state().PocetHodu, 0);
    EXPECT_EQ(hra().state().Pozice, GameState{}.Pozice);
}

// F2 goes to the window itself, so it acts through the menu action's shortcut, which needs the
// window to be active.
TEST_F(MainWindow, F2OpensThePanelInFrontOfTheIntro) {
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F2);
    EXPECT_TRUE(ui().frmStartHry->isVisible());
    // (100, 100) lies inside the panel's stored rectangle, 8, 8 with size 360 by 169, so the hit
    // must be the panel or one of its controls.
    QWidget* hit = ui().boardWidget->childAt(100, 100);
    EXPECT_TRUE(hit == ui().frmStartHry || ui().frmStartHry->isAncestorOf(hit));
    // The intro stays shown beneath, since the panel covers only part of it.
    EXPECT_TRUE(ui().picUvod->isVisible());
}

}  // namespace
}  // namespace panoly
