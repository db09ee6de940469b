// The Czech words the board is spoken in, shared by the accessible names and
// descriptions of its controls and by the announcements of what happens:
// players by name, places on the board, moves.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "game_events.h"
#include "geometry.h"

namespace panoly {

class Hra;

// The name a player of the running game is known by, without the spaces
// around it, or "hráč p" where that leaves nothing to say. Where another
// player of the game would be heard alike (two computers, two people of the
// same name), the side follows: "PC za modré". Sentences never depend on
// who bears a name: every verb after it is in a form that has no gender
// (the present tense).
QString playerName(const Seats& seats, int player);
QString playerName(const Hra& hra, int player);  // the running game's seats
// The same of player `player` among `names` (1..4) of whom the first
// `players` take part: the running game's, or the panel's before START.
QString toldApart(const std::array<std::string, kPlayers + 1>& names, int players, int player);
// The player's name, with "počítač" in front for a computer player.
QString playerTitle(const Seats& seats, int player);
// Every place of a game that is over, in order: "1. místo: Eliška, 2. místo:
// Petr", from the places its end told (0 for the one who never finished,
// who holds the last place).
QString finalPlaces(const Seats& seats, const std::array<int, 4>& places);

// Where a piece at position Pozice stands: "v základně", "na poli 14",
// "v domečku, na 2. poli".
QString whereIs(int position);
// Where a move goes: "ze základny na start", "z pole 14 na pole 20",
// "z pole 38 do domečku na 2. pole", "z 1. na 3. pole domečku".
QString moveFromTo(int from, int to);
// "figurka 2", the number counted within the owner's four.
int pieceNumber(int piece);

}  // namespace panoly
