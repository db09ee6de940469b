// Module hra: the game state and every handler that plays by the rules
// (moves.h) and shows on the board what they did. One Hra is one run of the
// program: the state lives as long as it does and START replaces the game in
// it. Handlers run one at a time and to their end; the five timers tick
// through whatever TimerDriver the owner attaches (Qt in the program, a
// VirtualClock in tests and panoly-shot).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "borvan_funkce.h"
#include "game_events.h"
#include "game_state.h"
#include "geometry.h"
#include "moves.h"
#include "pace.h"
#include "position.h"
#include "setup_panel.h"
#include "timer.h"

namespace panoly {

// One run of the game behind its wall: outside game/ it changes only through
// its commands (the clicks, the panel's controls, START, New game, Escape,
// End, stopping every timer, entering a position it has checked, the
// window's load step and the ticks it armed, delivered by its driver) and
// is read through const views, so no view or tool can write it.
class Hra {
public:
    explicit Hra(RandomSource& random);
    // A game of its own standing where `other` stands, drawing from `random`:
    // for a search that branches a game, as a puzzle's state is duplicated.
    // Nobody hears it, no view draws it and its timers, armed as the
    // other's, tick only once they are attached to a driver.
    Hra(const Hra& other, RandomSource& random);
    Hra(const Hra&) = delete;
    Hra& operator=(const Hra&) = delete;

    static constexpr std::size_t kTimers = 5;

    // What the game is, read-only.
    const GameState& state() const { return state_; }
    const Board& board() const { return board_; }
    const SetupPanel& panel() const { return panel_; }
    const Timer& tmrKostka() const { return tmrKostka_; }
    const Timer& tmrUrceniHrace() const { return tmrUrceniHrace_; }
    const Timer& tmrCekaniKostky() const { return tmrCekaniKostky_; }
    const Timer& tmrPCKostka() const { return tmrPCKostka_; }
    const Timer& tmrHraPC() const { return tmrHraPC_; }
    std::array<const Timer*, kTimers> timers() const {
        std::array<const Timer*, kTimers> out{};
        for (std::size_t i = 0; i < kTimers; ++i) out[i] = everyTimer_[i];
        return out;
    }

    // The five timers tick through this driver from now on (Qt in the
    // program, a VirtualClock in tests and panoly-shot). The driver holds
    // handles only: it delivers the ticks of the timers the game armed.
    void attachTimers(TimerDriver& driver);
    // Every timer stops, so no tick of this game runs until a command arms
    // one again: End, a window going away, a test or tool done with a game.
    void stopEveryTimer();
    // The views that draw the board and the panel hear of every change of
    // them; null for none.
    void setBoardView(BoardView* view) { board_.setView(view); }
    void setPanelView(PanelView* view) { panel_.setView(view); }

    // Who hears what happens, in the order they were added. A listener
    // outliving the game removes itself before it goes.
    void addListener(GameEvents& listener) { listeners_.push_back(&listener); }
    void removeListener(GameEvents& listener);

    // The window's load step: the intro moves onto the board and covers it.
    void Form_Load() { board_.moveIntro({0, 0}); }

    // The setup panel and the menu: New game opens the panel, START starts a
    // game from it, Escape (closePanel) cancels it, End stops the game.
    void cmdStart_Click();
    void mnuNovaHra_Click();
    // Closes the panel that New game opened without starting a new game, as
    // a dialog's Cancel: the panel's edits are undone (the names, the labels
    // and the computer boxes are the running game's again) and the game goes
    // on exactly where New game held it.
    void closePanel();
    // End: every timer stops, so no tick of this game runs afterwards.
    void mnuKonec_Click() { stopEveryTimer(); }

    // Enters a running game's position whole, the panel closed and the
    // pieces the throw offers offered, as a puzzle is set up from its
    // description: refused, with the game left as it was, unless a game
    // could stand there (unplayable, position.h). What was wrong, "" when
    // it was entered. Nobody is told.
    std::string enter(const Position& at);

    // What a person can do, with the controls' own behaviour in front of the
    // handlers: a disabled control takes no input, an option is selected and a
    // check box toggled before its click is raised, a text box reports only a
    // real change. The window forwards input here; so do tests.
    void clickDie();
    void clickPiece(int k);
    void clickPlayerCount(int i);
    void clickComputerBox(int p);
    void clickStarter(int i);
    void typeName(int p, const std::string& text);

    bool gameOver() const { return gameOver_; }
    // Player p's place once the game is over (1..PocetHracu): the one who
    // never finished holds the last place. 0 for a player who does not take
    // part.
    int finalPlace(int p) const {
        if (p < 1 || p > state_.PocetHracu) return 0;
        return state_.Hraci[p][0] != 0 ? state_.Hraci[p][0] : state_.PocetHracu;
    }
    // The name player p plays the running game under: the name box's text
    // when START began it, "hráč p" before the first game. The panel's edits
    // change the label at once but not this, until the next START.
    const std::string& playerName(int p) const { return names_[p]; }
    // The running game's players as START seated them.
    Seats seats() const;

