// The builder that describes a position, and its entry through the game.
#include "position_builder.h"

#include "game_invariants.h"

namespace panoly::testing {

// Only the player count and the player on turn are set here; every other field of the position
// keeps its default.
PositionBuilder::PositionBuilder(int players) {
    at_.state.PocetHracu = static_cast<i16>(players);
    at_.state.NaTahu = 1;
}

PositionBuilder PositionBuilder::from(const Hra& hra) {
    PositionBuilder out(hra.state().PocetHracu);
    out.at_.state = hra.state();
    // A running die-wait timer means the game is in the pause after a throw. Otherwise any enabled
    // piece means it waits for a move, and with none enabled `waiting` keeps its default.
    if (hra.tmrCekaniKostky().running()) {
        out.at_.waiting = Position::Waiting::Pause;
    } else {
        for (int k = 1; k <= kPieces; ++k)
            if (hra.board().piece(k).enabled) out.at_.waiting = Position::Waiting::Move;
    }
    return out;
}

PositionBuilder& PositionBuilder::computer(int p) {
    at_.state.Hraci[p][1] = 1;
    return *this;
}

PositionBuilder& PositionBuilder::finished(int p, int place) {
    at_.state.Hraci[p][0] = static_cast<i16>(place);
    return *this;
}

PositionBuilder& PositionBuilder::onTurn(int p) {
    at_.state.NaTahu = static_cast<i16>(p);
    return *this;
}

PositionBuilder& PositionBuilder::throwsBefore(int count) {
    at_.state.PocetHodu = static_cast<i16>(count);
    return *this;
}

PositionBuilder& PositionBuilder::piece(int k, int position) {
    // The flags come from flagsAt for the piece's owner, so they match what a game would leave on
    // that square.
    const PieceFlags flags = flagsAt(ownerOf(k), position);
    return piece(k, position, flags.pres, flags.za7);
}

PositionBuilder& PositionBuilder::piece(int k, int position, bool pres, bool za7) {
    at_.state.Pozice[k] = static_cast<i16>(position);
    // The state holds these flags as kTrue or kFalse rather than as bool.
    at_.state.PresCtyricet[k] = pres ? kTrue : kFalse;
    at_.state.ZaSedmou[k] = za7 ? kTrue : kFalse;
    return *this;
}

// throwing, moving and pausing each set both Hod and waiting, so whichever is called last decides
// what the position waits for.
PositionBuilder& PositionBuilder::throwing(int hod) {
    at_.state.Hod = static_cast<i16>(hod);
    at_.waiting = Position::Waiting::Throw;
    return *this;
}

PositionBuilder& PositionBuilder::moving(int hod) {
    at_.state.Hod = static_cast<i16>(hod);
    at_.waiting = Position::Waiting::Move;
    return *this;
}

PositionBuilder& PositionBuilder::pausing(int hod) {
    at_.state.Hod = static_cast<i16>(hod);
    at_.waiting = Position::Waiting::Pause;
    return *this;
}

std::string PositionBuilder::enter(Hra& hra) const {
    // The invariants are checked only once the game has accepted the position.
    if (std::string refused = hra.enter(at_); !refused.empty()) return "the game refused the position: " + refused;
    return brokenInvariant(hra);
}

}  // namespace panoly::testing
