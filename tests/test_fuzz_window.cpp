// Random actions through the real window on the offscreen platform: clicks
// on the die, the pieces and the panel's controls, names typed into the name
// boxes, F2's New game and the Info window opened and closed, on the virtual
// clock. After every action the game's invariants hold and every widget shows
// what the game says. Also: odd names are taken and shown as typed.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "frm_borvan.h"
#include "frm_panoly.h"
#include "fuzz/actions.h"
#include "fuzz/runner.h"
#include "game_invariants.h"
#include "layout_keys.h"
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

// Counts what the game does, so an action's effect can be judged.
struct Effects : GameEvents {
    void thrown(const ThrowEvent&) override { ++throws; }
    void moved(const MoveEvent& m) override { ++moves, lastMoved = m.piece; }
    int throws = 0;
    int moves = 0;
    int lastMoved = 0;
};

class WindowTarget final : public Target {
public:
    explicit WindowTarget(std::uint64_t seed)
        : random_(seed, [this] { return clock_.now(); }), window_(clock_, &random_) {
        window_.hra().addListener(effects_);
        window_.show();
    }
    ~WindowTarget() override {
        window_.hra().removeListener(effects_);
        if (info_) delete info_.data();
    }

    void apply(const Action& a) override {
        // A screen reader's actions and the keys are judged by what they did.
        if (a.kind == Kind::Key || a.kind == Kind::Access) {
            inputWithoutTime(a);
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

    std::string broken() override {
        if (!misuse_.empty()) return misuse_;
        if (info_ && QApplication::activeModalWidget() != info_.data()) return "Info is open but not modal";
        if (std::string m = testing::brokenInvariant(window_.hra()); !m.empty()) return m;
        const Board& board = window_.hra().board();
        for (int k = 1; k <= kPieces; ++k) {
            const PieceImage& piece = board.piece(k);
            const ImageControl* w = window_.controls().imgFig[k];
            // Under the opaque intro or podium, or the open panel where it
            // lies over the piece, a piece is hidden.
            const bool underPanel = window_.hra().panel().visible() &&
                                    window_.controls().frmStartHry->geometry().intersects(w->geometry());
            const bool covered = board.introVisible() || board.podiumVisible(0) || underPanel;
            if (w->pos() != QPoint(piece.pos.x, piece.pos.y) || w->isEnabled() != piece.enabled ||
                w->isVisibleTo(window_.controls().boardWidget) != (piece.visible && !covered))
                return "piece " + std::to_string(k) + " is drawn otherwise than the game says";
        }
        if (window_.controls().imgKostka[0]->isEnabled() != board.dieEnabled()) return "the die widget disagrees";
        if (window_.controls().frmStartHry->isVisibleTo(&window_) != window_.hra().panel().visible()) return "the panel disagrees";
        for (int p = 1; p <= kPlayers; ++p)
            if (window_.controls().lblJmenoHrace[p]->text() != shown(board.labelCaption(p)))
                return "label " + std::to_string(p) + " does not show its name";
        return "";
    }

private:
    // A key or a screen reader's action, at any moment (behind the panel,
    // during Info, on the podium, while a computer plays): it throws only a
    // die live for a person, at most once, and moves only a piece offered to
    // a person, never with Info open.
    void inputWithoutTime(const Action& a) {
        const Hra& hra = window_.hra();
        const bool mayThrow = hra.personMayThrow() && !info_;
        std::array<bool, kPieces + 1> mayMove{};
        for (int k = 1; k <= kPieces; ++k) mayMove[k] = hra.personMayMove(k) && !info_;
        const bool panelOpen = hra.panel().visible();
        const Effects before = effects_;
        if (a.kind == Kind::Key) {
            const std::vector<testing::LayoutKey> keys = boardKeys();
            const testing::LayoutKey& k = keys[static_cast<std::size_t>(a.arg) % keys.size()];
            // Qt blocks keys to a window behind a modal one; they reach the board's focus otherwise.
            if (info_) return;
            QWidget* target = window_.focusWidget() ? window_.focusWidget() : &window_;
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.scanCode, 0, 0, QString::fromUtf16(k.text));
            QApplication::sendEvent(target, &press);
        } else {
            QWidget* control = accessibleControl(a.arg);
            QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(control);
            if (!ai || !ai->actionInterface()) return;
            const QStringList actions = ai->actionInterface()->actionNames();
            // Press on a push button is an animated click that ends on the wall clock.
            for (const QString& name : actions)
                if (name != QAccessibleActionInterface::pressAction() || !control->inherits("QPushButton"))
                    ai->actionInterface()->doAction(name);
        }
        const int throws = effects_.throws - before.throws;
        const int moves = effects_.moves - before.moves;
        if (throws > (mayThrow ? 1 : 0)) misuse_ = describe(a) + " threw a die not live for a person, or twice";
        if (moves > 1 || (moves == 1 && !mayMove[effects_.lastMoved]))
            misuse_ = describe(a) + " moved a piece not offered to a person";
        if (a.kind == Kind::Key && panelOpen && !info_ && (throws || moves) && hra.panel().visible())
            misuse_ = describe(a) + " acted on the board behind the open panel";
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
    QString caption = panel.optZacina[1]->text();
    caption.replace(QLatin1String("&&"), QLatin1String("&"));
    EXPECT_EQ(caption, shown(name));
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
