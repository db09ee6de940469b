// The board on the players' own setups, through the real widgets: long names
// over the pieces, the number row of every common keyboard layout for every
// player on turn, F2 and Enter in the setup panel, and the Info window that
// keeps every input away, a screen reader's included, and hands the keyboard
// back where it was.
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QScreen>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include "board_keys.h"
#include "frm_borvan.h"
#include "frm_panoly.h"
#include "event_counter.h"
#include "layout_keys.h"
#include "screen_change.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "name_label.h"
#include "name_room.h"
#include "window_fixture.h"

namespace panoly {
namespace {

class Setups : public testing::WindowFixture<> {
protected:
    // Four people, `first` starts.
    void start(int first) {
        startByMouse(4, {}, first);
        ASSERT_EQ(hra().state().NaTahu, first);
    }
};

// --- Keys of every layout, for every player on turn ------------------------

struct KeyCase {
    testing::LayoutKey key;
    int player;
};

class LayoutKeys : public Setups, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(LayoutKeys, MoveThePieceTheKeyCarriesOfThePlayerOnTurn) {
    const auto& [k, player] = GetParam();
    start(player);
    rollTo(6);
    key(Qt::Key_Space);
    ASSERT_EQ(events.throws, 1);
    key(k.key, QString::fromUtf16(k.text), k.modifiers, k.scanCode);
    if (k.piece == 0) {
        EXPECT_EQ(events.moves, 0);
    } else {
        EXPECT_EQ(events.moves, 1);
        EXPECT_EQ(events.lastMoved, firstPiece(player) + k.piece - 1);
    }
}

std::vector<KeyCase> keyCases() {
    std::vector<KeyCase> cases;
    for (const auto& k : testing::layoutKeys())
        for (int p = 1; p <= kPlayers; ++p) cases.push_back({k, p});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutKeys, ::testing::ValuesIn(keyCases()), [](const auto& test) {
    return std::string(test.param.key.name) + "_player" + std::to_string(test.param.player);
});

// The board's reading of a key alone, for the keys that only throw.
TEST(BoardKeys, SpaceAndEnterThrowWithoutCommandModifiers) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        bool throws;
    } cases[] = {{Qt::Key_Space, {}, true},
                 {Qt::Key_Return, {}, true},
                 {Qt::Key_Enter, Qt::KeypadModifier, true},
                 {Qt::Key_Space, Qt::ShiftModifier, true},
                 {Qt::Key_Space, Qt::ControlModifier, false},
                 {Qt::Key_Return, Qt::AltModifier, false},
                 {Qt::Key_1, {}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(isThrowKey({c.key, {}, c.mods, 0}), c.throws) << c.key << " " << c.mods.toInt();
}

// Every key of the layout table, read alone: the piece it moves and whether
// it speaks.
TEST(BoardKeys, EveryLayoutKeyIsReadByItsPlace) {
    for (const testing::LayoutKey& k : testing::layoutKeys()) {
        const KeyPress press{k.key, QString::fromUtf16(k.text), k.modifiers, k.scanCode};
        const SpeechKey speech = k.speech == 'S'   ? SpeechKey::Situation
                                 : k.speech == 'O' ? SpeechKey::Repeat
                                                   : SpeechKey::None;
        EXPECT_EQ(pieceKeyNumber(press), k.piece) << k.name;
        EXPECT_EQ(speechKeyOf(press) == speech, true) << k.name;
        EXPECT_FALSE(isThrowKey(press)) << k.name;
    }
}

// --- Long names -------------------------------------------------------------

// On the smallest board the names of the top corners, which rise no further
// than the board's top, reach the heads of their yard's top row, and let
// every click through to them: an offered piece under the long name moves
// on a click at its centre and at its top edge, and shows the hand.
class LongName : public Setups, public ::testing::WithParamInterface<int> {};

TEST_P(LongName, LetsTheClickThroughToTheOfferedPieceUnderIt) {
    const int player = GetParam();
    ui().mnuNovaHra->trigger();
    click(panel().optPocetHracu[4]);
    for (int p = 1; p <= kPlayers; ++p) {
        panel().txtJmenoHrace[p]->setFocus(Qt::TabFocusReason);
        type(QStringLiteral("Dlouhé jméno hráčky Žofie Wágnerové-Šťastné"));
    }
    click(panel().optZacina[player]);
    click(panel().cmdStart);
    QScreen* screen = window.screen();
    const testing::ScreenRestored restored(screen);
    testing::resizeScreenForBoard(screen, screen->geometry(), window, *ui().boardWidget, BoardScale::kSmallest);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.boardScale().factor() < 0.3; }, 3000));

    // The yard's pieces whose heads the name covers.
    std::vector<int> under;
    for (int k = firstPiece(player); k <= lastPiece(player); ++k)
        if (ui().lblJmenoHrace[player]->geometry().intersects(ui().imgFig[k]->geometry())) under.push_back(k);
    ASSERT_GE(under.size(), 2u);
    int tried = 0;
    for (int k : under) {
        for (const bool topEdge : {false, true}) {
            // A new game with the same names, the same player to start.
            ui().mnuNovaHra->trigger();
            click(panel().cmdStart);
            rollTo(6);
            key(Qt::Key_Space);
            ASSERT_TRUE(hra().personMayMove(k)) << "piece " << k;
            const QPoint inPiece(ui().imgFig[k]->width() / 2, topEdge ? 1 : ui().imgFig[k]->height() / 2);
            const QPoint onBoard = ui().imgFig[k]->mapTo(ui().boardWidget, inPiece);
            if (ui().lblJmenoHrace[player]->geometry().contains(onBoard)) ++tried;
            // The pointer over it, as the mouse crossing into it sets it.
            QCursor::setPos(ui().boardWidget->mapToGlobal(onBoard));
            // Wayland lets no client place the pointer: Qt learns where it
            // is from the window's pointer events instead.
            if (QCursor::pos() != ui().boardWidget->mapToGlobal(onBoard))
                QTest::mouseMove(window.windowHandle(), ui().boardWidget->mapTo(&window, onBoard));
            QEnterEvent enter(QPointF(inPiece), QPointF(onBoard), QPointF(ui().boardWidget->mapToGlobal(onBoard)));
            QApplication::sendEvent(ui().imgFig[k], &enter);
            EXPECT_EQ(ui().boardWidget->cursor().shape(), Qt::PointingHandCursor) << "piece " << k;
            // A real click: the window finds the control under the mouse.
            const int before = events.moves;
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, ui().boardWidget->mapTo(&window, onBoard));
            EXPECT_EQ(events.moves, before + 1) << "piece " << k << (topEdge ? " top edge" : " centre");
        }
    }
    EXPECT_GE(tried, 2) << "clicks that landed on the name";
}

