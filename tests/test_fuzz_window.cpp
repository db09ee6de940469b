// Random actions through the real window on the offscreen platform: clicks
// on the die, the pieces and the panel's controls, names typed into the name
// boxes, F2's New game, the Info window opened and closed, keys as the
// platform sends them (tapped, held down as Wayland and X11 repeat them,
// pressed twice back to back, Tab and the arrows in the panel), a screen
// reader's actions and the screen changing size, on the virtual clock.
// After every action the game's invariants hold, every widget shows what the
// game says, and the laws of the input surface hold:
// - every enabled control of the open panel is reachable by Tab, each
//   option group by one stop;
// - a key held or pressed twice back to back acts at most once;
// - a key or a screen reader's press acts exactly when the description of
//   what it acts on promised it (while Info is open nothing behind it acts);
// - the window lies inside its screen's work area;
// - every name reads: letters and edge large enough at the pixel ratio;
// - every name keeps to its corner, off the squares and inside the board,
//   and shows whole in its tip where it is shortened.
// Also: odd names are taken and shown as typed.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <set>

#include "frm_borvan.h"
#include "frm_panoly.h"
#include "fuzz/actions.h"
#include "fuzz/runner.h"
#include "game_invariants.h"
#include "board_keys.h"
#include "layout_keys.h"
#include "name_reading.h"
#include "platform_keys.h"
#include "spoken_words.h"
#include "virtual_clock.h"
#include "window_fixture.h"

namespace panoly::fuzz {
namespace {

QString shown(const std::string& name) { return QString::fromStdString(name); }

// The keys a player may press on the board: every layout's number row and
// keypad, Space, Enter, S and O.
std::vector<testing::LayoutKey> boardKeys() {
    std::vector<testing::LayoutKey> keys = testing::layoutKeys();
    keys.push_back({"Space", Qt::Key_Space, u" ", Qt::NoModifier, 65, 0});
    keys.push_back({"Return", Qt::Key_Return, u"\r", Qt::NoModifier, 36, 0});
    keys.push_back({"KeypadEnter", Qt::Key_Enter, u"\r", Qt::KeypadModifier, 104, 0});
    keys.push_back({"S", Qt::Key_S, u"s", Qt::NoModifier, 39, 0});
    keys.push_back({"O", Qt::Key_O, u"o", Qt::NoModifier, 32, 0});
    return keys;
}

// Counts what the game does, so an action's effect can be judged: all
// throws and moves, and those of persons, which only input makes.
struct Effects : GameEvents {
    explicit Effects(const Hra& hra) : hra_(&hra) {}
    void thrown(const ThrowEvent& t) override {
        ++throws;
        personThrows += person(t.player);
    }
    void moved(const MoveEvent& m) override {
        ++moves, lastMoved = m.piece;
        personMoves += person(m.player);
    }
    bool person(int player) const { return hra_->state().Hraci[player][1] == 0; }
    const Hra* hra_;
    int throws = 0;
    int moves = 0;
    int lastMoved = 0;
    int personThrows = 0;
    int personMoves = 0;
};

// The sizes the fuzzed screen takes: the tests' screen, a netbook's, a
// netbook's at a scale of 2, and a small one with a panel on top.
struct ScreenSize {
    QRect geometry;
    QRect available;
};
const std::array<ScreenSize, 4> kScreenSizes{{
    {{0, 0, 2560, 1600}, {0, 0, 2560, 1600}},
    {{0, 0, 1024, 600}, {0, 0, 1024, 600}},
    {{0, 0, 512, 300}, {0, 0, 512, 300}},
    {{0, 0, 800, 600}, {0, 40, 800, 560}},
}};

// What a key does in the panel or the Info window rather than on the board.
const std::array<testing::PlatformKey, 9> kOtherKeys{{
    {Qt::Key_Tab, QStringLiteral("\t"), 23},
    {Qt::Key_Backtab, QStringLiteral("\t"), 23, Qt::ShiftModifier},
    {Qt::Key_Left, QString(), 113},
    {Qt::Key_Right, QString(), 114},
    {Qt::Key_Up, QString(), 111},
    {Qt::Key_Down, QString(), 116},
    testing::kReturn,
    testing::kEscape,
    testing::kSpace,
}};

class WindowTarget final : public Target {
public:
    explicit WindowTarget(std::uint64_t seed)
        : random_(seed, [this] { return clock_.now(); }), window_(clock_, &random_), effects_(window_.hra()) {
        window_.hra().addListener(effects_);
        window_.show();
        QApplication::setActiveWindow(&window_);
    }
    ~WindowTarget() override {
        window_.hra().removeListener(effects_);
        if (info_) delete info_.data();
        // The next run, and the next test, start on the screen as it was.
        if (screenChanged_) setScreen(kScreenSizes[0]);
    }

