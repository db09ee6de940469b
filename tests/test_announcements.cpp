// Playing by ear: the game's announcements as assistive technology receives
// them (a notification shown on the board, which Orca speaks as it shows,
// caught by Qt's accessibility update handler), a whole game played by a test player that
// knows only what it hears, a table of events and their sentences, and the
// accessibility tree that shows only what a person sees, every control named.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <random>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "frm_panoly.h"
#include "layout_keys.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "window_fixture.h"

// Announcements print as text when a test fails.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace panoly {
namespace {

// What a screen reader hears: each notification that shows on the board.
std::vector<QString>* heard = nullptr;
QWidget* listenedTo = nullptr;

void hear(QAccessibleEvent* e) {
    if (!heard || e->type() != QAccessible::ObjectShow || !e->object()->isWidgetType()) return;
    if (!listenedTo->isAncestorOf(static_cast<QWidget*>(e->object()))) return;
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(e->object());
    if (shown && shown->role() == QAccessible::Notification) heard->push_back(shown->text(QAccessible::Name));
}

// Switches accessibility on as a screen reader's arrival does on a desktop
// (Qt's platform layer, which its own accessibility tests use too), and
// listens to the board.
void setAccessibilityActive(bool on) {
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(on);
}

class Listening {
public:
    explicit Listening(QWidget* board) {
        heard = &said;
        listenedTo = board;
        QAccessible::installUpdateHandler(hear);
        setAccessibilityActive(true);
    }
    ~Listening() {
        setAccessibilityActive(false);
        QAccessible::installUpdateHandler(nullptr);
        heard = nullptr;
        listenedTo = nullptr;
    }
    std::vector<QString> said;
};

// What the Czech layout types, unshifted, on the number row's 1 to 4.
constexpr std::array<char16_t, 5> kCzechNumberRow{0, u'+', u'ě', u'š', u'č'};

// --- A whole game by ear -------------------------------------------------------

// The test player hears its turn, throws, picks the offered piece that lands
// furthest on by the announced squares (into the home first), presses the
// Czech layout's key for it, and plays to the podium; the podium it hears is
// the game's.
using ByEar = testing::WindowFixture<>;

TEST_F(ByEar, APersonPlaysAWholeGameAgainstTheComputer) {
    playWithTheGamesOwnDie(5);
    Listening ears(ui().boardWidget);

    ui().mnuNovaHra->trigger();
    type(QStringLiteral("Eliška"));
    click(panel().optPocetHracu[2]);
    click(panel().chkPCHrac[2]);
    key(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_FALSE(panel().isVisible());
    ASSERT_EQ(window.focusWidget(), ui().boardWidget);

    static const QRegularExpression offeredPiece(QStringLiteral("figurka (\\d) (z[^;.]*)"));
    static const QRegularExpression landing(QStringLiteral("(do domečku na|na) (\\d+)\\.? pole|na start|(\\d+)\\. pole domečku"));
    std::size_t read = 0;
    int throws = 0;
    int moves = 0;
    QString podium;
    // A person takes a moment to act on what they heard: the die goes on
    // rolling meanwhile.
    std::mt19937 pause(17);
    int actAt = -1;
    std::function<void()> action;
    for (int step = 0; step < 200000 && podium.isEmpty(); ++step) {
        clock.advance(100);
        QCoreApplication::processEvents();
        if (action && step >= actAt) {
            action();
            action = nullptr;
            QCoreApplication::processEvents();
        }
        while (read < ears.said.size()) {
            const QString text = ears.said[read++];
            if (text.startsWith(QStringLiteral("Konec hry.")) || text.contains(QStringLiteral(" Konec hry. "))) {
                podium = text.mid(text.indexOf(QStringLiteral("Konec hry.")));
                break;
            }
            actAt = step + std::uniform_int_distribution<int>(2, 12)(pause);
            if (text.contains(QStringLiteral("Může házet")) || text.contains(QStringLiteral("Eliška může házet"))) {
                action = [&] {
                    key(Qt::Key_Space, QStringLiteral(" "), {}, 65);
                    ++throws;
                };
            } else if (text.contains(QStringLiteral("Může táhnout:"))) {
                int best = 0;
                int bestScore = -1;
                const QString offers = text.mid(text.indexOf(QStringLiteral("Může táhnout:")));
                for (auto m = offeredPiece.globalMatch(offers); m.hasNext();) {
                    const auto piece = m.next();
                    const QString where = piece.captured(2);
                    int score = 0;
                    if (where.contains(QStringLiteral("do domečku")) || where.contains(QStringLiteral("pole domečku")))
                        score = 100;
                    else if (const auto to = landing.match(where.mid(where.indexOf(QStringLiteral(" na ")))); to.hasMatch())
                        score = to.captured(2).toInt();
                    if (score > bestScore) bestScore = score, best = piece.captured(1).toInt();
                }
                ASSERT_GE(best, 1) << text.toStdString();
                action = [&, best] {
                    key(0, QString(QChar(kCzechNumberRow[best])), {}, 9 + best);
                    ++moves;
                };
            }
        }
    }
    ASSERT_FALSE(podium.isEmpty()) << "no end of the game heard; last heard: "
                                   << (ears.said.size() > 3 ? (ears.said[ears.said.size() - 3] + " | " + ears.said[ears.said.size() - 2] + " | " + ears.said.back()).toStdString() : std::string())
                                   << " dieEnabled " << hra().board().dieEnabled() << " naTahu " << hra().state().NaTahu
                                   << " focus " << (window.focusWidget() ? window.focusWidget()->metaObject()->className() : "none");
    EXPECT_TRUE(hra().gameOver());
    EXPECT_GT(throws, 20);
    EXPECT_GT(moves, 4);
    QStringList places;
    for (int slot = 1; slot <= 3; ++slot)
        if (const int p = hra().board().slotPlayer(slot))
            places << QStringLiteral("%1. místo: %2").arg(slot).arg(p == 1 ? QStringLiteral("Eliška") : QStringLiteral("PC"));
    EXPECT_EQ(podium, QStringLiteral("Konec hry. ") + places.join(QStringLiteral(", ")) + u'.');
}

// --- Events and their sentences ------------------------------------------------

class Sentences : public testing::WindowFixture<> {
protected:
    Sentences() : ears(ui().boardWidget) {}

    // Two players, the first named `name` (Eliška unless said) and Petr or
    // the computer PC; `first` starts. The names are typed.
    void start(bool computer = false, const QString& name = QStringLiteral("Eliška"), int first = 1) {
        ui().mnuNovaHra->trigger();
        type(name);
        click(panel().optPocetHracu[2]);
        if (panel().chkPCHrac[2]->isChecked() != computer) click(panel().chkPCHrac[2]);
        if (!computer) typeName(2, QStringLiteral("Petr"));
        click(panel().optZacina[first]);
        key(Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_FALSE(panel().isVisible());
    }
    // The panel set for two computers, the first to start; START is the
    // caller's.
    void setUpTwoComputers() {
        ui().mnuNovaHra->trigger();
        click(panel().optPocetHracu[2]);
        click(panel().chkPCHrac[1]);
        click(panel().chkPCHrac[2]);
        click(panel().optZacina[1]);
    }
    // Four people with these names; `first` starts.
    void startFour(const std::array<QString, 4>& names, int first = 1) {
        ui().mnuNovaHra->trigger();
        click(panel().optPocetHracu[4]);
        for (int p = 1; p <= 4; ++p) typeName(p, names[p - 1]);
        click(panel().optZacina[first]);
        key(Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_FALSE(panel().isVisible());
    }
    // The die rolls to `face` and Space throws it: what is heard of it.
    QString throwAndHear(int face) {
        news();
        rollTo(face);
        key(Qt::Key_Space, " ");
        return news();
    }
    // What was heard since the last call, one announcement a line.
    QString news() {
        QCoreApplication::processEvents();
        QStringList out;
        for (; read_ < ears.said.size(); ++read_) out << ears.said[read_];
        return out.join(u'\n');
    }
    // Eliška's first piece from square 38 into her home's second square; Petr's
    // second piece on his own home square 2 if asked.
    void intoTheHomeOnSquare2(bool petrOnHisSquare2) {
        start();
        place(1, 38);
        if (petrOnHisSquare2) place(6, 42);
        EXPECT_EQ(throwAndHear(4), "Eliška hází 4. Může táhnout: figurka 1 z pole 38 do domečku na 2. pole.");
        key(Qt::Key_1, "1");
        EXPECT_EQ(news(), "Eliška táhne figurkou 1 z pole 38 do domečku na 2. pole. Na tahu je Petr. Může házet.");
    }

    Listening ears;
    std::size_t read_ = 0;
};

TEST_F(Sentences, TheStartAndWhoBegins) {
    start();
    EXPECT_EQ(news(), "Nová hra: Eliška, Petr. Začíná Eliška. Může házet.");
}

TEST_F(Sentences, AThrowThatCannotBeUsedAndTheThrowAgain) {
    start();
    EXPECT_EQ(throwAndHear(2), "Eliška hází 2. Nelze táhnout.");
    clock.advance(kPauseMs);
    EXPECT_EQ(news(), "Eliška může házet znovu.");
}

TEST_F(Sentences, ASixOffersThePiecesOutOfTheBase) {
    start();
    place(2, 1);
    EXPECT_EQ(throwAndHear(6), "Eliška hází 6. Může táhnout: figurka 2 z pole 1 na pole 7.");
    key(Qt::Key_2, "2");
    EXPECT_EQ(news(), "Eliška táhne figurkou 2 z pole 1 na pole 7. Eliška může házet znovu.");
}

TEST_F(Sentences, ASixWithTheStartFree) {
    start();
    EXPECT_EQ(throwAndHear(6),
              "Eliška hází 6. Může táhnout: figurka 1 ze základny na start; figurka 2 ze základny na start; "
              "figurka 3 ze základny na start; figurka 4 ze základny na start.");
}

TEST_F(Sentences, ACaptureNamesWhoseBaseThePieceGoesBackTo) {
    start();
    place(1, 5);
    place(6, 8);
    EXPECT_EQ(throwAndHear(3), "Eliška hází 3. Může táhnout: figurka 1 z pole 5 na pole 8, tam stojí Petr.");
    key(Qt::Key_1, "1");
    EXPECT_EQ(news(), "Eliška táhne figurkou 1 z pole 5 na pole 8. Petr má figurku 2 zpět v základně. "
                      "Na tahu je Petr. Může házet.");
}

TEST_F(Sentences, IntoTheHome) { intoTheHomeOnSquare2(false); }

TEST_F(Sentences, FinishingAndThePodium) {
    start();
    place(1, 40);
    place(2, 42);
    place(3, 43);
    place(4, 44);
    throwAndHear(1);
    key(Qt::Key_1, "1");
    EXPECT_EQ(news(), "Eliška táhne figurkou 1 z pole 40 do domečku na 1. pole. Eliška má všechny figurky v "
                      "domečku, je na 1. místě. Konec hry. 1. místo: Eliška, 2. místo: Petr.");
}

TEST_F(Sentences, TheComputersTurn) {
    start(true);
    EXPECT_EQ(throwAndHear(1), "Eliška hází 1. Nelze táhnout.");
    clock.advance(kPauseMs);
    throwAndHear(3);
    clock.advance(kPauseMs);
    EXPECT_EQ(throwAndHear(5), "Eliška hází 5. Nelze táhnout. Na tahu je počítač PC.");
    random.r = rFor(6, 1, 5);
    clock.advance(kPauseMs + kComputerDelayMs);
    EXPECT_EQ(news(), "PC hází 6.");
    clock.advance(kComputerDelayMs);
    EXPECT_TRUE(news().startsWith("PC táhne figurkou ")) << "the computer's move";
}

TEST_F(Sentences, AskingAgain) {
    key(Qt::Key_S, "s");
    EXPECT_EQ(news(), "Hra ještě nezačala. Novou hru otevře F2.");
    start();
    place(5, 3);
    const QString throwNews = throwAndHear(6);
    key(Qt::Key_S, "s");
    EXPECT_EQ(news(),
              "Na tahu je Eliška. Kostka ukazuje 6. Eliška: figurka 1 v základně, figurka 2 v základně, figurka 3 "
              "v základně, figurka 4 v základně. Může táhnout: figurka 1 ze základny na start; figurka 2 ze "
              "základny na start; figurka 3 ze základny na start; figurka 4 ze základny na start. Petr: figurka 1 "
              "na poli 3, figurka 2 v základně, figurka 3 v základně, figurka 4 v základně.");
    key(Qt::Key_O, "o");
    EXPECT_EQ(news(), window.announcer().last());
    EXPECT_FALSE(window.announcer().last().isEmpty());
}

TEST_F(Sentences, NothingIsBuiltWhileNoAssistiveTechnologyListens) {
    setAccessibilityActive(false);
    start();
    rollTo(6);
    key(Qt::Key_Space, " ");
    EXPECT_EQ(news(), "");
    EXPECT_TRUE(window.announcer().last().isEmpty());
}

// Every sentence says a name the same way whoever bears it: no verb form
// guesses a gender from the name's last letter, and a name that would be
// spoken as nothing is the player's default name (the board shows it as typed).
struct NameCase {
    const char* test;
    const char16_t* typed;
    const char16_t* spoken;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.test; }

class NamedSentences : public Sentences, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NamedSentences, SaysTheNameTheSameWayInEverySentence) {
    const QString typed = QString::fromUtf16(GetParam().typed);
    const QString n = QString::fromUtf16(GetParam().spoken);
    QString N = n;  // at the start of a sentence
    N[0] = N[0].toUpper();
    start(false, typed);
    EXPECT_EQ(ui().lblJmenoHrace[1]->text(), typed) << "the board shows the name as typed";
    EXPECT_EQ(news(), QStringLiteral("Nová hra: %1, Petr. Začíná %1. Může házet.").arg(n));
    EXPECT_EQ(throwAndHear(2), QStringLiteral("%1 hází 2. Nelze táhnout.").arg(N));
    clock.advance(kPauseMs);
    EXPECT_EQ(news(), QStringLiteral("%1 může házet znovu.").arg(N));
    for (int face : {3, 5}) {
        rollTo(face);
        key(Qt::Key_Space, " ");
        if (face == 3) news(), clock.advance(kPauseMs), news();
    }
    EXPECT_EQ(news(), QStringLiteral("%1 hází 5. Nelze táhnout. Na tahu je Petr.").arg(N));
    clock.advance(kPauseMs);
    EXPECT_EQ(news(), "Petr může házet.");
    place(1, 38);
    place(5, 35);
    EXPECT_EQ(throwAndHear(3), QStringLiteral("Petr hází 3. Může táhnout: figurka 1 z pole 35 na pole 38, tam stojí %1.").arg(n));
    key(Qt::Key_1, "1");
    EXPECT_EQ(news(), QStringLiteral("Petr táhne figurkou 1 z pole 35 na pole 38. %1 má figurku 1 zpět v základně. "
                                     "Na tahu je %2. Může házet.")
                          .arg(N, n));
}

INSTANTIATE_TEST_SUITE_P(Names, NamedSentences,
                         ::testing::Values(NameCase{"AWomansNameInA", u"Eliška", u"Eliška"},
                                           NameCase{"AMansNameInA", u"Honza", u"Honza"},
                                           NameCase{"AWomansNameInAConsonant", u"Dagmar", u"Dagmar"},
                                           NameCase{"ANameInE", u"Marie", u"Marie"},
                                           NameCase{"ANameInLongI", u"Jiří", u"Jiří"},
                                           NameCase{"SpacesAround", u"  Kuba ", u"Kuba"},
                                           NameCase{"OnlySpaces", u"   ", u"hráč 1"}),
                         [](const auto& param) { return std::string(param.param.test); });

// All four places are said, on the podium and by S and O there; the podium
// picture's description names them too, though it has three steps.
TEST_F(Sentences, FourPlayersHearAllFourPlaces) {
    startFour({QStringLiteral("Eliška"), QStringLiteral("Bára"), QStringLiteral("Cyril"), QStringLiteral("Dana")});
    // Cyril finished first, then Bára; Eliška is about to finish.
    testing::PositionBuilder at = testing::PositionBuilder::from(hra());
    for (int k = 9; k <= 12; ++k) at.piece(k, 32 + k);
    for (int k = 5; k <= 8; ++k) at.piece(k, 36 + k);
    at.finished(3, 3).finished(2, 4).piece(1, 40).piece(2, 42).piece(3, 43).piece(4, 44);
    ASSERT_EQ(at.enter(hra()), "");
    EXPECT_EQ(throwAndHear(1), "Eliška hází 1. Může táhnout: figurka 1 z pole 40 do domečku na 1. pole.");
    key(Qt::Key_1, "1");
    const QString places = QStringLiteral("1. místo: Cyril, 2. místo: Bára, 3. místo: Eliška, 4. místo: Dana");
    EXPECT_EQ(news(), "Eliška táhne figurkou 1 z pole 40 do domečku na 1. pole. Eliška má všechny figurky v domečku, "
                      "je na 3. místě. Konec hry. " + places + u'.');
    key(Qt::Key_S, "s");
    EXPECT_EQ(news(), "Konec hry. " + places + u'.');
    key(Qt::Key_O, "o");
    EXPECT_EQ(news(), "Konec hry. " + places + u'.');
    EXPECT_EQ(ui().picStupne[0]->accessibleDescription(), places);
}

// A sentence tells what its event carried: the places the end told and the
// players as START seated them, whatever the game behind says meanwhile.
// Here the game runs on between Eliška and Petr, and the announcer hears
// other events.
TEST_F(Sentences, WhatIsSaidComesFromTheEventHeard) {
    start();
    news();
    Announcer& announcer = window.announcer();
    announcer.ended({2, 1, 0, 0});
    EXPECT_EQ(news(), "Konec hry. 1. místo: Petr, 2. místo: Eliška.");

    Seats seats;
    seats.players = 3;
    seats.names = {"", "Anna", "Bob", "Bob"};
    seats.computer = {false, false, true, false};
    announcer.seated(seats);
    announcer.started(3, 2);
    EXPECT_EQ(news(), "Nová hra: Anna, počítač Bob za zelené, Bob za červené. Začíná počítač Bob za zelené.");
    ThrowEvent thrown;
    thrown.player = 2;
    thrown.hod = 6;
    thrown.count = 1;
    thrown.offers[0] = {5, 0, 11, 0};
    announcer.thrown(thrown);
    EXPECT_EQ(news(), "Bob za zelené hází 6.") << "a computer's offer is not read out";
    announcer.ended({0, 1, 2, 0});
    EXPECT_EQ(news(), "Konec hry. 1. místo: Bob za zelené, 2. místo: Bob za červené, 3. místo: Anna.");
}

// A home square is the owner's alone: another player on the same home
// number is nobody to land on.
TEST_F(Sentences, IntoTheHomeWhereAnotherPlayerHasThatHomeSquare) { intoTheHomeOnSquare2(true); }

// S reads the situation and O the last announcement, before a game, while a
// computer's die rolls and after its throw; in a game in progress they differ.
TEST_F(Sentences, SAndOWhileTheComputerPlays) {
    key(Qt::Key_S, "s");
    EXPECT_EQ(news(), "Hra ještě nezačala. Novou hru otevře F2.");
    key(Qt::Key_O, "o");
    EXPECT_EQ(news(), "Hra ještě nezačala. Novou hru otevře F2.");
    random.r = rFor(4, 1, 5);
    start(true, QStringLiteral("Eliška"), 2);
    EXPECT_EQ(news(), "Nová hra: Eliška, počítač PC. Začíná počítač PC.");
    const QString bases = QStringLiteral("figurka 1 v základně, figurka 2 v základně, figurka 3 v základně, figurka 4 v základně");
    key(Qt::Key_S, "s");
    EXPECT_EQ(news(), "Na tahu je počítač PC. Kostka se točí. PC: " + bases + ". Eliška: " + bases + u'.');
    key(Qt::Key_O, "o");
    EXPECT_EQ(news(), "Na tahu je počítač PC. Kostka se točí. PC: " + bases + ". Eliška: " + bases + u'.');
    clock.advance(kComputerDelayMs);
    EXPECT_EQ(news(), "PC hází 4. Nelze táhnout.");
    key(Qt::Key_O, "o");
    EXPECT_EQ(news(), "PC hází 4. Nelze táhnout.");
    key(Qt::Key_S, "s");
    EXPECT_EQ(news(), "Na tahu je počítač PC. Kostka ukazuje 4. PC: " + bases + ". Eliška: " + bases + u'.');
}

// What the die, the pieces and the labels say is true after every handler.
TEST_F(Sentences, DescriptionsAreTrueAfterEveryHandler) {
    const auto description = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };
    QWidget* die = ui().imgKostka[0];
    const QString mayThrow = QStringLiteral("Lze hodit: klepnutím, mezerníkem nebo klávesou Enter.");
    const QString rolls = QStringLiteral("Točí se. Teď nelze hodit.");
    start(true, QStringLiteral("Eliška"), 2);
    EXPECT_EQ(description(die), rolls);
    ui().mnuNovaHra->trigger();
    EXPECT_EQ(description(die), QStringLiteral("Ukazuje %1. Teď nelze hodit.").arg(hra().board().dieFace()));
    key(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(description(die), rolls);
    start();
    EXPECT_EQ(description(die), mayThrow);
    EXPECT_EQ(description(ui().imgFig[1]), "V základně.");
    EXPECT_EQ(ui().imgFig[5]->accessibleName(), "Petr, figurka 1");
    EXPECT_EQ(ui().lblJmenoHrace[2]->accessibleName(), "Petr");
    rollTo(6);
    key(Qt::Key_Space, " ");
    EXPECT_EQ(description(die), "Ukazuje 6. Teď nelze hodit.");
    EXPECT_EQ(description(ui().imgFig[1]),
              "V základně. Může táhnout ze základny na start. Lze táhnout: klepnutím nebo klávesou 1 (na české "
              "klávesnici +) nebo 1 na numerické klávesnici.");
    ui().mnuNovaHra->trigger();
    EXPECT_EQ(description(ui().imgFig[1]), "V základně.") << "New game takes the offer away";
    key(Qt::Key_Escape, "\x1b");
    EXPECT_TRUE(description(ui().imgFig[1]).startsWith("V základně. Může táhnout ze základny na start."));
    key(Qt::Key_1, "1");
    EXPECT_EQ(description(ui().imgFig[1]), "Na poli 1.");
    EXPECT_EQ(description(die), mayThrow);
    place(1, 44);
    place(2, 43);
    place(3, 42);
    place(4, 39);
    rollTo(2);
    key(Qt::Key_Space, " ");
    key(Qt::Key_4, "4");
    ASSERT_TRUE(hra().gameOver());
    EXPECT_EQ(description(die), "Ukazuje 2. Teď nelze hodit.");
    EXPECT_EQ(description(ui().picStupne[0]), "1. místo: Eliška, 2. místo: Petr");
    EXPECT_EQ(ui().picStupne[1]->accessibleName(), "1. místo: Eliška");
}

// A name put into a box by assistive technology (set-text, as dictation and
// on-screen keyboards do) is the name the game uses; a box the game has
// disabled keeps its name.
TEST_F(Sentences, ANameSetThroughAssistiveTechnologyIsTheName) {
    ui().mnuNovaHra->trigger();
    SetupPanelWidget& panel = this->panel();
    click(panel.optPocetHracu[2]);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(panel.txtJmenoHrace[1]);
    box->setText(QAccessible::Value, QStringLiteral("Dagmar"));
    EXPECT_EQ(ui().lblJmenoHrace[1]->text(), "Dagmar");
    ASSERT_NE(box->editableTextInterface(), nullptr);
    box->editableTextInterface()->replaceText(0, 6, QStringLiteral("Jana"));
    EXPECT_EQ(panel.txtJmenoHrace[1]->text(), "Jana");
    EXPECT_EQ(ui().lblJmenoHrace[1]->text(), "Jana");
    const QString third = panel.txtJmenoHrace[3]->text();
    QAccessible::queryAccessibleInterface(panel.txtJmenoHrace[3])->setText(QAccessible::Value, QStringLiteral("Nikdo"));
    EXPECT_EQ(panel.txtJmenoHrace[3]->text(), third) << "player 3 takes no part";
    EXPECT_EQ(ui().lblJmenoHrace[3]->text(), third);
    click(panel.optZacina[1]);
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(news().startsWith("Nová hra: Jana, ")) << news().toStdString();
    EXPECT_EQ(ui().imgFig[1]->accessibleName(), "Jana, figurka 1");
}

// While the panel is open the keyboard is in it and the board's news is not
// heard; the game behind it may go on. Closing the panel with Escape says
// once what happened meanwhile; START says only the new game.
TEST_F(Sentences, WhatTheGameDidBehindThePanelIsSaidWhenItCloses) {
    start(true, QStringLiteral("Eliška"), 2);
    news();
    random.r = rFor(6, 1, 5);
    ui().mnuNovaHra->trigger();
    clock.advance(2 * kComputerDelayMs);
    EXPECT_EQ(news(), "") << "nothing is said into the panel";
    random.r = rFor(2, 1, 5);
    key(Qt::Key_Escape, "\x1b");
    ASSERT_FALSE(ui().frmStartHry->isVisible());
    EXPECT_EQ(news(), "Mezitím se hrálo dál. PC hází 6. PC táhne figurkou 4 ze základny na start.");
    EXPECT_EQ(window.focusWidget(), ui().boardWidget);
}

TEST_F(Sentences, StartReplacesWhatTheOldGameDidBehindThePanel) {
    start(true, QStringLiteral("Eliška"), 2);
    news();
    ui().mnuNovaHra->trigger();
    clock.advance(kComputerDelayMs);
    EXPECT_EQ(news(), "");
    start();
    EXPECT_EQ(news(), "Nová hra: Eliška, Petr. Začíná Eliška. Může házet.");
}

// The catch-up is said once: a second New game and Escape with nothing new
// behind them say nothing, and after START nothing of the old game comes back.
TEST_F(Sentences, TheCatchUpIsSaidOnceAndStartDropsIt) {
    start(true, QStringLiteral("Eliška"), 2);
    news();
    random.r = rFor(2, 1, 5);
    ui().mnuNovaHra->trigger();
    clock.advance(kComputerDelayMs);
    key(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(news(), "Mezitím se hrálo dál. PC hází 2. Nelze táhnout.");
    ui().mnuNovaHra->trigger();
    key(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(news(), "") << "nothing said twice";

    ui().mnuNovaHra->trigger();
    click(panel().chkPCHrac[2]);
    click(panel().chkPCHrac[2]);  // a computer again, with its name back
    clock.advance(3 * kComputerDelayMs);  // a pause runs out behind the panel
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(news(), "Nová hra: Eliška, počítač PC. Začíná počítač PC.");
    ui().mnuNovaHra->trigger();
    key(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(news(), "") << "the replaced game's news never comes back";
}

// News still on its way when the panel opens is said then, not saved as
// what happened meanwhile.
TEST_F(Sentences, NewsOnItsWayWhenThePanelOpensIsSaidFirst) {
    start();
    news();
    rollTo(2);
    key(Qt::Key_Space, " ");  // its sentences wait for the event loop
    ui().mnuNovaHra->trigger();
    EXPECT_EQ(news(), "Eliška hází 2. Nelze táhnout.");
    clock.advance(kPauseMs);
    key(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(news(), "Mezitím se hrálo dál. Eliška může házet znovu.");
}

// Two computers play on behind the panel for a long while: the catch-up
// says that earlier events were left out and gives whole events only, the
// latest ones.
TEST_F(Sentences, ALongWaitBehindThePanelTellsTheLatestWholeEvents) {
    setUpTwoComputers();
    key(Qt::Key_Return, QStringLiteral("\r"));
    news();
    playWithTheGamesOwnDie(7);
    ui().mnuNovaHra->trigger();
    clock.advance(25000);
    key(Qt::Key_Escape, "\x1b");
    const QString catchUp = news();
    const QString head = QStringLiteral("Mezitím se hrálo dál. Starší události vynechávám. ");
    ASSERT_TRUE(catchUp.startsWith(head)) << catchUp.toStdString();
    const QString told = catchUp.mid(head.size());
    EXPECT_TRUE(told.startsWith(QStringLiteral("PC za ")) || told.startsWith(QStringLiteral("Na tahu je ")))
        << "a whole event first: " << told.toStdString();
    // "Nelze táhnout." never comes alone: the sentence before it, which ends
    // at the full stop two characters before it, says who threw.
    int unusable = 0;
    for (qsizetype at = told.indexOf(QStringLiteral("Nelze táhnout.")); at >= 0;
         at = told.indexOf(QStringLiteral("Nelze táhnout."), at + 1)) {
        ++unusable;
        const qsizetype sentenceBefore = at >= 3 ? told.lastIndexOf(u'.', at - 3) : -1;
        EXPECT_TRUE(at >= 2 && told.lastIndexOf(QStringLiteral(" hází "), at) > sentenceBefore)
            << "who threw comes with it: " << told.toStdString();
    }
    EXPECT_GT(unusable, 0) << told.toStdString();
}

// Two computers, every throw a 2, all in the base: each throw is one event
// ("... hází 2. Nelze táhnout."), every third passes the turn (one more
// event), and a throw comes every two seconds. The panel opens when
// `openAt` ms of the game have passed and Escape closes it at `closeAt`.
class CatchUp : public Sentences {
protected:
    QString behindThePanel(std::int64_t openAt, std::int64_t closeAt) {
        setUpTwoComputers();
        random.r = rFor(2, 1, 5);
        key(Qt::Key_Return, QStringLiteral("\r"));
        clock.advance(openAt);
        news();
        ui().mnuNovaHra->trigger();
        news();
        clock.advance(closeAt - openAt);
        key(Qt::Key_Escape, "\x1b");
        return news();
    }
    static QString throwOf(int p) {
        return QStringLiteral("PC za %1 hází 2. Nelze táhnout. ").arg(p == 1 ? u"žluté" : u"zelené");
    }
    static QString turnOf(int p) {
        return QStringLiteral("Na tahu je počítač PC za %1. ").arg(p == 1 ? u"žluté" : u"zelené");
    }
};

// Ten events behind the panel: all are said, and nothing is said left out.
TEST_F(CatchUp, TenEventsAreAllSaid) {
    // Throws at 1, 3 and 5 s (the turn passes at 5 s), 7, 9, 11 (and the
    // turn), 13 and 15 s: ten events.
    const QString said = behindThePanel(0, 15000);
    const QString expected = QStringLiteral("Mezitím se hrálo dál. ") + throwOf(1) + throwOf(1) + throwOf(1) + turnOf(2) +
                             throwOf(2) + throwOf(2) + throwOf(2) + turnOf(1) + throwOf(1) + throwOf(1);
    EXPECT_EQ(said, expected.trimmed());
}

// Eleven events behind the panel: the latest ten are said, after one
// sentence that older ones are left out.
TEST_F(CatchUp, OfElevenEventsTheLatestTenAreSaid) {
    // The throw at 1 s is heard before the panel opens; behind it come the
    // throws at 3 and 5 s, the turn, 7, 9, 11, the turn, 13, 15, 17 and the
    // turn: eleven, the oldest of them the throw at 3 s.
    const QString said = behindThePanel(1500, 17000);
    const QString expected = QStringLiteral("Mezitím se hrálo dál. Starší události vynechávám. ") + throwOf(1) +
                             turnOf(2) + throwOf(2) + throwOf(2) + throwOf(2) + turnOf(1) + throwOf(1) + throwOf(1) +
                             throwOf(1) + turnOf(2);
    EXPECT_EQ(said, expected.trimmed());
    EXPECT_EQ(said.count(QStringLiteral("Starší události vynechávám.")), 1);
}

// After Escape the board, the accessible names and every sentence name the
// running game's players, also in what the game did behind the panel while
// the panel's boxes said otherwise.
TEST_F(Sentences, AfterEscapeEverythingNamesTheRunningGamesPlayers) {
    start(true, QStringLiteral("Eliška"), 2);
    news();
    random.r = rFor(2, 1, 5);
    ui().mnuNovaHra->trigger();
    click(panel().chkPCHrac[2]);  // unticked: the label says "hráč 2" while the panel is open
    typeName(1, QStringLiteral("Jana"));
    EXPECT_EQ(ui().lblJmenoHrace[2]->text(), QStringLiteral("hráč 2"));
    clock.advance(kComputerDelayMs);
    key(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(news(), "Mezitím se hrálo dál. PC hází 2. Nelze táhnout.");
    EXPECT_EQ(ui().lblJmenoHrace[1]->text(), QStringLiteral("Eliška"));
    EXPECT_EQ(ui().lblJmenoHrace[2]->text(), QStringLiteral("PC"));
    EXPECT_EQ(ui().lblJmenoHrace[1]->accessibleName(), QStringLiteral("Eliška"));
    EXPECT_EQ(ui().lblJmenoHrace[2]->accessibleName(), QStringLiteral("PC"));
    EXPECT_EQ(ui().imgFig[1]->accessibleName(), QStringLiteral("Eliška, figurka 1"));
    EXPECT_EQ(ui().imgFig[5]->accessibleName(), QStringLiteral("PC, figurka 1"));
    clock.advance(4 * kComputerDelayMs);  // the computer's two more throws, and the pause
    EXPECT_EQ(news().toStdString(), "PC hází 2. Nelze táhnout. PC hází 2. Nelze táhnout. Na tahu je Eliška.");
    clock.advance(kPauseMs);
    EXPECT_EQ(throwAndHear(3), "Eliška hází 3. Nelze táhnout.");
}

// Players who would be heard alike (two computers, two people of one name
// however written) are told apart by the side they play, everywhere they are
// named; the labels show the names as typed.
TEST_F(Sentences, PlayersHeardAlikeAreToldApartByTheirSide) {
    ui().mnuNovaHra->trigger();
    click(panel().optPocetHracu[4]);
    typeName(1, QStringLiteral("eva"));
    click(panel().chkPCHrac[2]);
    click(panel().chkPCHrac[3]);
    typeName(4, QStringLiteral(" Eva "));
    click(panel().optZacina[1]);
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(news(), "Nová hra: eva za žluté, počítač PC za zelené, počítač PC za červené, Eva za modré. "
                      "Začíná eva za žluté. Může házet.");
    EXPECT_EQ(ui().lblJmenoHrace[2]->text(), QStringLiteral("PC"));
    EXPECT_EQ(ui().lblJmenoHrace[3]->accessibleName(), QStringLiteral("PC za červené"));
    EXPECT_EQ(ui().imgFig[5]->accessibleName(), QStringLiteral("PC za zelené, figurka 1"));
    EXPECT_EQ(ui().imgFig[13]->accessibleName(), QStringLiteral("Eva za modré, figurka 1"));
    key(Qt::Key_S, "s");
    const QString bases = QStringLiteral("figurka 1 v základně, figurka 2 v základně, figurka 3 v základně, figurka 4 v základně");
    EXPECT_EQ(news(), "Na tahu je eva za žluté. Může házet. Eva za žluté: " + bases + ". PC za zelené: " + bases +
                          ". PC za červené: " + bases + ". Eva za modré: " + bases + u'.')
        << "each sentence of the readout begins with a capital";
    EXPECT_EQ(throwAndHear(2), "Eva za žluté hází 2. Nelze táhnout.");
}

// Names that differ only in the runs of spaces inside them sound alike, and
// are told apart; only the players who take part count: a ticked computer
// box of a player left out makes nobody "PC za ...".
TEST_F(Sentences, OnlyNamesHeardAlikeAmongThePlayersAreToldApart) {
    ui().mnuNovaHra->trigger();
    click(panel().optPocetHracu[4]);
    click(panel().chkPCHrac[4]);  // player 4 becomes "PC", then does not take part
    click(panel().optPocetHracu[3]);
    typeName(1, QStringLiteral("Eva Nová"));
    typeName(2, QStringLiteral("Eva  Nová"));
    click(panel().chkPCHrac[3]);
    click(panel().optZacina[1]);
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(news(), "Nová hra: Eva Nová za žluté, Eva  Nová za zelené, počítač PC. Začíná Eva Nová za žluté. "
                      "Může házet.");
}

// S and O go by the letter on a layout that types Latin letters, by the place
// of the US S and O on the others, and by the key where neither comes; on
// every layout of the table.
TEST_F(Sentences, SAndOFromEveryLayout) {
    start();
    const QString thrown = throwAndHear(2);
    ASSERT_EQ(thrown, "Eliška hází 2. Nelze táhnout.");
    for (char speech : {'O', 'S'})
        for (const testing::LayoutKey& k : testing::layoutKeys()) {
            if (k.speech != speech) continue;
            key(k.key, QString::fromUtf16(k.text), k.modifiers, k.scanCode);
            const QString said = news();
            if (speech == 'O')
                EXPECT_EQ(said, thrown) << k.name;
            else
                EXPECT_TRUE(said.startsWith("Na tahu je Eliška. Kostka ukazuje 2.")) << k.name << ": " << said.toStdString();
        }
}

// --- Each player's pieces by their own numbers ---------------------------------

const std::array<QString, 4> kFourNames{QStringLiteral("Eliška"), QStringLiteral("Bára"), QStringLiteral("Cyril"),
                                        QStringLiteral("Dana")};

// The offer, the piece's name and description, the key and the move all
// count a piece within its owner's four, for every player.
class EveryPlayersPieces : public Sentences, public ::testing::WithParamInterface<int> {};

TEST_P(EveryPlayersPieces, AreNumberedOneToFourWithinTheirOwnersFour) {
    const int p = GetParam();
    const int number = p % kPiecesPerPlayer + 1;  // another number for each player
    const int k = firstPiece(p) + number - 1;
    const int from = startSquare(p) + 2;
    const QString name = kFourNames[p - 1];
    startFour(kFourNames, p);
    place(k, from);
    const QString offer = throwAndHear(3);
    const QString to = QStringLiteral("z pole %1 na pole %2").arg(from).arg(from + 3);
    EXPECT_EQ(offer, QStringLiteral("%1 hází 3. Může táhnout: figurka %2 %3.").arg(name).arg(number).arg(to));
    EXPECT_EQ(ui().imgFig[k]->accessibleName(), QStringLiteral("%1, figurka %2").arg(name).arg(number));
    EXPECT_EQ(ui().imgFig[k]->accessibleDescription(),
              QStringLiteral("Na poli %1. Může táhnout %2. Lze táhnout: klepnutím nebo klávesou %3 (na české "
                             "klávesnici %4) nebo %3 na numerické klávesnici.")
                  .arg(from)
                  .arg(to)
                  .arg(number)
                  .arg(QChar(kCzechNumberRow[number])));
    key(Qt::Key_0 + number, QString::number(number));
    EXPECT_EQ(hra().state().Pozice[k], from + 3) << "the key of that number moves that piece";
    EXPECT_TRUE(news().startsWith(QStringLiteral("%1 táhne figurkou %2 %3.").arg(name).arg(number).arg(to)));
}

INSTANTIATE_TEST_SUITE_P(Players, EveryPlayersPieces, ::testing::Range(1, kPlayers + 1));

// --- Where an offered piece would land is where it lands -----------------------

struct LandingCase {
    const char* name;
    int player;
    int number;    // the piece within its owner's four
    int position;  // where it stands, 0 in the yard
    int throwOf;
    const char* said;  // the offer's words for that piece
    int lands;         // Pozice after the move
};

class Landing : public Sentences, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(Landing, TheOfferAndTheDescriptionNameTheSquareTheMoveReaches) {
    const LandingCase& c = GetParam();
    const int k = firstPiece(c.player) + c.number - 1;
    startFour(kFourNames, c.player);
    place(k, c.position);
    const QString offer = throwAndHear(c.throwOf);
    const QString said = QString::fromUtf8(c.said);
    EXPECT_TRUE(offer.contains(QStringLiteral("figurka %1 %2").arg(c.number).arg(said))) << offer.toStdString();
    EXPECT_TRUE(ui().imgFig[k]->accessibleDescription().contains(QStringLiteral("Může táhnout ") + said))
        << ui().imgFig[k]->accessibleDescription().toStdString();
    key(Qt::Key_0 + c.number, QString::number(c.number));
    EXPECT_EQ(hra().state().Pozice[k], c.lands);
    EXPECT_TRUE(news().contains(QStringLiteral("figurkou %1 %2.").arg(c.number).arg(said)));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Landing,
    ::testing::Values(LandingCase{"OutOfTheYard", 3, 2, 0, 6, "ze základny na start", 21},
                      LandingCase{"OnTheRing", 2, 4, 14, 5, "z pole 14 na pole 19", 19},
                      LandingCase{"AcrossSquare40", 2, 1, 38, 5, "z pole 38 na pole 3", 3},
                      LandingCase{"IntoTheHome", 4, 3, 28, 4, "z pole 28 do domečku na 2. pole", 42},
                      LandingCase{"WithinTheHome", 1, 2, 41, 2, "z 1. na 3. pole domečku", 43}),
    [](const auto& param) { return std::string(param.param.name); });

// --- The open panel keeps the board's keys ---------------------------------------

// With the game behind the panel able to go on (its pause has run out and
// the die is live for a person), no key that the focused control does not
// use throws, moves or reads the board.
TEST_F(Sentences, NoKeyInThePanelReachesTheBoardBehindIt) {
    start();
    rollTo(2);
    key(Qt::Key_Space, " ");  // nothing to move: a pause, then the die comes back
    news();
    ui().mnuNovaHra->trigger();
    clock.advance(kPauseMs);
    ASSERT_TRUE(hra().personMayThrow()) << "the game behind the panel has gone on";
    SetupPanelWidget& panel = this->panel();
    news();
    const GameState before = hra().state();
    for (QWidget* control : panelControls()) {
        // The name boxes take digits and letters themselves.
        auto* b = qobject_cast<QAbstractButton*>(control);
        if (!b || !b->isEnabled()) continue;
        b->setFocus(Qt::TabFocusReason);
        for (int digit = 1; digit <= 4; ++digit) {
            key(Qt::Key_0 + digit, QString::number(digit));
            key(Qt::Key_0 + digit, QString::number(digit), Qt::KeypadModifier);
        }
        key(Qt::Key_S, "s");
        key(Qt::Key_O, "o");
        ASSERT_TRUE(panel.isVisible()) << b->text().toStdString();
        EXPECT_EQ(hra().state().PocetHodu, before.PocetHodu) << b->text().toStdString();
        EXPECT_EQ(hra().state().Pozice, before.Pozice) << b->text().toStdString();
    }
    key(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(news(), "Mezitím se hrálo dál. Eliška může házet znovu.")
        << "what the game did is said, and nothing was read from the board while the panel was open";
    EXPECT_TRUE(hra().personMayThrow());
}

// --- Only what is there ----------------------------------------------------------

// Every control the accessibility tree offers as showing is one a person
// sees, and has a name.
void checkTree(QAccessibleInterface* node, const char* state, QStringList& faults) {
    if (!node) return;
    const QAccessible::State s = node->state();
    QWidget* w = node->object() && node->object()->isWidgetType() ? static_cast<QWidget*>(node->object()) : nullptr;
    if (w && !s.invisible && !w->isVisible()) faults << QStringLiteral("%1: %2 hidden but showing").arg(state, w->metaObject()->className());
    static const QList<QAccessible::Role> controls{QAccessible::Button, QAccessible::CheckBox, QAccessible::RadioButton,
                                                   QAccessible::EditableText, QAccessible::StaticText,
                                                   QAccessible::Graphic, QAccessible::PushButton};
    if (!s.invisible && controls.contains(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
        faults << QStringLiteral("%1: unnamed %2 at %3,%4")
                      .arg(state, w ? w->metaObject()->className() : "?")
                      .arg(node->rect().x())
                      .arg(node->rect().y());
    if (s.invisible) return;
    for (int i = 0; i < node->childCount(); ++i) checkTree(node->child(i), state, faults);
}

using AccessibleTree = testing::WindowFixture<>;

TEST_F(AccessibleTree, ShowsOnlyWhatIsSeenAndNamesIt) {
    playWithTheGamesOwnDie(9);
    QStringList faults;
    const auto check = [&](const char* state) {
        checkTree(QAccessible::queryAccessibleInterface(&window), state, faults);
    };
    check("intro");
    for (int k = 1; k <= kPieces; ++k)
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(ui().imgFig[k])->state().invisible) << "piece " << k;
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(ui().imgKostka[0])->state().invisible) << "the die";
    ui().mnuNovaHra->trigger();
    check("panel");
    click(panel().optPocetHracu[4]);
    for (int p = 1; p <= 4; ++p) click(panel().chkPCHrac[p]);
    click(panel().cmdStart);
    check("playing");
    for (int i = 0; i < 20000 && !hra().gameOver(); ++i) clock.advance(1000);
    ASSERT_TRUE(hra().gameOver());
    check("podium");
    for (int k = 1; k <= kPieces; ++k)
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(ui().imgFig[k])->state().invisible) << "piece " << k;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
}  // namespace panoly