INSTANTIATE_TEST_SUITE_P(Players, LongName, ::testing::Values(1, 2));

// Long names never cover each other nor leave the window, at every board
// factor the fit can choose: a name that would reach its neighbour or the
// edge shows shortened with "…", whole in its tooltip and accessible name.
// A name that fits shows as it is, no tooltip.
TEST_F(Setups, LongNamesAreShortenedWhereTheyWouldCollide) {
    const QStringList names{QStringLiteral("Maximilian Alexandr Hohenzollern-Sigmaringen"),
                            QStringLiteral("Bartolomej Vsemilovsky z Adlerovych hor"),
                            QStringLiteral("Eva"), QStringLiteral("Wolfgang Amadeus Mozart-Salzburgsky")};
    ui().mnuNovaHra->trigger();
    click(panel().optPocetHracu[4]);
    for (int p = 1; p <= kPlayers; ++p) typeName(p, names[p - 1]);
    click(panel().cmdStart);
    QScreen* screen = window.screen();
    const testing::ScreenRestored restored(screen);
    const QRect geometry = screen->geometry();
    const auto setScreen = [&](const QSize& size) { testing::resizeScreen(screen, geometry, size); };
    for (const QSize size : {geometry.size(), QSize(1024, 600), QSize(700, 450), QSize(512, 300), QSize(300, 200)}) {
        setScreen(size);
        const double factor = window.boardScale().factor();
        SCOPED_TRACE(factor);
        std::array<QRect, kPlayers + 1> texts{};
        for (int p = 1; p <= kPlayers; ++p) {
            auto* label = static_cast<NameLabel*>(ui().lblJmenoHrace[p]);
            EXPECT_EQ(label->text(), names[p - 1]);
            const bool shortened = label->shownText() != names[p - 1];
            EXPECT_EQ(label->toolTip(), shortened ? names[p - 1] : QString()) << "player " << p;
            if (shortened) {
                EXPECT_TRUE(label->shownText().endsWith(u'…')) << "player " << p;
            }
            EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), names[p - 1]);
            EXPECT_LE(label->geometry().right(), ui().boardWidget->width() - 1) << "player " << p << " stays in the window";
            texts[p] = label->contentsRect().translated(label->pos());
            texts[p].setWidth(label->fontMetrics().horizontalAdvance(label->shownText()));
        }
        EXPECT_EQ(static_cast<NameLabel*>(ui().lblJmenoHrace[3])->shownText(), QStringLiteral("Eva"));
        EXPECT_TRUE(ui().lblJmenoHrace[3]->toolTip().isEmpty());
        EXPECT_FALSE(ui().lblJmenoHrace[1]->geometry().intersects(ui().lblJmenoHrace[2]->geometry()));
        EXPECT_FALSE(ui().lblJmenoHrace[4]->geometry().intersects(ui().lblJmenoHrace[3]->geometry()));
        EXPECT_LT(texts[1].right(), texts[2].left());
        EXPECT_LT(texts[4].right(), texts[3].left());
    }
    setScreen(geometry.size());
    // A short name on its own looks as a plain label of it does.
    QLabel plain(QStringLiteral("Eva"));
    plain.setFont(ui().lblJmenoHrace[3]->font());
    plain.setContentsMargins(ui().lblJmenoHrace[3]->contentsMargins());
    EXPECT_EQ(ui().lblJmenoHrace[3]->size(), plain.sizeHint());
}

