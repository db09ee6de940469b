// HeadlessTarget: Hra on a virtual clock with the program's own generator.
#include "headless_target.h"

#include "game_invariants.h"

namespace panoly::fuzz {

HeadlessTarget::HeadlessTarget(std::uint64_t seed)
    : random_(seed, [this] { return clock_.now(); }), hra_(random_) {
    hra_.attachTimers(clock_);
}

void HeadlessTarget::apply(const Action& a) {
    switch (a.kind) {
    // Info never reaches the game. It only sets the modal flag.
    case Kind::InfoOpen: infoOpen_ = true; return;
    case Kind::InfoClose: infoOpen_ = false; return;
    default: break;
    }
    // While Info is open, only Wait gets through, so timers keep ticking while clicks are lost.
    if (infoOpen_ && a.kind != Kind::Wait) return;
    play(hra_, clock_, a);
}

void play(Hra& hra, VirtualClock& clock, const Action& a) {
    // Read once, before the action, so an action sees the panel as it was when it arrived.
    const bool panel = hra.panel().visible();
    switch (a.kind) {
    case Kind::Wait: clock.advance(a.arg); break;
    case Kind::Die: hra.clickDie(); break;
    case Kind::Piece: hra.clickPiece(a.arg); break;
    case Kind::Count: if (panel) hra.clickPlayerCount(a.arg); break;
    case Kind::Computer: if (panel) hra.clickComputerBox(a.arg); break;
    case Kind::Starts: if (panel) hra.clickStarter(a.arg); break;
    case Kind::Name: if (panel) hra.typeName(a.arg, oddNames()[static_cast<std::size_t>(a.value)]); break;
    case Kind::Start: if (panel) hra.cmdStart_Click(); break;
    case Kind::NewGame: hra.mnuNovaHra_Click(); break;
    case Kind::ClosePanel: hra.closePanel(); break;
    // Key, Access and Screen need the window. Here they do nothing.
    default: break;
    }
}

std::string HeadlessTarget::broken() { return testing::brokenInvariant(hra_); }

std::unique_ptr<Target> makeHeadless(std::uint64_t seed) { return std::make_unique<HeadlessTarget>(seed); }

}  // namespace panoly::fuzz
