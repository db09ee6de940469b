// Module hra: state reset, turn change and podium (PripravHru, DalsiHrac,
// ZobrazStupne), the timer ticks, the setup panel and the menu command New
// game. The throw and the move are in rules.cpp.
#include "hra.h"

namespace panoly {

Hra::Hra(RandomSource& random) : random_(random) {
    tmrKostka.onTick([this] { tmrKostka_Timer(); });
    tmrUrceniHrace.onTick([this] { tmrUrceniHrace_Timer(); });
    tmrCekaniKostky.onTick([this] { tmrCekaniKostky_Timer(); });
    tmrPCKostka.onTick([this] { tmrPCKostka_Timer(); });
    tmrHraPC.onTick([this] { tmrHraPC_Timer(); });
}

void Hra::PripravHru() {
    for (int p = 1; p <= kPlayers; ++p) stav.Hraci[p][0] = 0;
    for (int j = 1; j <= kPieces; ++j) {
        stav.Pozice[j] = 0;
        stav.PresCtyricet[j] = kFalse;
        stav.ZaSedmou[j] = kFalse;
        stav.Zaklad[j] = {0, kZaklad[j].x, kZaklad[j].y};
        stav.Domecek[j] = {0, kDomecek[j].x, kDomecek[j].y};
    }
    for (int k = 1; k <= kRingSquares; ++k) stav.Trasa[k] = {0, kTrasa[k].x, kTrasa[k].y};
}

void Hra::ozivKostku() {
    tmrKostka.start();
    if (stav.Hraci[stav.NaTahu][1] != 0)
        tmrPCKostka.start();
    else
        deska.enableDie(true);
}

void Hra::DalsiHrac(bool poTahu) {
    const int p = stav.NaTahu;
    bool doma = true;
    for (int j = firstPiece(p); j <= lastPiece(p); ++j) doma = doma && stav.Pozice[j] > kHomeBase;
    if (doma) {
        // Earlier finishers move one place up; the newest holds PocetHracu
        // until the podium makes the last adjustment.
        for (int k = 1; k <= kPlayers; ++k)
            if (stav.Hraci[k][0] > 1) --stav.Hraci[k][0];
        stav.Hraci[p][0] = stav.PocetHracu;
    }

    int hraje = 0;
    for (int k = 1; k <= stav.PocetHracu; ++k)
        if (stav.Hraci[k][0] == 0) ++hraje;
    if (hraje == 0 || (hraje == 1 && stav.PocetHracu > 1)) {
        ZobrazStupne();
        return;
    }

    do {
        if (++stav.NaTahu > kPlayers) stav.NaTahu = 1;
    } while (stav.Hraci[stav.NaTahu][0] != 0 || stav.NaTahu > stav.PocetHracu);
    events_->turnPassed(stav.NaTahu);

    if (poTahu)
        ozivKostku();
    else
        tmrCekaniKostky.start();
    stav.PocetHodu = 0;
    for (int k = 1; k <= kPlayers; ++k) deska.showLabel(k, true);
}

void Hra::ZobrazStupne() {
    // Slots start empty in every game, so a player of an earlier game never
    // stands on this game's podium.
    for (int slot = 1; slot <= 3; ++slot) deska.setSlotPlayer(slot, 0);
    for (int a = 1; a <= kPlayers; ++a) {
        if (stav.Hraci[a][0] > 1) --stav.Hraci[a][0];
        const int misto = stav.Hraci[a][0];
        if (misto == 0) {
            if (a <= stav.PocetHracu && stav.PocetHracu <= 3) deska.setSlotPlayer(stav.PocetHracu, a);
        } else if (misto <= 3) {
            deska.setSlotPlayer(misto, a);
        }
    }
    deska.movePodium({0, 0});
    for (int i = 0; i <= 3; ++i) deska.showPodium(i, true);
    skoncila_ = true;
    events_->ended({stav.Hraci[1][0], stav.Hraci[2][0], stav.Hraci[3][0], stav.Hraci[4][0]});
}

void Hra::tmrKostka_Timer() {
    stav.Hod = NahodneCislo(1, 5, random_);
    deska.showDieFace(stav.Hod);
}

void Hra::tmrUrceniHrace_Timer() {
    const int p = stav.NaTahu;
    if (p < 1 || p > kPlayers) return;
    deska.showLabel(p, !deska.labelVisible(p));
}

void Hra::tmrCekaniKostky_Timer() {
    tmrCekaniKostky.stop();
    ozivKostku();
}

void Hra::tmrPCKostka_Timer() {
    tmrPCKostka.stop();
    // Only a computer on turn whose die awaits its throw is thrown for: a
    // tick that outlived its turn must neither throw for a person nor throw
    // a second time while a throw of this turn is still being used.
    if (stav.Hraci[stav.NaTahu][1] == 0 || tmrCekaniKostky.running() || tmrHraPC.running()) return;
    for (int k = 1; k <= kPieces; ++k)
        if (deska.piece(k).enabled) return;
    imgKostka_Click(1);
}

void Hra::tmrHraPC_Timer() {
    tmrHraPC.stop();
    const int p = stav.NaTahu;
    // A tick left over from an earlier turn or game (New game, START or a
    // person's click came in between) has nothing to move: the draw below
    // only ends on an enabled piece, and a person's pieces are the person's.
    if (stav.Hraci[p][1] == 0) return;
    bool nejakaPovolena = false;
    for (int k = firstPiece(p); k <= lastPiece(p); ++k) nejakaPovolena = nejakaPovolena || deska.piece(k).enabled;
    if (!nejakaPovolena) return;
    int k = 0;
    do {
        k = NahodneCislo(static_cast<i16>(4 * p - 3), static_cast<i16>(4 * p - 1), random_);
    } while (!deska.piece(k).enabled);
    imgFig_Click(k);
}

void Hra::optPocetHracu_Click(int index) {
    if (index < 1 || index > kPlayers) return;
    for (int p = 2; p <= kPlayers; ++p) panel.enablePlayer(p, p <= index);
}

void Hra::chkPCHrac_Click(int index) {
    const std::string text = panel.pcHrac(index) == 1 ? "PC" : defaultPlayerName(index);
    if (panel.setJmeno(index, text)) txtJmenoHrace_Change(index);
}

void Hra::txtJmenoHrace_Change(int index) {
    panel.setZacinaCaption(index, panel.jmeno(index));
    deska.setLabelCaption(index, panel.jmeno(index));
}

void Hra::cmdStart_Click() {
    i16 pocet = stav.PocetHracu;
    for (int p = 1; p <= kPlayers; ++p) {
        if (panel.pocetHracu() == p) pocet = static_cast<i16>(p);
        deska.showLabel(p, true);
    }
    i16 prvni = 0;
    if (pocet > 1 && panel.zacina() == 0)
        prvni = NahodneCislo(1, static_cast<i16>(pocet - 1), random_);
    else if (panel.zacina() == 0)
        prvni = 1;
    else
        prvni = static_cast<i16>(panel.zacina());
    // A starting player who does not take part is refused without a word.
    // The game left behind the panel may still be running (a pause or the
    // computer's throw can end there), so a refused START must not change
    // its players or its player on turn.
    if (prvni > pocet) return;

    stav.PocetHracu = pocet;
    for (int p = 1; p <= kPlayers; ++p) stav.Hraci[p][1] = static_cast<i16>(panel.pcHrac(p));
    stav.NaTahu = prvni;
    // The replaced game's pending pause, throw and move belong to it: left
    // running they would make the die live a second time, throw for the new
    // starting player or cut its first wait short.
    tmrCekaniKostky.stop();
    tmrPCKostka.stop();
    tmrHraPC.stop();
    panel.show(false);
    PripravHru();
    for (int j = 1; j <= kPieces; ++j) {
        deska.movePiece(j, {stav.Zaklad[j][1], stav.Zaklad[j][2]});
        deska.showPiece(j, true);
        // A throw made behind the panel may have offered pieces of the old
        // game; none of them may move in this one.
        deska.enablePiece(j, false);
    }
    for (int j = 4 * stav.PocetHracu + 1; j <= kPieces; ++j) deska.showPiece(j, false);
    stav.PocetHodu = 0;
    skoncila_ = false;
    events_->started(stav.PocetHracu, stav.NaTahu);
    if (stav.Hraci[stav.NaTahu][1] != 0) {
        // A pause that ran out behind the panel may have left the die
        // clickable; a computer's die never is.
        deska.enableDie(false);
        tmrPCKostka.start();
    } else {
        deska.enableDie(true);
    }
    tmrKostka.start();
    tmrUrceniHrace.start();
    deska.showIntro(false);
    for (int i = 0; i <= 3; ++i) deska.showPodium(i, false);
}

void Hra::mnuNovaHra_Click() {
    for (int j = 1; j <= kPieces; ++j) deska.enablePiece(j, false);
    tmrKostka.stop();
    deska.enableDie(false);
    panel.show(true);
}

void Hra::klikKostka() {
    if (deska.dieEnabled()) imgKostka_Click(0);
}

void Hra::klikFigura(int k) {
    if (k < 1 || k > kPieces || !deska.piece(k).enabled) return;
    // A computer player's offered pieces wait for its own move timer.
    if (stav.Hraci[stav.NaTahu][1] != 0) return;
    imgFig_Click(k);
}

void Hra::klikPocetHracu(int i) {
    if (i < 1 || i > kPlayers || !panel.pocetHracuEnabled(i)) return;
    panel.selectPocetHracu(i);
    optPocetHracu_Click(i);
}

void Hra::klikPCHrac(int p) {
    if (p < 1 || p > kPlayers || !panel.pcHracEnabled(p)) return;
    panel.setPcHrac(p, panel.pcHrac(p) == 1 ? 0 : 1);
    chkPCHrac_Click(p);
}

void Hra::klikZacina(int i) {
    if (i < 0 || i > kPlayers || !panel.zacinaEnabled(i)) return;
    panel.selectZacina(i);
}

void Hra::zmenaJmena(int p, const std::string& text) {
    if (p < 1 || p > kPlayers || !panel.jmenoEnabled(p)) return;
    if (panel.setJmeno(p, text)) txtJmenoHrace_Change(p);
}

}  // namespace panoly