// Every name keeps to its own corner, on the board at its own size, on a
// phone's and on smaller still: off every square a piece can stand on, the
// window's edge and the other names, with the same room in all four
// corners. Only on the smallest boards, where a name's letters stay large
// enough to read, does it reach the heads in its yard.
TEST_F(Setups, EveryNameKeepsToItsOwnCorner) {
    ui().mnuNovaHra->trigger();
    click(panel().optPocetHracu[4]);
    for (int p = 1; p <= kPlayers; ++p) typeName(p, QString(40, QLatin1Char('W')));
    click(panel().cmdStart);
    testing::atBoardFactors(window, *ui().boardWidget, {1.0, 0.63, 0.45, 0.3}, [&](double) {
        const BoardScale& scale = window.boardScale();
        SCOPED_TRACE(scale.factor());
        const auto places = [&](const auto& table, int from, int to) {
            std::vector<QRect> out;
            for (int i = from; i <= to; ++i) out.push_back(scale.rect(table[i].x, table[i].y, kPieceWidth, kPieceHeight));
            return out;
        };
        std::vector<QRect> squares = places(kTrasa, 1, kRingSquares);
        for (const QRect& home : places(kDomecek, 1, kPieces)) squares.push_back(home);
        const std::vector<QRect> yards = places(kZaklad, 1, kPieces);
        const int limit = static_cast<NameLabel*>(ui().lblJmenoHrace[1])->textWidthLimit();
        for (int p = 1; p <= kPlayers; ++p) {
            auto* label = static_cast<NameLabel*>(ui().lblJmenoHrace[p]);
            const QRect at = label->geometry();
            EXPECT_TRUE(label->shownText().endsWith(u'…')) << "player " << p;
            EXPECT_EQ(label->textWidthLimit(), limit) << "player " << p << " has the room of the others";
            for (const QRect& square : squares)
                EXPECT_FALSE(at.intersects(square)) << "player " << p << " covers a square at " << square.x() << "," << square.y();
            if (scale.factor() >= 0.5) {
                for (const QRect& slot : yards) EXPECT_FALSE(at.intersects(slot)) << "player " << p << " covers a yard slot";
            }
            EXPECT_GE(at.left(), scale.length(kNameGap) - 1) << "player " << p;
            EXPECT_LE(at.right(), ui().boardWidget->width() - scale.length(kNameGap)) << "player " << p << " keeps off the edge";
            for (int q = 1; q < p; ++q)
                EXPECT_FALSE(at.intersects(ui().lblJmenoHrace[q]->geometry())) << "players " << q << " and " << p;
        }
    });
}