    void apply(const Action& a) override {
        act(a);
    }

private:
    void act(const Action& a) {
        // A screen reader's actions and the keys are judged by what they did.
        if (a.kind == Kind::Access) {
            inputWithoutTime(a);
            return;
        }
        if (a.kind == Kind::Key) {
            keyAction(a);
            return;
        }
        if (a.kind == Kind::Wait) keyTime_ += static_cast<ulong>(a.arg);
        if (a.kind == Kind::Screen) {
            setScreen(kScreenSizes[static_cast<std::size_t>(a.arg) % kScreenSizes.size()]);
            return;
        }
        SetupPanelWidget& panel = *window_.controls().frmStartHry;
        // QTest delivers its clicks past modality, which the real event loop
        // enforces: while Info is open, the window gets only time.
        if (info_ && a.kind != Kind::Wait && a.kind != Kind::InfoClose) return;
        switch (a.kind) {
        case Kind::Wait: clock_.advance(a.arg); break;
        case Kind::InfoOpen:
            if (!info_) info_ = info::FrmBorvan::open(clock_, &window_);
            break;
        case Kind::InfoClose:
            if (info_) {
                QTest::keyClick(info_->txtText(), Qt::Key_X);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QWindowSystemInterface::flushWindowSystemEvents();
            }
            break;
        case Kind::Die: QTest::mouseClick(window_.controls().imgKostka[0], Qt::LeftButton); break;
        case Kind::Piece:
            if (a.arg >= 1 && a.arg <= kPieces) QTest::mouseClick(window_.controls().imgFig[a.arg], Qt::LeftButton);
            break;
        case Kind::Count:
        case Kind::Computer:
        case Kind::Starts:
        case Kind::Start:
            if (QWidget* control = panelControl(a); control && panel.isVisible())
                QTest::mouseClick(control, Qt::LeftButton);
            break;
        case Kind::Name:
            if (a.arg >= 1 && a.arg <= kPlayers && panel.isVisible() && panel.txtJmenoHrace[a.arg]->isEnabled()) {
                QLineEdit* box = panel.txtJmenoHrace[a.arg];
                box->selectAll();
                box->insert(shown(oddNames()[static_cast<std::size_t>(a.value)]));
            }
            break;
        case Kind::NewGame:
            window_.controls().mnuNovaHra->trigger();
            break;
        case Kind::ClosePanel:
            if (panel.isVisible()) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window_, Qt::Key_Escape);
            break;
        default:
            break;
        }
    }

public:
    std::string broken() override {
        if (!misuse_.empty()) return misuse_;
        if (info_ && QApplication::activeModalWidget() != info_.data()) return "Info is open but not modal";
        if (std::string m = testing::brokenInvariant(window_.hra()); !m.empty()) return m;
        const Board& board = window_.hra().board();
        for (int k = 1; k <= kPieces; ++k) {
            const PieceImage& piece = board.piece(k);
            const ImageControl* w = window_.controls().imgFig[k];
            // Under the opaque intro or podium, or wholly under the open
            // panel, a piece is hidden.
            const bool underPanel = window_.hra().panel().visible() &&
                                    window_.controls().frmStartHry->geometry().contains(w->geometry());
            const bool covered = board.introVisible() || board.podiumVisible(0) || underPanel;
            if (w->pos() != window_.boardScale().point(piece.pos) || w->isEnabled() != piece.enabled ||
                w->isVisibleTo(window_.controls().boardWidget) != (piece.visible && !covered))
                return "piece " + std::to_string(k) + " is drawn otherwise than the game says";
        }
        if (window_.controls().imgKostka[0]->isEnabled() != board.dieEnabled()) return "the die widget disagrees";
        if (window_.controls().frmStartHry->isVisibleTo(&window_) != window_.hra().panel().visible()) return "the panel disagrees";
        for (int p = 1; p <= kPlayers; ++p)
            if (window_.controls().lblJmenoHrace[p]->text() != shown(board.labelCaption(p)))
                return "label " + std::to_string(p) + " does not show its name";
        if (std::string m = testing::unreadableName(window_); !m.empty()) return m;
        if (std::string m = testing::misplacedName(window_); !m.empty()) return m;
        if (QScreen* screen = window_.screen(); screen && !screen->availableGeometry().contains(window_.frameGeometry()))
            return "the window runs off its screen's work area";
        return tabReachesEveryControl();
    }

private:
    // Tab, from wherever the keyboard is, reaches every enabled control of
    // the open panel, and each option group with an enabled option once.
    // The keyboard goes back where it was.
    std::string tabReachesEveryControl() {
        const SetupPanelWidget& panel = *window_.controls().frmStartHry;
        if (!panel.isVisible() || info_) return "";
        QWidget* had = QApplication::focusWidget();
        // Where Tab goes follows from where the keyboard is and what each
        // control is: checked once for each such state.
        std::vector<int> state{static_cast<int>(reinterpret_cast<std::uintptr_t>(had))};
        for (const QObject* o : panel.findChildren<QAbstractButton*>()) {
            const auto* b = static_cast<const QAbstractButton*>(o);
            state.push_back(b->isEnabled() * 2 + b->isChecked());
        }
        for (int p = 1; p <= kPlayers; ++p) state.push_back(panel.txtJmenoHrace[p]->isEnabled());
        if (state == tabCheckedFor_) return "";
        std::set<QWidget*> reached;
        for (int i = 0; i < 20; ++i) {
            QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : &window_;
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(from, &tab);
            reached.insert(QApplication::focusWidget());
        }
        if (had) had->setFocus(Qt::OtherFocusReason);
        for (int p = 1; p <= kPlayers; ++p) {
            if (panel.txtJmenoHrace[p]->isEnabled() && !reached.count(panel.txtJmenoHrace[p]))
                return "Tab never reaches name box " + std::to_string(p);
            if (panel.chkPCHrac[p]->isEnabled() && !reached.count(panel.chkPCHrac[p]))
                return "Tab never reaches computer box " + std::to_string(p);
        }
        if (!reached.count(panel.cmdStart)) return "Tab never reaches START";
        for (const auto* group : {&panel.optPocetHracu, &panel.optZacina}) {
            int enabled = 0, stops = 0;
            for (QRadioButton* option : *group) {
                if (!option) continue;
                enabled += option->isEnabled();
                stops += reached.count(option) ? 1 : 0;
            }
            const char* name = group == &panel.optZacina ? "who starts" : "the number of players";
            if (enabled > 0 && stops != 1)
                return std::string("Tab stops ") + std::to_string(stops) + " times in the group of " + name;
        }
        tabCheckedFor_ = state;
        return "";
    }

