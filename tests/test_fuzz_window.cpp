// Random actions through the real window on the offscreen platform: clicks
// on the die, the pieces and the panel's controls, names typed into the name
// boxes, F2's New game and the Info window opened and closed, on the virtual
// clock. After every action the game's invariants hold and every widget shows
// what the game says. Also: odd names are taken and shown as typed.
#include <QApplication>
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
#include "virtual_clock.h"

namespace panoly::fuzz {
namespace {

QString shown(const std::string& name) { return QString::fromStdString(name); }

class WindowTarget final : public Target {
public:
    explicit WindowTarget(std::uint64_t seed)
        : random_(seed, [this] { return clock_.now(); }), window_(clock_, &random_) {
        window_.show();
    }
    ~WindowTarget() override {
        if (info_) delete info_.data();
    }

    void apply(const Action& a) override {
        SetupPanelWidget& panel = *window_.frmStartHry;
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
        case Kind::Die: QTest::mouseClick(window_.imgKostka[0], Qt::LeftButton); break;
        case Kind::Piece:
            if (a.arg >= 1 && a.arg <= kPieces) QTest::mouseClick(window_.imgFig[a.arg], Qt::LeftButton);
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
            window_.mnuNovaHra->trigger();
            break;
        }
    }

    std::string broken() override {
        if (info_ && QApplication::activeModalWidget() != info_.data()) return "Info is open but not modal";
        if (std::string m = testing::brokenInvariant(window_.hra()); !m.empty()) return m;
        const Board& board = window_.hra().board;
        for (int k = 1; k <= kPieces; ++k) {
            const PieceImage& piece = board.piece(k);
            const ImageControl* w = window_.imgFig[k];
            if (w->pos() != QPoint(piece.pos.x, piece.pos.y) || w->isEnabled() != piece.enabled ||
                w->isVisibleTo(window_.board) != piece.visible)
                return "piece " + std::to_string(k) + " is drawn otherwise than the game says";
        }
        if (window_.imgKostka[0]->isEnabled() != board.dieEnabled()) return "the die widget disagrees";
        if (window_.frmStartHry->isVisibleTo(&window_) != window_.hra().panel.visible()) return "the panel disagrees";
        for (int p = 1; p <= kPlayers; ++p)
            if (window_.lblJmenoHrace[p]->text() != shown(board.labelCaption(p)))
                return "label " + std::to_string(p) + " does not show its name";
        return "";
    }

private:
    // The panel control an action clicks; none for an index off its array.
    QWidget* panelControl(const Action& a) const {
        const SetupPanelWidget& panel = *window_.frmStartHry;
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
class OddName : public ::testing::TestWithParam<std::size_t> {};

TEST_P(OddName, IsTakenAndShownAsTyped) {
    const std::string& name = oddNames()[GetParam()];
    VirtualClock clock;
    MixedRandom random(3, [&clock] { return clock.now(); });
    FrmPanoly game(clock, &random);
    game.show();
    game.mnuNovaHra->trigger();
    SetupPanelWidget& panel = *game.frmStartHry;
    for (int p = 1; p <= 2; ++p) {
        panel.txtJmenoHrace[p]->selectAll();
        panel.txtJmenoHrace[p]->insert(shown(name));
    }
    EXPECT_EQ(game.hra().panel.name(1), shown(name).toStdString());
    EXPECT_EQ(game.lblJmenoHrace[1]->text(), shown(name));
    EXPECT_EQ(game.lblJmenoHrace[1]->textFormat(), Qt::PlainText);
    QString caption = panel.optZacina[1]->text();
    caption.replace(QLatin1String("&&"), QLatin1String("&"));
    EXPECT_EQ(caption, shown(name));
    QTest::mouseClick(panel.chkPCHrac[2], Qt::LeftButton);
    QTest::mouseClick(panel.cmdStart, Qt::LeftButton);
    ASSERT_FALSE(panel.isVisible());
    for (int i = 0; i < 200 && !game.hra().gameOver(); ++i) {
        clock.advance(500);
        QTest::mouseClick(game.imgKostka[0], Qt::LeftButton);
        for (int k = 1; k <= 4; ++k) QTest::mouseClick(game.imgFig[k], Qt::LeftButton);
        ASSERT_EQ(testing::brokenInvariant(game.hra()), "");
    }
    EXPECT_EQ(game.lblJmenoHrace[1]->text(), shown(name));
}

INSTANTIATE_TEST_SUITE_P(Names, OddName, ::testing::Range<std::size_t>(0, oddNames().size()));

}  // namespace
}  // namespace panoly::fuzz