// A shortened name shows whole where a player looks for it, by the events a
// hand makes: the mouse resting on it, a tap or a click on it, and the
// keyboard coming to its player's die. A name that shows whole has no tip.
TEST_F(Setups, AShortenedNameShowsWholeOnHoverTapAndKeyboard) {
    const QString whole = QStringLiteral("Wolfgang Amadeus Mozart von Salzburg Wien");
    ui().mnuNovaHra->trigger();
    click(panel().optPocetHracu[2]);
    typeName(1, whole);
    typeName(2, QStringLiteral("Eva"));
    click(panel().cmdStart);
    ASSERT_NE(static_cast<NameLabel*>(ui().lblJmenoHrace[1])->shownText(), whole);
    QApplication::setActiveWindow(&window);  // Qt shows tips in the active window
    const auto centreOf = [&](QWidget* w) { return w->mapTo(&window, w->rect().center()); };
    const auto tipShows = [&](const QString& text) {
        return QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == text; }, 3000);
    };
    const auto tipGone = [&] { return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000); };

    // The hand comes over the board to the name and rests there.
    QTest::mouseMove(window.windowHandle(), centreOf(ui().imgKostka[0]));
    QTest::mouseMove(window.windowHandle(), centreOf(ui().lblJmenoHrace[1]));
    EXPECT_TRUE(tipShows(whole)) << "the mouse resting on the name";
    QTest::mouseMove(window.windowHandle(), centreOf(ui().imgKostka[0]));
    EXPECT_TRUE(tipGone()) << "the mouse leaving it";

    QTest::mouseMove(window.windowHandle(), centreOf(ui().lblJmenoHrace[2]));
    testing::runFor(1500);
    EXPECT_FALSE(QToolTip::isVisible()) << "a whole name";

    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    const QPoint onName = centreOf(ui().lblJmenoHrace[1]);
    QTest::touchEvent(&window, finger.get()).press(0, onName, &window);
    QTest::touchEvent(&window, finger.get()).release(0, onName, &window);
    EXPECT_TRUE(tipShows(whole)) << "a tap on the name";
    QToolTip::hideText();
    ASSERT_TRUE(tipGone());

    ASSERT_TRUE(hra().personMayThrow());
    ui().boardWidget->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ui().imgKostka[0]);
    EXPECT_TRUE(tipShows(whole)) << "the keyboard on the die of the player on turn";
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(tipGone()) << "the keyboard going on";
}

// Every caption of the panel is whole at every size the board takes, and
// ends before the next control on its row: scaled letters come out wider
// than their scaled box where hinting rounds them up.
TEST_F(Setups, EveryCaptionOfThePanelIsWholeAtEveryBoardSize) {
    ui().mnuNovaHra->trigger();
    const std::vector<std::pair<QWidget*, QString>> captions{
        {panel().lblPopisek[0], QStringLiteral("Jméno hráče:")}, {panel().lblPopisek[1], QStringLiteral("Počet hráčů:")},
        {panel().lblPopisek[2], QStringLiteral("PC:")},          {panel().lblPopisek[3], QStringLiteral("Začíná:")},
        {panel().optPocetHracu[1], QStringLiteral("1 hráč")},    {panel().optPocetHracu[2], QStringLiteral("2 hráči")},
        {panel().optPocetHracu[3], QStringLiteral("3 hráči")},   {panel().optPocetHracu[4], QStringLiteral("4 hráči")},
        {panel().optZacina[0], QStringLiteral("náhodně")},       {panel().cmdStart, QStringLiteral("START")}};
    testing::atBoardFactors(window, *ui().boardWidget, {1.02, 0.93, 0.8, 0.63, 0.45}, [&](double) {
        SCOPED_TRACE(::testing::Message() << "factor " << window.boardScale().factor() << " at ratio "
                                          << window.screen()->devicePixelRatio());
        for (const auto& [control, caption] : captions) {
            const std::string name = caption.toStdString();
            const QString shown = qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text()
                                                                  : qobject_cast<QAbstractButton*>(control)->text();
            EXPECT_EQ(shown, caption) << "shown whole";
            const int needs = qobject_cast<QPushButton*>(control)
                                  ? control->fontMetrics().horizontalAdvance(caption)
                                  : control->sizeHint().width();
            EXPECT_LE(needs, control->width()) << name << " fits its box";
            // Nothing of its row starts before the caption ends.
            for (QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect o = other->geometry();
                if (other == control || o.left() <= control->x() || o.top() > control->geometry().bottom() ||
                    o.bottom() < control->y())
                    continue;
                EXPECT_LT(control->x() + needs - 1, o.left()) << name << " runs into " << other->metaObject()->className();
            }
        }
    });
}

// --- F2 and Enter -------------------------------------------------------------

TEST_F(Setups, F2OpensThePanelWithTheKeyboardInItAndEnterStarts) {
    ASSERT_EQ(window.focusWidget(), ui().boardWidget);
    QApplication::setActiveWindow(&window);  // shortcuts work in the active window
    QTest::keyClick(ui().boardWidget, Qt::Key_F2);
    ASSERT_TRUE(panel().isVisible());
    EXPECT_EQ(window.focusWidget(), panel().txtJmenoHrace[1]);
    type(QStringLiteral("Eliška"));
    EXPECT_EQ(hra().panel().name(1), "Eliška");
    key(Qt::Key_Return);
    EXPECT_FALSE(panel().isVisible());
    EXPECT_TRUE(hra().personMayThrow());
    EXPECT_EQ(window.focusWidget(), ui().boardWidget) << "the board takes the keyboard for play";
    rollTo(3);
    key(Qt::Key_Space);
    EXPECT_EQ(events.throws, 1);
}

