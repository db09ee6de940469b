// Playing without the mouse and knowing what can be clicked: the pointer over
// the die and the pieces, Space/Enter and 1-4 on the board, and the accessible
// names that follow the game. Through the real widgets on the virtual clock.
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

#include "event_counter.h"
#include "frm_panoly.h"
#include "picture_widget.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "window_fixture.h"

namespace panoly {
namespace {

QString accessibleName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
QString accessibleDescription(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

class Access : public testing::WindowFixture<> {
protected:
    // Two players, player 1 starts; `computer` makes player 1 the computer.
    void start(bool computer) {
        if (computer)
            startByMouse(2, {1});
        else
            startByMouse(2);
    }
    // Rests the mouse on a visible point of `w` and tells `w`, as Qt does
    // when the mouse crosses into it. Qt then remembers where the pointer
    // comes from: `w`, or its nearest enabled parent if `w` is disabled.
    void hover(QWidget* w) {
        for (int y = 2; y < w->height(); y += 4)
            for (int x = 2; x < w->width(); x += 4)
                if (w == ui().boardWidget || ui().boardWidget->childAt(w->mapTo(ui().boardWidget, QPoint(x, y))) == w) {
                    const QPoint global = w->mapToGlobal(QPoint(x, y));
                    QCursor::setPos(global);
                    // Wayland lets no client place the pointer: Qt learns
                    // where it is from the window's pointer events instead.
                    if (QCursor::pos() != global)
                        QTest::mouseMove(window.windowHandle(), w->mapTo(&window, QPoint(x, y)));
                    entered_ = w;
                    while (!entered_->isEnabled()) entered_ = entered_->parentWidget();
                    QEnterEvent enter(QPointF(x, y), QPointF(w->mapTo(&window, QPoint(x, y))), QPointF(global));
                    QApplication::sendEvent(w, &enter);
                    return;
                }
        ADD_FAILURE() << "no visible point on the control";
    }
    // The pointer Qt shows with the mouse at rest since the last hover(): the
    // first cursor set up the parent chain from the widget it remembered,
    // none while that widget is disabled.
    Qt::CursorShape shown() const {
        const QWidget* c = entered_;
        while (!c->testAttribute(Qt::WA_SetCursor) && !c->isWindow()) c = c->parentWidget();
        return c->isEnabled() ? c->cursor().shape() : Qt::ArrowCursor;
    }
    Qt::CursorShape pointer(QWidget* w) {
        hover(w);
        return shown();
    }
    QWidget* entered_ = nullptr;
};

// --- The die -----------------------------------------------------------------

struct DieCase {
    const char* name;
    bool computer;
    int key;
    Qt::KeyboardModifiers mods;
    bool autoRepeat;
    bool throws;
};

class DieKeys : public Access, public ::testing::WithParamInterface<DieCase> {};

TEST_P(DieKeys, ThrowOnlyAPersonsLiveDie) {
    const DieCase& c = GetParam();
    start(c.computer);
    rollTo(6);
    EXPECT_EQ(pointer(ui().imgKostka[0]), c.computer ? Qt::ArrowCursor : Qt::PointingHandCursor);
    key(c.key, {}, c.mods, 0, c.autoRepeat);
    EXPECT_EQ(events.throws, c.throws ? 1 : 0);
    if (c.throws) {
        EXPECT_EQ(hra().state().Hod, 6) << "the key throws the face the die shows, as a click does";
        EXPECT_EQ(pointer(ui().imgKostka[0]), Qt::ArrowCursor) << "a thrown die is no longer live";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Board, DieKeys,
    ::testing::Values(DieCase{"SpaceForAPerson", false, Qt::Key_Space, {}, false, true},
                      DieCase{"ReturnForAPerson", false, Qt::Key_Return, {}, false, true},
                      DieCase{"KeypadEnterForAPerson", false, Qt::Key_Enter, Qt::KeypadModifier, false, true},
                      DieCase{"SpaceForTheComputer", true, Qt::Key_Space, {}, false, false},
                      DieCase{"ReturnForTheComputer", true, Qt::Key_Return, {}, false, false},
                      DieCase{"AHeldSpaceRepeating", false, Qt::Key_Space, {}, true, false},
                      DieCase{"AnotherKey", false, Qt::Key_A, {}, false, false},
                      DieCase{"APieceKeyBeforeTheThrow", false, Qt::Key_1, {}, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

// The pointer follows the die under a still mouse both ways: it became
// live after the mouse came to rest on it, and stops being live on a throw.
TEST_F(Access, ThePointerChangesUnderAStillMouse) {
    start(false);
    rollTo(2);
    key(Qt::Key_Space);  // nothing to move: the die comes back after a pause
    ASSERT_FALSE(hra().personMayThrow());
    QWidget* die = ui().imgKostka[0];
    hover(die);
    EXPECT_EQ(shown(), Qt::ArrowCursor);
    clock.advance(kPauseMs);
    ASSERT_TRUE(hra().personMayThrow());
    EXPECT_EQ(shown(), Qt::PointingHandCursor) << "came alive under the mouse";
    key(Qt::Key_Space);
    EXPECT_EQ(shown(), Qt::ArrowCursor) << "thrown under the mouse";
    hover(ui().imgFig[1]);
    EXPECT_EQ(shown(), Qt::ArrowCursor);
    hover(ui().boardWidget);
    EXPECT_EQ(shown(), Qt::ArrowCursor) << "the bare board";
}

TEST_F(Access, ASecondPressDoesNotThrowTheSameDieAgain) {
    start(false);
    rollTo(6);
    key(Qt::Key_Space);
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    EXPECT_EQ(events.throws, 1);
}

TEST_F(Access, TheDieBehindTheOpenPanelTakesNoKey) {
    start(false);
    rollTo(2);
    key(Qt::Key_Space);  // a 2 with every piece at home: the die comes back in a second
    ASSERT_EQ(events.throws, 1);
    ui().mnuNovaHra->trigger();
    clock.advance(kPauseMs);
    ASSERT_TRUE(hra().board().dieEnabled()) << "the die came alive behind the panel";
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    EXPECT_EQ(events.throws, 1);
}

// While the panel is open its keys are the panel's: the die live behind it
// and the pieces a throw by the mouse offers there promise the mouse only,
// and the offer marks carry no key's number. Escape gives the board its keys
// and the promises back.
TEST_F(Access, BehindTheOpenPanelTheBoardPromisesTheMouseOnly) {
    start(false);
    rollTo(2);
    key(Qt::Key_Space);  // the keyboard is in use: marks carry numbers
    ui().mnuNovaHra->trigger();
    clock.advance(kPauseMs);
    ASSERT_TRUE(hra().personMayThrow()) << "the die came alive behind the panel";
    EXPECT_EQ(ui().imgKostka[0]->accessibleDescription(), QStringLiteral("Lze hodit: klepnutím."));
    rollTo(6);
    QTest::mouseClick(ui().imgKostka[0], Qt::LeftButton);
    ASSERT_TRUE(hra().personMayMove(1));
    EXPECT_TRUE(ui().imgFig[1]->accessibleDescription().endsWith(QStringLiteral("Lze táhnout: klepnutím.")))
        << ui().imgFig[1]->accessibleDescription().toStdString();
    for (const OfferMark& mark : ui().boardWidget->offerMarks()) EXPECT_EQ(mark.key, 0);
    key(Qt::Key_Escape, QString());
    ASSERT_FALSE(panel().isVisible());
    EXPECT_TRUE(ui().imgFig[1]->accessibleDescription().contains(QStringLiteral("klávesou 1")));
    bool numbered = false;
    for (const OfferMark& mark : ui().boardWidget->offerMarks()) numbered = numbered || mark.key != 0;
    EXPECT_TRUE(numbered);
    key(Qt::Key_1);
    EXPECT_EQ(events.moves, 1) << "the key the description promises moves the piece";
}

// --- The pieces --------------------------------------------------------------

struct PieceCase {
    const char* name;
    std::vector<int> throwsBefore;  // person's throws, with piece 1 moved after each 6
    int key;
    int moves;                      // the piece the key moves; 0 for none
};

class PieceKeys : public Access, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(PieceKeys, MoveOnlyAnOfferedPieceOfThePersonOnTurn) {
    const PieceCase& c = GetParam();
    start(false);
    for (std::size_t i = 0; i < c.throwsBefore.size(); ++i) {
        rollTo(c.throwsBefore[i]);
        key(Qt::Key_Space);
        if (c.throwsBefore[i] == 6 && i + 1 < c.throwsBefore.size()) key(Qt::Key_1);
    }
    std::array<int, 5> offered{};
    for (int k = 1; k <= 4; ++k) {
        offered[k] = hra().board().piece(k).enabled;
        EXPECT_EQ(pointer(ui().imgFig[k]), offered[k] ? Qt::PointingHandCursor : Qt::ArrowCursor) << "piece " << k;
    }
    const auto before = hra().state().Pozice;
    const int movesBefore = events.moves;
    key(c.key);
    if (c.moves) {
        ASSERT_TRUE(offered[c.moves]);
        EXPECT_EQ(events.moves, movesBefore + 1);
        EXPECT_EQ(events.lastMoved, c.moves);
        EXPECT_NE(hra().state().Pozice[c.moves], before[c.moves]);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(pointer(ui().imgFig[k]), Qt::ArrowCursor) << "after the move";
    } else {
        EXPECT_EQ(events.moves, movesBefore);
        EXPECT_EQ(hra().state().Pozice, before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Board, PieceKeys,
    ::testing::Values(PieceCase{"SixOffersTheFirst", {6}, Qt::Key_1, 1},
                      PieceCase{"SixOffersTheFourth", {6}, Qt::Key_4, 4},
                      PieceCase{"ThreeOffersOnlyThePieceOut_1", {6, 3}, Qt::Key_1, 1},
                      PieceCase{"ThreeOffersOnlyThePieceOut_2", {6, 3}, Qt::Key_2, 0},
                      PieceCase{"ThreeOffersOnlyThePieceOut_4", {6, 3}, Qt::Key_4, 0},
                      PieceCase{"NoSuchPiece", {6}, Qt::Key_5, 0},
                      PieceCase{"Zero", {6}, Qt::Key_0, 0},
                      PieceCase{"NothingThrownYet", {}, Qt::Key_1, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Access, TheComputersOfferedPiecesTakeNoKeyAndShowNoHand) {
    start(true);
    random.r = rFor(6, 1, 5);
    clock.advance(kComputerDelayMs);  // the computer throws a 6
    ASSERT_EQ(events.throws, 1);
    ASSERT_TRUE(hra().board().piece(1).enabled);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(pointer(ui().imgFig[k]), Qt::ArrowCursor);
    for (int k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) key(k);
    EXPECT_EQ(events.moves, 0);
}

// Keys at random moments of a whole game, with New game and START in
// between: a key never throws a die that is not live for a person, never
// moves a piece that is not offered, and one press acts at most once.
TEST_F(Access, KeysAtAnyMomentNeverActOutOfTurn) {
    std::mt19937 pick(7);
    playWithTheGamesOwnDie(11);
    ui().mnuNovaHra->trigger();
    click(panel().optPocetHracu[2]);
    click(panel().chkPCHrac[2]);
    click(panel().cmdStart);

    const std::array<int, 9> keys{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_1, Qt::Key_2,
                                  Qt::Key_3,     Qt::Key_4,      Qt::Key_5,     Qt::Key_A};
    int podiumFrom = -1;
    int keyThrows = 0;
    int keyMoves = 0;
    for (int i = 0; i < 6000 && (podiumFrom < 0 || i < podiumFrom + 200); ++i) {
        clock.advance(std::uniform_int_distribution<int>(0, 700)(pick));
        if (podiumFrom < 0 && ui().picStupne[0]->isVisible()) podiumFrom = i;
        if (i == 300 || i == 900) ui().mnuNovaHra->trigger();  // keys behind the panel
        // Enter in the panel may have started the game already.
        if ((i == 320 || i == 920) && panel().isVisible()) click(panel().cmdStart);

        const int k = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(pick)];
        const bool dieLive = hra().personMayThrow();
        const int p = hra().state().NaTahu;
        const int piece = (p >= 1 && k >= Qt::Key_1 && k <= Qt::Key_4) ? firstPiece(p) + (k - Qt::Key_1) : 0;
        const bool pieceLive = piece && hra().personMayMove(piece);
        const bool panelOpen = panel().isVisible();
        const bool person = p >= 1 && hra().state().Hraci[p][1] == 0;
        const int throws = events.throws;
        const int moves = events.moves;

        key(k);

        const bool throwKey = k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
        EXPECT_EQ(events.throws - throws, throwKey && dieLive && !panelOpen ? 1 : 0) << "press " << i;
        EXPECT_EQ(events.moves - moves, pieceLive && !panelOpen ? 1 : 0) << "press " << i;
        if (events.throws != throws || events.moves != moves) {
            EXPECT_TRUE(person) << "press " << i;
        }
        if (events.moves != moves) {
            EXPECT_EQ(events.lastMoved, piece);
        }
        keyThrows += events.throws - throws;
        keyMoves += events.moves - moves;
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GE(podiumFrom, 0) << "the keys also met the podium";
    EXPECT_GT(keyThrows, 50);
    EXPECT_GT(keyMoves, 20);
}

// --- Accessible names --------------------------------------------------------

// A screen reader sees the die and the pieces as buttons and presses them
// like a click: only while live.
TEST_F(Access, AScreenReaderPressesTheDieAndAnOfferedPiece) {
    const auto press = [](QWidget* w) {
        QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(w);
        EXPECT_EQ(ai->role(), QAccessible::Button);
        ai->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    start(false);
    press(ui().imgFig[1]);
    EXPECT_EQ(events.moves, 0) << "a piece not offered";
    rollTo(6);
    press(ui().imgKostka[0]);
    press(ui().imgKostka[0]);
    EXPECT_EQ(events.throws, 1);
    press(ui().imgFig[5]);
    EXPECT_EQ(events.moves, 0) << "a piece of the other player";
    press(ui().imgFig[2]);
    EXPECT_EQ(events.moves, 1);
    EXPECT_EQ(events.lastMoved, 2);
}

// The die says whether it can be thrown and, once thrown, its face; a new
// face ten times a second is no news to assistive technology.
TEST_F(Access, TheDieSaysWhetherItCanBeThrownAndWhatItThrew) {
    EXPECT_EQ(accessibleName(ui().imgKostka[0]), "Kostka");
    start(false);
    rollTo(4);
    EXPECT_EQ(accessibleDescription(ui().imgKostka[0]), "Lze hodit: klepnutím, mezerníkem nebo klávesou Enter.");
    static int dieChanges = 0;
    static QObject* die = nullptr;
    die = ui().imgKostka[0];
    dieChanges = 0;
    QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
        if (e->object() == die && (e->type() == QAccessible::DescriptionChanged || e->type() == QAccessible::NameChanged))
            ++dieChanges;
    });
    for (int face : {5, 1, 3, 5}) rollTo(face);
    QAccessible::installUpdateHandler(nullptr);
    EXPECT_EQ(dieChanges, 0) << "the rolling die's texts are written again";
    key(Qt::Key_Space);
    EXPECT_EQ(accessibleDescription(ui().imgKostka[0]), "Ukazuje 5. Teď nelze hodit.");
}

TEST_F(Access, APieceSaysWhoseItIsAndWhereItStands) {
    ui().mnuNovaHra->trigger();
    typeName(1, QStringLiteral("Žofie"));
    click(panel().optPocetHracu[2]);
    click(panel().optZacina[1]);
    click(panel().cmdStart);

    struct Expect {
        int piece;
        const char* name;
        const char* where;
    };
    const auto check = [this](std::initializer_list<Expect> table) {
        for (const Expect& e : table) {
            EXPECT_EQ(accessibleName(ui().imgFig[e.piece]), QString::fromUtf8(e.name));
            EXPECT_EQ(accessibleDescription(ui().imgFig[e.piece]), QString::fromUtf8(e.where));
        }
    };
    check({{1, "Žofie, figurka 1", "V základně."}, {6, "hráč 2, figurka 2", "V základně."}});
    rollTo(6);
    key(Qt::Key_Space);
    check({{1, "Žofie, figurka 1",
            "V základně. Může táhnout ze základny na start. Lze táhnout: klepnutím nebo klávesou 1 "
            "(na české klávesnici +) nebo 1 na numerické klávesnici."},
           {4, "Žofie, figurka 4",
            "V základně. Může táhnout ze základny na start. Lze táhnout: klepnutím nebo klávesou 4 "
            "(na české klávesnici č) nebo 4 na numerické klávesnici."}});
    key(Qt::Key_1);
    check({{1, "Žofie, figurka 1", "Na poli 1."}, {2, "Žofie, figurka 2", "V základně."}});

    // A piece in its home.
    place(1, kHomeOffset + 2);
    check({{1, "Žofie, figurka 1", "V domečku, na 2. poli."}});
}

// The steps name their players; the podium's description names every
// place, the fourth of four players included.
TEST_F(Access, ThePodiumSaysWhoStandsOnWhichStep) {
    struct Case {
        int players;
        std::array<int, 4> recorded;  // places players 1..4 hold when the game ends
        const char* description;
        int first;                    // the player on step 1
    };
    const Case cases[] = {
        {2, {0, 2, 0, 0}, "1. místo: hráč 2, 2. místo: hráč 1", 2},
        {1, {1, 0, 0, 0}, "1. místo: hráč 1", 1},
        {3, {3, 0, 2, 0}, "1. místo: hráč 3, 2. místo: hráč 1, 3. místo: hráč 2", 3},
        {4, {4, 0, 2, 3}, "1. místo: hráč 3, 2. místo: hráč 4, 3. místo: hráč 1, 4. místo: hráč 2", 3},
    };
    for (const Case& c : cases) {
        ui().mnuNovaHra->trigger();
        click(panel().optPocetHracu[c.players]);
        click(panel().optZacina[1]);
        click(panel().cmdStart);
        // The players who finished earlier have their pieces home and held
        // the place above (the last finisher moves them one up); the last
        // finisher brings its fourth piece home with a 3.
        int last = 0;
        for (int p = 1; p <= c.players; ++p)
            if (c.recorded[p - 1] == c.players) last = p;
        testing::PositionBuilder at = testing::PositionBuilder::from(hra());
        for (int p = 1; p <= c.players; ++p) {
            const int k = firstPiece(p);
            if (p == last) {
                at.piece(k, 41).piece(k + 1, 42).piece(k + 2, 44).piece(k + 3, testing::positionAt(p, 39));
            } else if (c.recorded[p - 1] != 0) {
                for (int i = 0; i < 4; ++i) at.piece(k + i, 41 + i);
                at.finished(p, c.recorded[p - 1] + 1);
            }
        }
        ASSERT_EQ(at.onTurn(last).moving(3).enter(hra()), "");
        hra().clickPiece(firstPiece(last) + 3);
        ASSERT_TRUE(hra().gameOver());
        EXPECT_EQ(accessibleName(ui().picStupne[0]), "Stupně vítězů");
        EXPECT_EQ(accessibleDescription(ui().picStupne[0]), QString::fromUtf8(c.description));
        EXPECT_EQ(accessibleName(ui().picStupne[1]), QStringLiteral("1. místo: hráč %1").arg(c.first));
    }
}

// Every control a person can see has a name, in every state met here.
TEST_F(Access, EveryVisibleControlHasAName) {
    const auto everyNamed = [this](const char* state) {
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->inherits("QMenu") || w->inherits("QMenuBar")) continue;
            const auto* label = qobject_cast<QLabel*>(w);
            if (label && label->text().isEmpty()) continue;  // an empty label shows nothing
            if (w->parentWidget() && w->parentWidget()->inherits("QMenuBar")) continue;
            if (!w->inherits("QAbstractButton") && !w->inherits("QLineEdit") && !w->inherits("QLabel") &&
                !dynamic_cast<PictureWidget*>(w) && !w->inherits("QGroupBox") && w != ui().boardWidget)
                continue;
            EXPECT_FALSE(accessibleName(w).isEmpty())
                << state << ": " << w->metaObject()->className() << " " << w->objectName().toStdString()
                << " at " << w->x() << "," << w->y();
        }
    };
    everyNamed("start");
    ui().mnuNovaHra->trigger();
    everyNamed("panel");
    click(panel().optPocetHracu[4]);
    click(panel().cmdStart);
    everyNamed("game");
}

// A name long enough to run past the board's edge: its label is still under
// the intro, so nobody sees it, clicks it or hears it.
TEST_F(Access, ALongLabelStaysOnTheBoardAndIsCoveredByTheIntro) {
    ui().mnuNovaHra->trigger();
    click(panel().optPocetHracu[4]);
    for (int p = 1; p <= kPlayers; ++p) {
        QLineEdit* box = panel().txtJmenoHrace[p];
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString(60, u'W'));
        QLabel* label = ui().lblJmenoHrace[p];
        ASSERT_EQ(label->text(), QString(60, u'W'));
        EXPECT_LE(label->geometry().right(), kBoardSize - 1) << "player " << p << ": the name is shortened";
        EXPECT_FALSE(label->isVisible()) << "player " << p;
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(label)->state().invisible) << "player " << p;
    }
}

// While the setup panel is open over a running game, what lies under it is
// covered as under the intro: not seen, not clicked, not read; Escape and
// START bring it back.
TEST_F(Access, WhatTheOpenPanelCoversIsHidden) {
    for (const bool byStart : {false, true}) {
        startByMouse(2);
        ui().mnuNovaHra->trigger();
        const QRect panelArea = panel().geometry();
        int under = 0;
        for (int k = 1; k <= 8; ++k) {
            ImageControl* piece = ui().imgFig[k];
            const bool covered = panelArea.contains(piece->geometry());
            under += covered;
            EXPECT_EQ(piece->isVisible(), !covered) << "piece " << k;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(piece)->state().invisible, covered) << "piece " << k;
        }
        EXPECT_EQ(under, 4) << "the yard of player 1 lies under the panel";
        EXPECT_FALSE(ui().lblJmenoHrace[1]->isVisible()) << "player 1's label lies under the panel";
        EXPECT_TRUE(ui().imgKostka[0]->isVisible()) << "the die is beside the panel";
        if (byStart)
            click(panel().cmdStart);
        else
            key(Qt::Key_Escape, QString());
        ASSERT_FALSE(panel().isVisible());
        for (int k = 1; k <= 8; ++k) EXPECT_TRUE(ui().imgFig[k]->isVisible()) << "piece " << k;
    }
}

// A piece the open panel covers only in part shows where it shows, is read,
// and its uncovered part takes the click; the panel hides only what lies
// wholly under it.
TEST_F(Access, APiecePartlyUnderThePanelShowsWhereItShows) {
    startByMouse(2);
    int partly = 0;
    // Player 2's piece, never offered while player 1 is on turn, on every
    // ring square and on its own home squares.
    for (int position = 1; position <= kRingSquares + kHomeSquares; ++position) {
        place(5, position);
        ImageControl* piece = ui().imgFig[5];
        ui().mnuNovaHra->trigger();
        const QRect panelArea = panel().geometry();
        if (panelArea.intersects(piece->geometry()) && !panelArea.contains(piece->geometry())) {
            ++partly;
            SCOPED_TRACE(position);
            EXPECT_TRUE(piece->isVisible());
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(piece)->state().invisible);
            const QRegion shown = QRegion(piece->geometry()).subtracted(panelArea);
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_EQ(ui().boardWidget->childAt(shown.begin()->center()), piece) << "its uncovered part";
            const QPoint underPanel = panelArea.intersected(piece->geometry()).center();
            EXPECT_TRUE(panel().isAncestorOf(ui().boardWidget->childAt(underPanel)) ||
                        ui().boardWidget->childAt(underPanel) == &panel())
                << "the panel lies over the rest";
        }
        key(Qt::Key_Escape, QString());
        ASSERT_FALSE(panel().isVisible());
    }
    EXPECT_GE(partly, 3) << "squares and home squares that the panel's edge crosses";
}

}  // namespace
}  // namespace panoly
