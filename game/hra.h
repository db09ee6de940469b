// Module hra: the game state, the rules and every handler that holds them.
// One Hra is one run of the program: the state lives as long as it does and
// START replaces the game in it. Handlers run one at a time and to their end;
// the five timers tick through whatever TimerDriver the owner attaches (Qt in
// the program, a VirtualClock in tests and the simulator).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "borvan_funkce.h"
#include "geometry.h"
#include "setup_panel.h"
#include "timer.h"

namespace panoly {

inline constexpr i16 kTrue = -1;   // truth values of the game state
inline constexpr i16 kFalse = 0;

inline constexpr int kDieTickMs = 100;      // a new die face
inline constexpr int kBlinkMs = 500;        // the name of the player on turn blinks
inline constexpr int kPauseMs = 1000;       // after a throw that cannot be used
inline constexpr int kComputerDelayMs = 1000;  // before the computer throws, and moves

// The variables of the game, all 16-bit, indexed from 1 as the rules name
// them (index 0 unused), except the column of Hraci. Every one starts as 0.
// Only what changes during a game lives here; where a square or a yard slot
// lies on the board is in the constant tables of geometry.h.
struct GameState {
    // 0 base, 1..40 ring square, 41..44 home square 1..4 of the owner.
    std::array<i16, kPieces + 1> Pozice{};
    // The piece has passed from square 40 to square 1 since leaving its base.
    std::array<i16, kPieces + 1> PresCtyricet{};
    // After that, it has stepped onto square 7; needed to enter the home.
    std::array<i16, kPieces + 1> ZaSedmou{};
    // (p,0) finishing place, 0 while playing; (p,1) 1 = computer, 0 = person.
    std::array<std::array<i16, 2>, kPlayers + 1> Hraci{};
    i16 PocetHracu = 0;
    i16 NaTahu = 0;
    i16 Hod = 0;
    i16 PocetHodu = 0;
};

// What happens in a game, told to every listener (the window's descriptions
// and announcements, the simulator's trace, tests); all no-ops here.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    virtual void started(int /*players*/, int /*first*/) {}
    // offered: bit k set for every piece k enabled by the evaluation
    virtual void thrown(int /*player*/, int /*hod*/, unsigned /*offered*/) {}
    virtual void moved(int /*player*/, int /*piece*/, int /*from*/, int /*to*/, int /*captured*/,
                       bool /*pres*/, bool /*za7*/) {}
    virtual void turnPassed(int /*player*/) {}
    // The die of the player on turn rolls again and waits for a throw: the
    // start of a turn, a throw again after a pause or a 6.
    virtual void dieLive(int /*player*/) {}
    virtual void ended(const std::array<int, 4>& /*places*/) {}
    // The setup panel opens (New game) or closes again without START, the
    // game behind it going on where it stood.
    virtual void panelShown(bool /*shown*/) {}
};

class Hra {
public:
    explicit Hra(RandomSource& random);
    Hra(const Hra&) = delete;
    Hra& operator=(const Hra&) = delete;

    GameState state;
    Board board;
    SetupPanel panel;

    Timer tmrKostka{kDieTickMs};
    Timer tmrUrceniHrace{kBlinkMs};
    Timer tmrCekaniKostky{kPauseMs};
    Timer tmrPCKostka{kComputerDelayMs};
    Timer tmrHraPC{kComputerDelayMs};
    std::array<Timer*, 5> timers() {
        return {&tmrKostka, &tmrUrceniHrace, &tmrCekaniKostky, &tmrPCKostka, &tmrHraPC};
    }

    // Who hears what happens, in the order they were added. A listener
    // outliving the game removes itself before it goes.
    void addListener(GameEvents& listener) { listeners_.push_back(&listener); }
    void removeListener(GameEvents& listener);

    // Module hra.
    void PripravHru();
    void DalsiHrac(bool afterMove);
    void ZobrazStupne();

    // The rules, in the click handlers of the die and of the pieces.
    void imgKostka_Click(int index);
    void imgFig_Click(int index);

    // Timer ticks.
    void tmrKostka_Timer();
    void tmrUrceniHrace_Timer();
    void tmrCekaniKostky_Timer();
    void tmrPCKostka_Timer();
    void tmrHraPC_Timer();

    // The setup panel and the menu.
    void optPocetHracu_Click(int index);
    void chkPCHrac_Click(int index);
    void txtJmenoHrace_Change(int index);
    void cmdStart_Click();
    void mnuNovaHra_Click();
    // Closes the panel that New game opened without starting a new game: the
    // game goes on exactly where New game held it.
    void closePanel();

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
    // never finished holds the last place.
    int finalPlace(int p) const { return state.Hraci[p][0] != 0 ? state.Hraci[p][0] : state.PocetHracu; }

    // Who may act on the board just now. Clicks, keys, the pointer, the
    // accessible texts and the computer's timers all ask here.
    bool personOnTurn() const { return onTurn() && state.Hraci[state.NaTahu][1] == 0; }
    bool computerOnTurn() const { return onTurn() && state.Hraci[state.NaTahu][1] != 0; }
    // The die waits for a person's throw.
    bool personMayThrow() const { return board.dieEnabled() && personOnTurn(); }
    // Piece k is offered to a person.
    bool personMayMove(int k) const;
    // The player on turn's n-th piece (1..4), or 0 when nobody is on turn.
    int pieceOfPlayerOnTurn(int n) const;
    // Where piece k of the player on turn lands with the throw Hod (its start
    // square when it leaves the base), 0 when the throw carries it too far.
    int landingOf(int k) const;
    // The die changes face ten times a second; its face is no throw.
    bool dieRolling() const { return tmrKostka.running(); }

private:
    bool onTurn() const { return state.NaTahu >= 1 && state.NaTahu <= kPlayers; }
    void makeDieLive();         // makes the die live for the player on turn
    int targetOf(int k) const;  // target of piece k for this throw, 0 for none
    bool ownPieceOn(int p, int position) const;
    bool anyPieceEnabled(int first, int last) const;  // pieces first..last
    bool computerMayThrow() const;
    bool computerMayMove() const;
    template <typename Call>
    void tell(Call call) {
        for (GameEvents* listener : listeners_) call(*listener);
    }

    RandomSource& random_;
    std::vector<GameEvents*> listeners_;
    bool gameOver_ = false;
    // The face on the die has been thrown. A throw made before the die's
    // next tick draws a face of its own, so no throw reuses the face of the
    // one before (nor the 0 a new program starts with).
    bool faceThrown_ = false;
    // What New game held of a running game: the die rolling and live, the
    // offered pieces. Forgotten as soon as the game goes on behind the panel.
    struct HeldByPanel {
        bool dieRolling = false;
        bool dieEnabled = false;
        unsigned offered = 0;  // bit k for piece k
    };
    std::optional<HeldByPanel> heldByPanel_;
};

}  // namespace panoly