TEST_F(Setups, EnterAnywhereInThePanelPressesStart) {
    for (QWidget* w : std::initializer_list<QWidget*>{panel().txtJmenoHrace[2], panel().chkPCHrac[1],
                                                      panel().optPocetHracu[2], panel().optZacina[0],
                                                      panel().cmdStart}) {
        ui().mnuNovaHra->trigger();
        click(panel().optPocetHracu[2]);
        w->setFocus();
        key(Qt::Key_Enter, {}, Qt::KeypadModifier);
        EXPECT_FALSE(panel().isVisible()) << w->metaObject()->className();
        EXPECT_EQ(hra().state().PocetHracu, 2);
    }
}

TEST_F(Setups, EnterOnARefusedStartLeavesThePanelAndTheGame) {
    start(1);
    rollTo(2);
    key(Qt::Key_Space);  // nothing to move: the die comes back after a pause
    const GameState before = hra().state();
    ui().mnuNovaHra->trigger();
    click(panel().optPocetHracu[4]);
    click(panel().optZacina[4]);
    click(panel().optPocetHracu[2]);  // player 4 who starts no longer takes part
    ASSERT_EQ(hra().panel().starter(), 4);
    key(Qt::Key_Return);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(hra().state().PocetHracu, before.PocetHracu);
    EXPECT_EQ(hra().state().NaTahu, before.NaTahu);
    EXPECT_EQ(hra().state().Pozice, before.Pozice);
}

// --- The open Info window keeps everything away ------------------------------

void accessibleAction(QWidget* w, const QString& action) {
    QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(ai->actionInterface(), nullptr);
    ai->actionInterface()->doAction(action);
}

TEST_F(Setups, NoAccessibleActionReachesTheBoardBehindInfo) {
    start(1);
    rollTo(6);
    QPointer<info::FrmBorvan> info = info::FrmBorvan::open(clock, &window);
    ASSERT_EQ(QApplication::activeModalWidget(), info.data());
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    accessibleAction(ui().imgKostka[0], press);
    EXPECT_EQ(events.throws, 0) << "the die";
    info->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    key(Qt::Key_Space);
    ASSERT_EQ(events.throws, 1);
    info = info::FrmBorvan::open(clock, &window);
    for (int k = 1; k <= 4; ++k) accessibleAction(ui().imgFig[k], press);
    EXPECT_EQ(events.moves, 0) << "an offered piece";
    ui().mnuNovaHra->trigger();
    EXPECT_FALSE(hra().panel().visible()) << "the menu";
    info->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ui().mnuNovaHra->trigger();
    const SetupPanel settings = hra().panel();
    info = info::FrmBorvan::open(clock, &window);
    accessibleAction(panel().optPocetHracu[1], toggle);
    accessibleAction(panel().chkPCHrac[2], toggle);
    accessibleAction(panel().optZacina[0], toggle);
    accessibleAction(panel().cmdStart, press);
    // Press is an animated click, over once the button is up again.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !panel().cmdStart->isDown(); }, 1000));
    EXPECT_EQ(hra().panel().playerCount(), settings.playerCount());
    EXPECT_EQ(hra().panel().computer(2), settings.computer(2));
    EXPECT_EQ(hra().panel().starter(), settings.starter());
    EXPECT_TRUE(hra().panel().visible()) << "START";
    EXPECT_FALSE(panel().optPocetHracu[1]->isChecked()) << "the option shows the game's state";
    EXPECT_EQ(panel().chkPCHrac[2]->isChecked(), settings.computer(2) == 1);
    info->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // With Info closed, the same actions act.
    accessibleAction(panel().chkPCHrac[2], toggle);
    EXPECT_EQ(hra().panel().computer(2), 1);
    EXPECT_EQ(panel().txtJmenoHrace[2]->text(), "PC");
    accessibleAction(panel().optPocetHracu[3], toggle);
    EXPECT_EQ(hra().panel().playerCount(), 3);
}

TEST_F(Setups, TheKeyboardGoesBackToTheControlThatHadIt) {
    ui().mnuNovaHra->trigger();
    QLineEdit* box = panel().txtJmenoHrace[1];
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Eli"));
    box->setCursorPosition(2);
    QTimer::singleShot(0, [] {
        if (QWidget* info = QApplication::activeModalWidget()) info->close();
    });
    ui().mnuInfo->trigger();  // returns once Info has closed
    EXPECT_EQ(window.focusWidget(), box);
    EXPECT_EQ(box->cursorPosition(), 2);
}

}  // namespace
}  // namespace panoly