    void setScreen(const ScreenSize& size) {
        screenChanged_ = true;
        QScreen* screen = QGuiApplication::primaryScreen();
        QWindowSystemInterface::handleScreenGeometryChange(screen, size.geometry, size.available);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    // What the descriptions promise a key or a press does now.
    struct Promises {
        bool dieByKey = false;                        // Space or Enter throws
        std::array<bool, kPieces + 1> pieceByKey{};   // the piece's key moves it
        bool dieByPress = false;                      // a screen reader's press throws
        std::array<bool, kPieces + 1> pieceByPress{};
    };
    Promises promises() const {
        Promises out;
        const QString die = window_.controls().imgKostka[0]->accessibleDescription();
        out.dieByPress = die.startsWith(QStringLiteral("Lze hodit"));
        out.dieByKey = out.dieByPress && die.contains(QStringLiteral("mezerníkem"));
        for (int k = 1; k <= kPieces; ++k) {
            const ImageControl* piece = window_.controls().imgFig[k];
            const QString text = piece->accessibleDescription();
            out.pieceByPress[k] = text.contains(QStringLiteral("Lze táhnout")) && piece->isVisible();
            out.pieceByKey[k] = text.contains(QStringLiteral("klávesou %1").arg(pieceNumber(k)));
        }
        return out;
    }

    // A key as the platform sends it, in one of eight manners: a tap (four
    // of them), a hold with the repeats of one platform, Tab or an arrow,
    // Enter, Escape or Space, or a double press back to back.
    void keyAction(const Action& a) {
        keyTime_ += 100;
        const int manner = a.value % 8;
        const std::vector<testing::LayoutKey> keys = boardKeys();
        const testing::LayoutKey& bk = keys[static_cast<std::size_t>(a.arg) % keys.size()];
        testing::PlatformKey key{bk.key, QString::fromUtf16(bk.text), bk.scanCode, bk.modifiers};
        if (manner == 5) key = kOtherKeys[static_cast<std::size_t>(a.arg) % 6];
        if (manner == 6) key = kOtherKeys[6 + static_cast<std::size_t>(a.arg) % 3];
        const Promises promised = promises();
        const Hra& hra = window_.hra();
        const bool panelOpen = hra.panel().visible();
        const int pieceOfKey = hra.pieceOfPlayerOnTurn(pieceKeyNumber({key.key, key.text, key.modifiers, key.scanCode}));
        const bool throwKey = isThrowKey({key.key, key.text, key.modifiers, key.scanCode});
        const Effects before = effects_;
        QWindow* to = window_.windowHandle();
        const auto send = [&](QEvent::Type type) { testing::sendPlatformKey(to, type, key, keyTime_); };
        if (manner == 4) {
            const auto repeat = static_cast<testing::Repeat>(a.arg % 4);
            send(QEvent::KeyPress);
            for (int i = 0; i < 10 + a.arg % 30; ++i) {
                keyTime_ += 40;
                clock_.advance(40);
                testing::sendRepeat(to, repeat, key, keyTime_);
            }
            send(QEvent::KeyRelease);
        } else if (manner == 7) {
            send(QEvent::KeyPress);
            send(QEvent::KeyRelease);
            send(QEvent::KeyPress);
            send(QEvent::KeyRelease);
        } else {
            send(QEvent::KeyPress);
            keyTime_ += 30;
            send(QEvent::KeyRelease);
        }
        // An Info window the key closed goes, and the main window is active again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWindowSystemInterface::flushWindowSystemEvents();
        const int throws = effects_.personThrows - before.personThrows;
        const int moves = effects_.personMoves - before.personMoves;
        if (throws > 1 || moves > 1) {
            misuse_ = describe(a) + " acted more than once";
            return;
        }
        // On the board, the key acts exactly as promised; in the open panel
        // no key acts on the board (Enter presses START there, and a throw
        // of the new game waits for a press of its own).
        const bool wantThrow = throwKey && promised.dieByKey;
        const bool wantMove = pieceOfKey != 0 && promised.pieceByKey[pieceOfKey];
        if (panelOpen && (throws || moves)) misuse_ = describe(a) + " acted on the board behind the open panel";
        else if (throws != (wantThrow ? 1 : 0))
            misuse_ = describe(a) + (wantThrow ? " did not throw as the die promised" : " threw unpromised");
        else if (moves != (wantMove ? 1 : 0))
            misuse_ = describe(a) + (wantMove ? " did not move the piece as promised" : " moved a piece unpromised");
    }

    // A key or a screen reader's action, at any moment (behind the panel,
    // during Info, on the podium, while a computer plays): it throws only a
    // die live for a person, at most once, and moves only a piece offered to
    // a person, never with Info open.
    void inputWithoutTime(const Action& a) {
        const Hra& hra = window_.hra();
        const bool mayThrow = hra.personMayThrow() && !info_;
        std::array<bool, kPieces + 1> mayMove{};
        for (int k = 1; k <= kPieces; ++k) mayMove[k] = hra.personMayMove(k) && !info_;
        const Promises promised = promises();
        const Effects before = effects_;
        QWidget* control = accessibleControl(a.arg);
        QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(control);
        if (!ai || !ai->actionInterface()) return;
        const QStringList actions = ai->actionInterface()->actionNames();
        // Press on a push button is an animated click that ends on the wall clock.
        for (const QString& name : actions)
            if (name != QAccessibleActionInterface::pressAction() || !control->inherits("QPushButton"))
                ai->actionInterface()->doAction(name);
        const int throws = effects_.throws - before.throws;
        const int moves = effects_.moves - before.moves;
        if (throws > (mayThrow ? 1 : 0)) misuse_ = describe(a) + " threw a die not live for a person, or twice";
        if (moves > 1 || (moves == 1 && !mayMove[effects_.lastMoved]))
            misuse_ = describe(a) + " moved a piece not offered to a person";
        // A press on what the description says can be taken acts.
        const int n = a.arg % 31;
        if (n == 0 && promised.dieByPress && throws != 1) misuse_ = describe(a) + " did not throw as the die promised";
        if (n >= 1 && n <= 16 && promised.pieceByPress[n] && moves != 1)
            misuse_ = describe(a) + " did not move the piece as promised";
    }

    // The controls a screen reader can act on: the die, the pieces, the
    // panel's options, boxes and START.
    QWidget* accessibleControl(int i) const {
        const SetupPanelWidget& panel = *window_.controls().frmStartHry;
        const int n = i % 31;
        if (n == 0) return window_.controls().imgKostka[0];
        if (n <= 16) return window_.controls().imgFig[n];
        if (n <= 20) return panel.optPocetHracu[n - 16];
        if (n <= 24) return panel.chkPCHrac[n - 20];
        if (n <= 29) return panel.optZacina[n - 25];
        return panel.cmdStart;
    }

    // The panel control an action clicks; none for an index off its array.
    QWidget* panelControl(const Action& a) const {
        const SetupPanelWidget& panel = *window_.controls().frmStartHry;
        const bool player = a.arg >= 1 && a.arg <= kPlayers;
        switch (a.kind) {
        case Kind::Count: return player ? panel.optPocetHracu[a.arg] : nullptr;
        case Kind::Computer: return player ? panel.chkPCHrac[a.arg] : nullptr;
        case Kind::Starts: return a.arg >= 0 && a.arg <= kPlayers ? panel.optZacina[a.arg] : nullptr;
        case Kind::Start: return panel.cmdStart;
        default: return nullptr;
        }
    }

    VirtualClock clock_;
    MixedRandom random_;
    FrmPanoly window_;
    QPointer<info::FrmBorvan> info_;
    Effects effects_;
    std::string misuse_;
    ulong keyTime_ = 100000;  // the platform's key time stamps, in step with the game's time
    bool screenChanged_ = false;
    std::vector<int> tabCheckedFor_;  // the panel's state the Tab law last held for
};

std::unique_ptr<Target> makeWindow(std::uint64_t seed) { return std::make_unique<WindowTarget>(seed); }

// A share of the random runs, through the widgets: slower per action than
// the headless game, so fewer of them.
TEST(WindowRandomActions, KeepEveryInvariantAndShowTheGame) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const std::string report = fuzzSeed(makeWindow, seed, 2000);
        ASSERT_TRUE(report.empty()) << report;
    }
}

