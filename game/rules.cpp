// The rules of a throw and of a move: which pieces the die value lets move
// (imgKostka_Click), and the move itself with home entry and captures
// (imgFig_Click).
#include "hra.h"

namespace panoly {

bool Hra::vlastniNa(int p, int pozice) const {
    for (int j = firstPiece(p); j <= lastPiece(p); ++j)
        if (stav.Pozice[j] == pozice) return true;
    return false;
}

// Target position of piece k (on the ring or in the home) for the throw Hod;
// 0 when the throw would carry it past its last home square.
int Hra::cil(int k) const {
    const int p = stav.NaTahu;
    const int pozice = stav.Pozice[k];
    const int t0 = pozice + stav.Hod;
    constexpr int kLastHome = kHomeBase + kHomeSquares;
    if (p == 1 || pozice > kHomeBase) return t0 <= kLastHome ? t0 : 0;
    if (stav.PresCtyricet[k] == kFalse) return t0 <= kRingSquares ? t0 : t0 - kRingSquares;
    // After the seam: e is the last ring square before the player's home.
    const int e = startSquare(p) - 1;
    if (t0 <= e) return t0;
    if (t0 <= e + kHomeSquares) return kHomeBase + (t0 - e);
    return 0;
}

void Hra::imgKostka_Click(int /*index*/) {
    tmrKostka.stop();
    deska.enableDie(false);
    ++stav.PocetHodu;
    bool povoleno = false;
    bool znovu = false;
    const int p = stav.NaTahu;
    const int s = startSquare(p);
    const bool sestka = stav.Hod == 6;
    unsigned offered = 0;

    for (int k = firstPiece(p); k <= lastPiece(p); ++k) {
        bool nabidnout = false;
        if (stav.Pozice[k] == 0) {
            if (sestka) {
                nabidnout = !vlastniNa(p, s);
                znovu = znovu || !nabidnout;
            } else if (stav.PocetHodu < 3) {
                znovu = true;
            }
        } else {
            const int target = cil(k);
            nabidnout = target != 0 && !vlastniNa(p, target);
            znovu = znovu || (!nabidnout && sestka);
        }
        if (nabidnout) {
            deska.enablePiece(k, true);
            povoleno = true;
            offered |= 1u << k;
        }
    }
    events_->thrown(p, stav.Hod, offered);

    if (povoleno) {
        stav.PocetHodu = 0;
        if (stav.Hraci[p][1] == 1) tmrHraPC.start();
    } else if (znovu) {
        tmrCekaniKostky.start();
    } else {
        DalsiHrac(false);
    }
}

void Hra::imgFig_Click(int index) {
    const int k = index;
    const int p = stav.NaTahu;
    const int s = startSquare(p);
    const int odkud = stav.Pozice[k];
    auto& pozice = stav.Pozice[k];
    i16 x = 0;
    i16 y = 0;
    auto na = [&x, &y](const std::array<i16, 3>& xy) {
        x = xy[1];
        y = xy[2];
    };

    if (pozice == 0) {
        pozice = static_cast<i16>(s);
        na(stav.Trasa[s]);
    } else {
        for (int krok = 0; krok < stav.Hod; ++krok) {
            ++pozice;
            if (p == 1) {
                if (pozice > kHomeBase)
                    na(stav.Domecek[pozice - kHomeBase]);
                else
                    na(stav.Trasa[pozice]);
            } else if (pozice == kHomeBase + 1) {
                // Stepped on from square 40: across the seam to square 1.
                pozice = 1;
                stav.PresCtyricet[k] = kTrue;
                na(stav.Trasa[1]);
            } else if (stav.PresCtyricet[k] == kTrue && pozice == 7) {
                stav.ZaSedmou[k] = kTrue;
                na(stav.Trasa[7]);
            } else if (pozice == s && stav.ZaSedmou[k] == kTrue) {
                // Come round to its own start square: into the home instead.
                pozice = kHomeBase + 1;
                na(stav.Domecek[4 * (p - 1) + 1]);
            } else if (pozice > kHomeBase + 1) {
                na(stav.Domecek[pozice - kHomeBase + 4 * (p - 1)]);
            } else {
                na(stav.Trasa[pozice]);
            }
        }
    }
    deska.movePiece(k, {x, y});

    int zajata = 0;
    for (int j = 1; j <= kPieces; ++j) {
        deska.enablePiece(j, false);
        if (j != k && stav.Pozice[j] == pozice && pozice <= kRingSquares) {
            if (j > kPiecesPerPlayer) {
                stav.PresCtyricet[j] = kFalse;
                stav.ZaSedmou[j] = kFalse;
            }
            stav.Pozice[j] = 0;
            deska.movePiece(j, {stav.Zaklad[j][1], stav.Zaklad[j][2]});
            zajata = j;
        }
    }
    events_->moved(p, k, odkud, pozice, zajata, stav.PresCtyricet[k] != kFalse, stav.ZaSedmou[k] != kFalse);

    if (stav.Hod == 6)
        ozivKostku();
    else
        DalsiHrac(true);
}

}  // namespace panoly
