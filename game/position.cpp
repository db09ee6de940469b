// The check of a position before the game enters it.
#include "position.h"

#include "geometry.h"
#include "moves.h"

namespace panoly {

namespace {

std::string pieceText(int k) { return "piece " + std::to_string(k) + ": "; }

bool truth(i16 v) { return v == kTrue || v == kFalse; }

// The flags a piece of player p carries on `position`: players 2 to 4 cross
// from square 40 to square 1 on their way round, and after that pass
// square 7; player 1's way never crosses.
bool crossedAt(int p, int position) {
    return p != 1 && position != 0 && (position < startSquare(p) || position > kRingSquares);
}

bool everyPieceHome(const GameState& s, int p) {
    for (int k = firstPiece(p); k <= lastPiece(p); ++k)
        if (s.Pozice[k] <= kHomeOffset) return false;
    return true;
}

std::string players(const GameState& s) {
    const int n = s.PocetHracu;
    if (n < 1 || n > kPlayers) return "the number of players is not 1 to 4";
    if (s.NaTahu < 1 || s.NaTahu > n) return "the player on turn does not take part";
    int finished = 0;
    unsigned places = 0;
    for (int p = 1; p <= kPlayers; ++p) {
        const int place = s.Hraci[p][0], computer = s.Hraci[p][1];
        if (computer != 0 && computer != 1) return "player " + std::to_string(p) + " is neither a person nor the computer";
        if (p > n && place != 0) return "player " + std::to_string(p) + " does not take part but has a place";
        if (place == 0) continue;
        if (place < 1 || place > n || (places & (1u << place)) != 0)
            return "player " + std::to_string(p) + " holds a place no game gives";
        if (!everyPieceHome(s, p)) return "player " + std::to_string(p) + " has a place with a piece not home";
        places |= 1u << place;
        ++finished;
    }
    // The finishers hold the last places so far (the newest the last one),
    // and the game still runs: two players at least are still playing, or
    // the one player of a game alone.
    for (int place = n - finished + 1; place <= n; ++place)
        if ((places & (1u << place)) == 0) return "the finishers do not hold the last places";
    if (s.Hraci[s.NaTahu][0] != 0) return "the player on turn has finished";
    if (n - finished < (n == 1 ? 1 : 2)) return "the game is over";
    return "";
}

std::string pieces(const GameState& s) {
    const int inPlay = kPiecesPerPlayer * s.PocetHracu;
    for (int k = 1; k <= kPieces; ++k) {
        const int position = s.Pozice[k];
        if (!truth(s.PresCtyricet[k]) || !truth(s.ZaSedmou[k])) return pieceText(k) + "a flag neither true nor false";
        if (k > inPlay) {
            if (position != 0 || s.PresCtyricet[k] != kFalse || s.ZaSedmou[k] != kFalse)
                return pieceText(k) + "its player does not take part, but it is in play";
            continue;
        }
        if (position < 0 || position > kHomeOffset + kHomeSquares) return pieceText(k) + "no such square";
        const bool crossed = crossedAt(ownerOf(k), position);
        if ((s.PresCtyricet[k] != kFalse) != crossed || (s.ZaSedmou[k] != kFalse) != (crossed && position >= 7))
            return pieceText(k) + "the flags do not fit its square";
        if (position == 0) continue;
        for (int j = k + 1; j <= inPlay; ++j) {
            if (s.Pozice[j] != position) continue;
            if (position <= kRingSquares || ownerOf(j) == ownerOf(k))
                return pieceText(k) + "shares its square with piece " + std::to_string(j);
        }
    }
    return "";
}

std::string waiting(const Position& at) {
    const GameState& s = at.state;
    const bool thrown = at.waiting != Position::Waiting::Throw;
    if (s.Hod < (thrown ? 1 : 0) || s.Hod > 6) return "the die shows no face it can";
    if (s.PocetHodu < 0) return "fewer than no throws counted";
    if (at.waiting == Position::Waiting::Move && judgeThrow(s).offered == 0)
        return "a move is waited for, but the throw offers none";
    return "";
}

}  // namespace

std::string unplayable(const Position& at) {
    if (std::string wrong = players(at.state); !wrong.empty()) return wrong;
    if (std::string wrong = pieces(at.state); !wrong.empty()) return wrong;
    return waiting(at);
}

}  // namespace panoly