    // Who may act on the board just now. Clicks, keys, the pointer, the
    // accessible texts and the computer's timers all ask here.
    bool personOnTurn() const { return onTurn() && state_.Hraci[state_.NaTahu][1] == 0; }
    bool computerOnTurn() const { return onTurn() && state_.Hraci[state_.NaTahu][1] != 0; }
    // The die waits for a person's throw.
    bool personMayThrow() const { return board_.dieEnabled() && personOnTurn(); }
    // Piece k is offered to a person.
    bool personMayMove(int k) const;
    // The player on turn's n-th piece (1..4), or 0 when nobody is on turn.
    int pieceOfPlayerOnTurn(int n) const;
    // Where piece k of the player on turn lands with the throw Hod (its start
    // square when it leaves the base), 0 when the throw carries it too far.
    int landingOf(int k) const { return panoly::landingOf(state_, k); }
    // The die changes face ten times a second; its face is no throw.
    bool dieRolling() const { return tmrKostka_.running(); }

private:

    // Module hra.
    void PripravHru();
    void DalsiHrac(bool afterMove);
    void ZobrazStupne();

    // The rules, in the click handlers of the die and of the pieces.
    void imgKostka_Click(int index);
    void imgFig_Click(int index);

    // Gives each timer its tick; once, as the game is made.
    void bindTimers();
    // Timer ticks.
    void tmrKostka_Timer();
    void tmrUrceniHrace_Timer();
    void tmrCekaniKostky_Timer();
    void tmrPCKostka_Timer();
    void tmrHraPC_Timer();

    // The panel's own handlers, raised by its controls.
    void optPocetHracu_Click(int index);
    void chkPCHrac_Click(int index);
    void txtJmenoHrace_Change(int index);

    bool onTurn() const { return state_.NaTahu >= 1 && state_.NaTahu <= kPlayers; }
    // The die comes live for the player on turn. Every way into a rolling
    // die comes through here: START, the end of a pause, a throw again after
    // a 6, the next player's turn and Escape.
    void makeDieLive();
    // New game holds the running game: the die stops, no piece and no die
    // takes a click. Escape gives it back (giveBackHeld) unless the game went
    // on behind the panel meanwhile.
    void holdForPanel();
    void giveBackHeld();
    Point pictureOf(int k) const;  // where piece k's picture stands for its position
    bool anyPieceEnabled(int first, int last) const;  // pieces first..last
    // No piece takes a click: after a move, at START, while the panel holds
    // the game.
    void disableEveryPiece() {
        for (int j = 1; j <= kPieces; ++j) board_.enablePiece(j, false);
    }
    bool computerMayMove() const;
    template <typename Call>
    void tell(Call call) {
        for (GameEvents* listener : listeners_) call(*listener);
    }

    RandomSource& random_;
    std::vector<GameEvents*> listeners_;
    bool gameOver_ = false;
    // The face on the die is no fresh draw: it was thrown, or it stood still
    // where a person could read it (the die was stopped, or has not ticked
    // since it came live). A throw then draws a face of its own, so nobody
    // can pick a throw by waiting for a face. makeDieLive, every way into a
    // live die, sets it and the die's tick clears it; nothing else writes it.
    bool staleFace_ = true;
    std::array<std::string, kPlayers + 1> names_{};
    // What New game held of a running game: the die rolling, the offered
    // pieces. Forgotten as soon as the game goes on behind the panel.
    struct HeldByPanel {
        bool dieRolling = false;
        unsigned offered = 0;  // bit k for piece k
    };
    std::optional<HeldByPanel> heldByPanel_;
    // The game went on behind the panel (its die came live, or a throw was
    // made): what New game held of it is forgotten, and Escape gives back
    // the game as it now stands. The one place that forgets it while a game
    // runs.
    void goesOnBehindPanel();
    // The panel as New game opened it, which Escape brings back.
    std::optional<SetupPanel::Values> panelAsOpened_;

    GameState state_;
    Board board_;
    SetupPanel panel_;
    Timer tmrKostka_{kDieTickMs};
    Timer tmrUrceniHrace_{kBlinkMs};
    Timer tmrCekaniKostky_{kPauseMs};
    Timer tmrPCKostka_{kComputerDelayMs};
    Timer tmrHraPC_{kComputerDelayMs};
    // The one list of the game's timers.
    const std::array<Timer*, kTimers> everyTimer_{&tmrKostka_, &tmrUrceniHrace_, &tmrCekaniKostky_, &tmrPCKostka_,
                                                  &tmrHraPC_};
};

}  // namespace panoly