// Names of every odd kind are taken whole, shown on the board label and on
// the starting option exactly as typed, and a game plays on with them.
class OddName : public testing::WindowFixture<>, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(OddName, IsTakenAndShownAsTyped) {
    const std::string& name = oddNames()[GetParam()];
    playWithTheGamesOwnDie(3);
    ui().mnuNovaHra->trigger();
    SetupPanelWidget& panel = this->panel();
    for (int p = 1; p <= 2; ++p) {
        panel.txtJmenoHrace[p]->selectAll();
        panel.txtJmenoHrace[p]->insert(shown(name));
    }
    EXPECT_EQ(hra().panel().name(1), shown(name).toStdString());
    EXPECT_EQ(ui().lblJmenoHrace[1]->text(), shown(name));
    EXPECT_EQ(ui().lblJmenoHrace[1]->textFormat(), Qt::PlainText);
    // Two players of one name: each option carries its side after the name,
    // shortened where it is longer than the option.
    const QString bare = shown(name).trimmed();
    const QString whole = bare.isEmpty() ? QStringLiteral("hráč 1") : bare + QStringLiteral(" za žluté");
    EXPECT_EQ(panel.optZacina[1]->accessibleName(), whole);
    QString caption = panel.optZacina[1]->text();
    caption.replace(QLatin1String("&&"), QLatin1String("&"));
    if (panel.optZacina[1]->toolTip().isEmpty()) {
        EXPECT_EQ(caption, whole);
    } else {
        EXPECT_EQ(panel.optZacina[1]->toolTip(), whole);
        EXPECT_TRUE(caption.endsWith(u'…'));
    }
    EXPECT_NE(panel.optZacina[1]->accessibleName(), panel.optZacina[2]->accessibleName());
    QTest::mouseClick(panel.chkPCHrac[2], Qt::LeftButton);
    QTest::mouseClick(panel.cmdStart, Qt::LeftButton);
    ASSERT_FALSE(panel.isVisible());
    for (int i = 0; i < 200 && !hra().gameOver(); ++i) {
        clock.advance(500);
        QTest::mouseClick(ui().imgKostka[0], Qt::LeftButton);
        for (int k = 1; k <= 4; ++k) QTest::mouseClick(ui().imgFig[k], Qt::LeftButton);
        ASSERT_EQ(testing::brokenInvariant(hra()), "");
    }
    EXPECT_EQ(ui().lblJmenoHrace[1]->text(), shown(name));
}

INSTANTIATE_TEST_SUITE_P(Names, OddName, ::testing::Range<std::size_t>(0, oddNames().size()));

}  // namespace
}  // namespace panoly::fuzz
