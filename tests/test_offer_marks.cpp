// The marks of the offered pieces, on grabs of the real window: each piece
// the person on turn may move carries a band inside its outline while the
// offer stands, gone the moment it ends, nothing else on the board changed;
// the keys' numbers on them once the keyboard has been used on the board. A
// mark lies on its own piece only and stands out from what it borders.
// ctest runs the same cases at a device pixel ratio of 1 and of 2.
#include <QApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QTest>
#include <QScreen>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <cmath>
#include <optional>

#include "frm_panoly.h"
#include "marked_piece.h"
#include "geometry.h"
#include "image_compare.h"
#include "picture_file.h"
#include "name_label.h"
#include "screen_change.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "window_fixture.h"

namespace panoly {
namespace {

class OfferMarks : public testing::WindowFixture<> {
protected:
    // Two players, the first starts; the second is the computer if asked.
    void start(bool computerSecond = false) {
        if (computerSecond)
            startByMouse(2, {2});
        else
            startByMouse(2);
    }
    void clickDie() { QTest::mouseClick(ui().imgKostka[0], Qt::LeftButton); }
    void clickPiece(int k) { QTest::mouseClick(ui().imgFig[k], Qt::LeftButton); }

    // The board as the screen shows it, in device pixels.
    QImage board() {
        QApplication::processEvents();
        return ui().boardWidget->grab().toImage();
    }
    QRect device(const QRect& logical) const {
        const qreal dpr = window.devicePixelRatioF();
        return QRectF(QPointF(logical.topLeft()) * dpr, QSizeF(logical.size()) * dpr).toAlignedRect();
    }
    // What changes on the board without any offer: the die's face and the
    // blinking name of the player on turn.
    std::vector<QRect> alwaysChanging() const {
        std::vector<QRect> out{device(ui().imgKostka[0]->geometry())};
        for (int p = 1; p <= kPlayers; ++p) out.push_back(device(ui().lblJmenoHrace[p]->geometry()));
        return out;
    }
    // Where the marks are: the offered pieces and their numbers.
    std::vector<QRect> markAreas() {
        std::vector<QRect> out;
        for (int k = 1; k <= kPieces; ++k)
            if (hra().personMayMove(k)) out.push_back(device(ui().imgFig[k]->geometry()));
        for (const OfferMark& m : ui().boardWidget->offerMarks())
            if (m.key != 0) out.push_back(device(ui().boardWidget->markArea(m)));
        return out;
    }
    // The offered pieces' keys: the number each mark shows.
    std::vector<int> keysShown() const {
        std::vector<int> keys;
        for (const OfferMark& m : ui().boardWidget->offerMarks()) keys.push_back(m.key);
        return keys;
    }
    static int differingIn(const QImage& a, const QImage& b, const QRect& area) {
        return differing(a.copy(area), b.copy(area));
    }

};

// What the screen holds: Qt repaints only where a change asked for it, so
// a mark whose place was not repainted stays in these pixels, though a
// fresh render of the board (a grab) would not show it. Offscreen, the
// screen's grab is the window's backing store.
class OfferMarksOnScreen : public OfferMarks, public ::testing::WithParamInterface<bool> {
protected:
    QImage onScreen() {
        QApplication::processEvents();
        const QImage whole = window.screen()->grabWindow(window.winId()).toImage();
        const QRect boardArea(ui().boardWidget->mapTo(&window, QPoint()), ui().boardWidget->size());
        return whole.copy(device(boardArea));
    }
    // By the keys (the marks carry numbers) or by the mouse (rings alone).
    bool byKeys() const { return GetParam(); }
    void throwDie() {
        if (byKeys())
            key(Qt::Key_Space, " ");
        else
            clickDie();
    }
    void move(int n) {
        if (byKeys())
            key(Qt::Key_1 + n - 1, QString::number(n));
        else
            clickPiece(n);
    }
};

TEST_P(OfferMarksOnScreen, AMarkThatGoesLeavesNoTrace) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "reads the offscreen backing store";
    // Under QT_SCALE_FACTOR the offscreen screen's grab takes a quarter of
    // the store and scales it up; the repaint areas are the same at every
    // ratio (they are the widget's logical rectangles).
    if (window.devicePixelRatioF() != 1.0) GTEST_SKIP() << "the offscreen grab is exact at ratio 1 only";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    start();
    const auto screenIsTheBoard = [this](const char* after) {
        const QImage screen = onScreen();
        EXPECT_EQ(differing(screen, board(), alwaysChanging()), 0) << "after " << after;
    };
    rollTo(6);
    throwDie();
    ASSERT_EQ(ui().boardWidget->offerMarks().size(), 4u);
    screenIsTheBoard("an offer of four");
    ui().mnuNovaHra->trigger();
    screenIsTheBoard("New game");
    key(Qt::Key_Escape, QString());
    screenIsTheBoard("Escape");
    move(1);
    ASSERT_EQ(hra().state().Pozice[1], 1);
    screenIsTheBoard("a move");
    rollTo(6);
    throwDie();
    ASSERT_EQ(ui().boardWidget->offerMarks().size(), 1u) << "the start is taken: the yard stays shut";
    screenIsTheBoard("an offer of one");
    move(1);
    rollTo(6);
    throwDie();
    ASSERT_EQ(ui().boardWidget->offerMarks().size(), 4u);
    move(3);
    screenIsTheBoard("a move out of the yard");
}

INSTANTIATE_TEST_SUITE_P(ByKeysOrMouse, OfferMarksOnScreen, ::testing::Bool(),
                         [](const auto& param) { return std::string(param.param ? "ByKeys" : "ByMouse"); });

TEST_F(OfferMarks, AnOfferRingsItsPiecesAndChangesNothingElse) {
    start();
    const QImage before = board();
    rollTo(6);
    clickDie();
    ASSERT_TRUE(hra().personMayMove(1));
    ASSERT_EQ(ui().boardWidget->offerMarks().size(), 4u) << "a 6 offers every piece in the yard";
    const QImage offered = board();

    std::vector<QRect> outside = alwaysChanging();
    for (const QRect& r : markAreas()) outside.push_back(r);
    EXPECT_EQ(differing(offered, before, outside), 0) << "only the marks are new";
    for (const QRect& r : markAreas())
        EXPECT_GT(differingIn(offered, before, r), r.width()) << "a mark shows on every offered piece";
    for (int k = 5; k <= 8; ++k) EXPECT_FALSE(hra().personMayMove(k));
}

TEST_F(OfferMarks, AMoveTakesTheRingsAway) {
    start();
    const QImage before = board();
    rollTo(6);
    clickDie();
    const QRect from = device(ui().imgFig[1]->geometry());
    clickPiece(1);
    ASSERT_EQ(hra().state().Pozice[1], 1);
    EXPECT_TRUE(ui().boardWidget->offerMarks().empty());
    std::vector<QRect> skip = alwaysChanging();
    skip.push_back(from);
    skip.push_back(device(ui().imgFig[1]->geometry()));
    EXPECT_EQ(differing(board(), before, skip), 0) << "no ring is left around the yard";
}

TEST_F(OfferMarks, NewGameTakesTheRingsAwayAndEscapeBringsThemBack) {
    start();
    const QImage before = board();
    rollTo(6);
    clickDie();
    const QImage offered = board();
    const std::vector<OfferMark> marks = ui().boardWidget->offerMarks();

    ui().mnuNovaHra->trigger();
    EXPECT_TRUE(ui().boardWidget->offerMarks().empty());
    std::vector<QRect> skip = alwaysChanging();
    skip.push_back(device(panel().geometry()));
    EXPECT_EQ(differing(board(), before, skip), 0) << "the board as before the offer, the panel aside";

    key(Qt::Key_Escape, QString());
    ASSERT_FALSE(panel().isVisible());
    EXPECT_EQ(ui().boardWidget->offerMarks(), marks);
    EXPECT_EQ(differing(board(), offered, alwaysChanging()), 0) << "the same offer, drawn the same";
}

TEST_F(OfferMarks, StartAndTheEndOfTheGameLeaveNoRing) {
    start();
    const QImage before = board();
    rollTo(6);
    clickDie();
    ui().mnuNovaHra->trigger();
    click(panel().cmdStart);
    EXPECT_TRUE(ui().boardWidget->offerMarks().empty());
    EXPECT_EQ(differing(board(), before, alwaysChanging()), 0) << "a new game's board, with no ring";

    // The last piece into the home ends a one-player game on the podium.
    ui().mnuNovaHra->trigger();
    click(panel().optPocetHracu[1]);
    click(panel().cmdStart);
    for (int k = 1; k <= 3; ++k) place(k, kHomeOffset + 5 - k);
    place(4, kRingSquares);
    rollTo(1);
    clickDie();
    ASSERT_TRUE(hra().personMayMove(4));
    ASSERT_EQ(ui().boardWidget->offerMarks().size(), 1u);
    clickPiece(4);
    ASSERT_TRUE(hra().gameOver());
    EXPECT_TRUE(ui().boardWidget->offerMarks().empty());
}

TEST_F(OfferMarks, TheComputersPiecesAreNeverMarked) {
    playWithTheGamesOwnDie(3);
    start(/*computerSecond=*/true);
    int personOffers = 0;
    int computerOffers = 0;
    for (int step = 0; step < 20'000 && !hra().gameOver(); ++step) {
        clock.advance(kDieTickMs);
        if (hra().personMayThrow()) clickDie();
        bool computerOffered = false;
        for (int k = 5; k <= 8; ++k) computerOffered = computerOffered || hra().board().piece(k).enabled;
        if (computerOffered) {
            ++computerOffers;
            EXPECT_TRUE(ui().boardWidget->offerMarks().empty()) << "step " << step;
        }
        for (int k = 1; k <= 4; ++k)
            if (hra().personMayMove(k)) {
                ++personOffers;
                EXPECT_FALSE(ui().boardWidget->offerMarks().empty()) << "step " << step;
                clickPiece(k);
                break;
            }
    }
    EXPECT_TRUE(hra().gameOver());
    EXPECT_GT(personOffers, 10);
    EXPECT_GT(computerOffers, 10);
}

TEST_F(OfferMarks, TheMouseAloneNeverBringsTheKeysNumbers) {
    start();
    rollTo(6);
    clickDie();
    EXPECT_EQ(keysShown(), (std::vector<int>{0, 0, 0, 0}));
    const QImage ringed = board();

    // S, a key of the board that changes nothing in the game, brings them.
    key(Qt::Key_S, QStringLiteral("s"));
    EXPECT_EQ(keysShown(), (std::vector<int>{1, 2, 3, 4}));
    const QImage numbered = board();
    std::vector<QRect> discs = alwaysChanging();
    for (const OfferMark& m : ui().boardWidget->offerMarks()) {
        const QRect disc = device(ui().boardWidget->markArea(m));
        EXPECT_GT(differingIn(numbered, ringed, disc), disc.width()) << "the number on piece " << m.key;
        discs.push_back(disc);
    }
    EXPECT_EQ(differing(numbered, ringed, discs), 0) << "the numbers are all that is new";
}

TEST_F(OfferMarks, AfterAKeyEachOfferedPieceShowsTheNumberThatMovesIt) {
    start();
    const QImage before = board();
    rollTo(6);
    key(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(hra().personMayMove(1));
    EXPECT_EQ(keysShown(), (std::vector<int>{1, 2, 3, 4}));
    const QImage numbered = board();
    std::vector<QImage> discs;
    for (const OfferMark& m : ui().boardWidget->offerMarks()) {
        const QRect disc = device(ui().boardWidget->markArea(m));
        EXPECT_GT(differingIn(numbered, before, disc), disc.width()) << "a number on piece " << m.key;
        discs.push_back(numbered.copy(disc));
    }
    EXPECT_NE(discs[0], discs[1]) << "each piece its own number";

    // The number a mark shows is the key that moves the piece it marks.
    const OfferMark third = ui().boardWidget->offerMarks()[2];
    key(Qt::Key_0 + third.key, QString::number(third.key));
    int moved = 0;
    for (int k = 1; k <= 4; ++k)
        if (hra().state().Pozice[k] != 0) moved = k;
    ASSERT_NE(moved, 0);
    EXPECT_EQ(QPoint(kZaklad[moved].x, kZaklad[moved].y), third.piece);

    // Once used, the keyboard's numbers stay, also for a throw by the mouse.
    rollTo(6);
    clickDie();
    for (int key : keysShown()) EXPECT_NE(key, 0);
}

// On a board shown smaller, down to the smallest the fit chooses, each
// offered piece of the full yard carries its key's number on itself, where
// the piece shows on the screen, and the marked picture fills the piece.
TEST_F(OfferMarks, TheNumbersStayOnTheirPiecesAtEveryBoardFactor) {
    start();
    rollTo(6);
    key(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(hra().personMayMove(1));
    testing::atBoardFactors(window, *ui().boardWidget, {0.75, 0.478, 0.3, BoardScale::kSmallest}, [&](double) {
        SCOPED_TRACE(::testing::Message() << "factor " << window.boardScale().factor());
        ASSERT_LT(window.boardScale().factor(), 1.0);
        ASSERT_EQ(keysShown(), (std::vector<int>{1, 2, 3, 4}));
        for (const OfferMark& m : ui().boardWidget->offerMarks()) {
            int k = 0;
            for (int j = 1; j <= 4; ++j)
                if (QPoint(hra().board().piece(j).pos.x, hra().board().piece(j).pos.y) == m.piece) k = j;
            ASSERT_NE(k, 0);
            const QRect piece = ui().imgFig[k]->geometry();
            EXPECT_TRUE(piece.contains(ui().boardWidget->markArea(m))) << "the number of piece " << k << " on it";
            const QSizeF picture = ui().imgFig[k]->picture().deviceIndependentSize();
            EXPECT_LE(std::abs(picture.width() - piece.width()), 1.0) << "piece " << k << "'s marked picture";
        }
    });
}

// Where a board pixel is smaller than a device pixel, the mark leaves the
// head (with the player's shape) as it is and bands the rest of the piece;
// on a larger one it bands the head too.
TEST(MarkedPiece, OnASmallBoardTheHeadKeepsItsShape) {
    for (int player = 1; player <= kPlayers; ++player) {
        const QImage piece = QImage(QStringLiteral(":/pictures/piece%1@2x.png").arg(player))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(piece.isNull());
        for (const double factor : {0.3, 0.45}) {
            // The picture at the board's size on a screen of ratio 1: its
            // device pixels are the board's pixels times the factor.
            const QImage small = piece.scaled(piece.size() * (factor / 2.0), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage marked = markedPiece(small, factor);
            const int head = static_cast<int>(std::floor(kPieceHeadBottom * factor));
            EXPECT_EQ(marked.copy(0, 0, small.width(), head), small.copy(0, 0, small.width(), head))
                << "player " << player << " at " << factor << ": the head as it is";
            EXPECT_NE(marked.copy(0, head, small.width(), small.height() - head),
                      small.copy(0, head, small.width(), small.height() - head))
                << "player " << player << " at " << factor << ": the body banded";
        }
        const QImage large = markedPiece(piece, 2.0);
        const int head = static_cast<int>(kPieceHeadBottom * 2.0);
        EXPECT_NE(large.copy(0, 0, piece.width(), head), piece.copy(0, 0, piece.width(), head))
            << "player " << player << ": on a large board the head is banded too";
    }
}

// Every way into and out of an offer: after each, a piece carries its mark
// exactly while a person may move it and it shows.
struct OfferDoor {
    const char* name;
    bool computerSecond;
    void (*go)(class OfferDoors&);
    int onTurn;   // the player on turn after it
    int offered;  // pieces offered to whoever is on turn, person or computer
};

class OfferDoors : public OfferMarks, public ::testing::WithParamInterface<OfferDoor> {
public:
    void throwBy(bool keys) {
        if (keys)
            key(Qt::Key_Space, QStringLiteral(" "));
        else
            clickDie();
    }
    void roll(int face) { rollTo(face); }
    // Player 1, all in the yard, throws 1s until the turn passes after the
    // pause (such a player has more than one throw).
    void passTheTurn() {
        for (int attempt = 0; attempt < 3 && hra().state().NaTahu == 1; ++attempt) {
            rollTo(1);
            clickDie();
            clock.advance(kPauseMs + kDieTickMs);
        }
    }
    void wait(int ms) { clock.advance(ms); }
    void clickPieceOf(int k) { clickPiece(k); }
    void pressKey(int k, const QString& text) { key(k, text); }
    void newGame() { ui().mnuNovaHra->trigger(); }
    void pressStart() { click(panel().cmdStart); }

protected:
    // A piece's picture as it shows with no mark.
    QImage plain(int player) const {
        return assets::loadPicture(QStringLiteral(":/pictures/piece%1.gif").arg(player)).toImage();
    }
};

TEST_P(OfferDoors, APieceIsMarkedExactlyWhileAPersonMayMoveIt) {
    const OfferDoor& door = GetParam();
    start(door.computerSecond);
    door.go(*this);
    QApplication::processEvents();
    ASSERT_EQ(hra().state().NaTahu, door.onTurn);
    int offered = 0;
    for (int k = 1; k <= kPieces; ++k) offered += hra().board().piece(k).enabled;
    ASSERT_EQ(offered, door.offered) << "the door leads where it should";
    for (int k = 1; k <= kPieces; ++k) {
        const bool mayMove = hra().personMayMove(k) && ui().imgFig[k]->isVisible();
        const bool marked = ui().imgFig[k]->picture().toImage() != plain(ownerOf(k));
        EXPECT_EQ(marked, mayMove) << "piece " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Doors, OfferDoors,
    ::testing::Values(
        OfferDoor{"aThrowByTheMouse", false, [](OfferDoors& fixture) { fixture.roll(6); fixture.throwBy(false); }, 1, 4},
        OfferDoor{"aThrowByAKey", false, [](OfferDoors& fixture) { fixture.roll(6); fixture.throwBy(true); }, 1, 4},
        OfferDoor{"aSixThrowsAgain", false,
                  [](OfferDoors& fixture) {
                      fixture.roll(6);
                      fixture.throwBy(false);
                      fixture.clickPieceOf(1);
                      fixture.roll(6);
                      fixture.throwBy(false);
                  }, 1, 1},
        OfferDoor{"theNextPlayersTurn", false,
                  [](OfferDoors& fixture) {
                      fixture.passTheTurn();
                      fixture.roll(6);
                      fixture.throwBy(false);
                  }, 2, 4},
        OfferDoor{"escapeGivesTheOfferBack", false,
                  [](OfferDoors& fixture) {
                      fixture.roll(6);
                      fixture.throwBy(false);
                      fixture.newGame();
                      fixture.pressKey(Qt::Key_Escape, QString());
                  }, 1, 4},
        OfferDoor{"newGameHoldsIt", false,
                  [](OfferDoors& fixture) {
                      fixture.roll(6);
                      fixture.throwBy(false);
                      fixture.newGame();
                  }, 1, 0},
        OfferDoor{"startEndsIt", false,
                  [](OfferDoors& fixture) {
                      fixture.roll(6);
                      fixture.throwBy(false);
                      fixture.newGame();
                      fixture.pressStart();
                  }, 1, 0},
        OfferDoor{"aMoveByTheMouse", false,
                  [](OfferDoors& fixture) {
                      fixture.roll(6);
                      fixture.throwBy(false);
                      fixture.clickPieceOf(2);
                  }, 1, 0},
        OfferDoor{"aMoveByAKey", false,
                  [](OfferDoors& fixture) {
                      fixture.roll(6);
                      fixture.throwBy(true);
                      fixture.pressKey(Qt::Key_3, QStringLiteral("3"));
                  }, 1, 0},
        OfferDoor{"theComputersOffer", true,
                  [](OfferDoors& fixture) {
                      fixture.passTheTurn();
                      // The computer throws a second after its turn comes,
                      // and its pieces are offered to it.
                      fixture.roll(6);
                      fixture.wait(kComputerDelayMs);
                  }, 2, 4}),
    [](const auto& param) { return std::string(param.param.name); });

// Where the offered pieces stand when their marks are measured.
struct MarkPlace {
    const char* name;
    int player;                    // on turn, one of four people
    std::array<int, 4> positions;  // of the player's pieces: 0 the yard, 1-40 the ring, 41-44 the home
    int face;                      // the throw that offers them
    bool numbers;                  // a key of the board used first
};

class MarksStandApart : public OfferMarks, public ::testing::WithParamInterface<MarkPlace> {};

// Each changed pixel of the board belongs to the mark of one offered piece
// only: the band on that piece's own picture where it shows, topmost, or
// its number, which lies on no other piece. And every pixel that borders a
// mark, outside or inside, finds within two of the board's pixels a colour
// of the mark at 3:1 or more against it (the non-text contrast the
// accessibility guidelines ask of controls): the mark stands out from
// whatever it lies on.
TEST_P(MarksStandApart, NeverOnAnotherPieceOrMarkAndOutstandingAgainstTheirSurroundings) {
    const MarkPlace& c = GetParam();
    startByMouse(4, {}, c.player);
    for (int i = 0; i < 4; ++i)
        if (c.positions[i] != 0) place(firstPiece(c.player) + i, c.positions[i]);
    if (c.numbers) key(Qt::Key_S, QStringLiteral("s"));
    const QImage before = board();
    rollTo(c.face);
    clickDie();
    std::vector<int> offered;
    for (int k = 1; k <= kPieces; ++k)
        if (hra().personMayMove(k)) offered.push_back(k);
    ASSERT_EQ(offered.size(), 4u) << "every piece offered";
    const QImage after = board();
    const double dpr = window.devicePixelRatioF();

    // Which piece's picture shows at a device pixel: the topmost one not
    // transparent there (a later piece lies over an earlier one), or 0.
    const auto opaqueAt = [&](int k, QPoint p) {
        const QRect at = device(ui().imgFig[k]->geometry());
        if (!at.contains(p)) return false;
        const QImage picture = ui().imgFig[k]->picture().toImage();
        const QPoint in = p - at.topLeft();
        return picture.rect().contains(in) && qAlpha(picture.pixel(in)) > 0;
    };
    const auto topPieceAt = [&](QPoint p) {
        for (int k = kPieces; k >= 1; --k)
            if (ui().imgFig[k]->isVisible() && opaqueAt(k, p)) return k;
        return 0;
    };
    std::vector<QRect> discs(kPieces + 1);
    for (const OfferMark& m : ui().boardWidget->offerMarks())
        for (int k : offered)
            if (QPoint(hra().board().piece(k).pos.x, hra().board().piece(k).pos.y) == m.piece && m.key != 0)
                discs[k] = device(ui().boardWidget->markArea(m));

    const std::vector<QRect> skip = alwaysChanging();
    const auto skipped = [&](QPoint p) {
        return std::any_of(skip.begin(), skip.end(), [p](const QRect& r) { return r.contains(p); });
    };
    QImage changed(after.size(), QImage::Format_Grayscale8);
    changed.fill(0);
    int strays = 0, markPixels = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QPoint p(x, y);
            if (skipped(p) || after.pixel(p) == before.pixel(p)) continue;
            changed.setPixel(p, 255);
            ++markPixels;
            const int top = topPieceAt(p);
            int owners = 0;
            for (int k : offered) {
                const bool onDisc = discs[k].contains(p);
                // A number lies on its own piece, or on the bare board.
                if (onDisc && (top == 0 || top == k)) ++owners;
                else if (!onDisc && top == k) ++owners;
            }
            for (int k : offered)
                for (int other : offered)
                    if (k < other && discs[k].contains(p) && discs[other].contains(p)) ++owners;
            if (owners != 1) ++strays;
        }
    EXPECT_GT(markPixels, 0);
    EXPECT_EQ(strays, 0) << "pixels of a mark on another piece or mark, of " << markPixels;

    const int reach = static_cast<int>(std::lround(2 * dpr));
    std::vector<double> best;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QPoint p(x, y);
            if (changed.pixel(p) != qRgb(0, 0, 0) || skipped(p)) continue;
            bool borders = false;
            for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                if (changed.rect().contains(p + d) && changed.pixel(p + d) != qRgb(0, 0, 0)) borders = true;
            if (!borders) continue;
            double contrast = 1.0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const QPoint q = p + QPoint(dx, dy);
                    if (changed.rect().contains(q) && changed.pixel(q) != qRgb(0, 0, 0))
                        contrast = std::max(contrast, NameLabel::contrast(after.pixelColor(q), after.pixelColor(p)));
                }
            best.push_back(contrast);
        }
    ASSERT_FALSE(best.empty());
    const auto atLeast3 = std::count_if(best.begin(), best.end(), [](double v) { return v >= 3.0; });
    const double share = static_cast<double>(atLeast3) / static_cast<double>(best.size());
    std::sort(best.begin(), best.end());
    std::printf("%s: %zu bordering pixels, %.4f at 3:1 or more, lowest %.2f, median %.2f\n", c.name, best.size(),
                share, best.front(), best[best.size() / 2]);
    EXPECT_EQ(atLeast3, static_cast<long>(best.size())) << "lowest " << best.front();
}

INSTANTIATE_TEST_SUITE_P(
    Places, MarksStandApart,
    ::testing::Values(MarkPlace{"theYard", 1, {0, 0, 0, 0}, 6, false},
                      MarkPlace{"theYardWithNumbers", 1, {0, 0, 0, 0}, 6, true},
                      MarkPlace{"theRing", 1, {1, 5, 16, 27}, 1, false},
                      MarkPlace{"theRingWithNumbers", 1, {1, 5, 16, 27}, 1, true},
                      MarkPlace{"theHome", 1, {41, 43, 10, 38}, 1, false},
                      MarkPlace{"theHomeWithNumbers", 1, {41, 43, 10, 38}, 1, true},
                      MarkPlace{"greensYard", 2, {0, 0, 0, 0}, 6, true},
                      MarkPlace{"redsRingAndHome", 3, {21, 25, 42, 33}, 1, true},
                      MarkPlace{"bluesRingAndHome", 4, {31, 8, 41, 18}, 1, true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace panoly
