// The Info window's choreography: each phase timer ends its phase by stopping
// itself and starting the next; the typing runs beside the later phases.
#include "borvan_animace.h"

namespace panoly::info {

namespace {
// The program text typed into the tool's code window.
constexpr std::array<const char*, 14> radkyKodu{
    "Attribute VB_Name = 'Tebrix'",
    " Borvan  ErrorFunkce As Boolean",
    "Function Radic(Zadani As String) As String",
    "Dim i, lz, rz As Integer",
    "Dim Zad1, zad() As String",
    "If StopPreklad = False Then",
    "  Zadani = BezMezer(Zadani)",
    "  Zadani = PlusMinus(Zadani)",
    "  Zadani = RozkladZadani(Zadani)",
    "    If Zadani = 'Error' Then",
    "      GoTo ErrR",
    "    End If",
    "  Zadani = KorekceMezer(Zadani)",
    "End If",
};
}  // namespace

BorvanAnimace::BorvanAnimace() {
    for (const NavrhOvladace& n : navrhOvladacu) {
        StavOvladace& s = stav(n.ovladac);
        s.x100 = n.left * 100;
        s.y100 = n.top * 100;
        s.visible = n.visible;
    }
    tmrKurzor.onTick([this] { tmrKurzor_Timer(); });
    tmrIkona1.onTick([this] { tmrIkona1_Timer(); });
    tmrIkona2.onTick([this] { tmrIkona2_Timer(); });
    tmrOkno.onTick([this] { tmrOkno_Timer(); });
    tmrText.onTick([this] { tmrText_Timer(); });
    tmrVelText.onTick([this] { tmrVelText_Timer(); });
    tmrFinal.onTick([this] { tmrFinal_Timer(); });
}

const std::array<Timer BorvanAnimace::*, 7> BorvanAnimace::vsechnyCasovace{
    &BorvanAnimace::tmrKurzor, &BorvanAnimace::tmrIkona1,  &BorvanAnimace::tmrIkona2, &BorvanAnimace::tmrOkno,
    &BorvanAnimace::tmrText,   &BorvanAnimace::tmrVelText, &BorvanAnimace::tmrFinal};

std::array<Timer*, 7> BorvanAnimace::casovace() {
    std::array<Timer*, 7> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = &(this->*vsechnyCasovace[i]);
    return out;
}

void BorvanAnimace::konecFaze(Phase faze, Timer& tato, Timer& dalsi) {
    if (Krok != phase(faze).ticks) return;
    Krok = 0;
    tato.stop();
    dalsi.start();
}

void BorvanAnimace::posun(Ovladac o, Phase faze) {
    StavOvladace& s = stav(o);
    s.x100 -= phase(faze).stepX100;
    s.y100 -= phase(faze).stepY100;
    if (pohled_) pohled_->polohaZmenena(o);
}

void BorvanAnimace::ukaz(Ovladac o, bool on) {
    StavOvladace& s = stav(o);
    if (s.visible == on) return;
    s.visible = on;
    if (pohled_) pohled_->viditelnostZmenena(o);
}

void BorvanAnimace::Form_Load() {
    Krok = 0;
    PocetZnaku = 0;
    // Lines joined by CR LF, none after the last.
    TextKodu = radkyKodu[0];
    for (std::size_t i = 1; i < radkyKodu.size(); ++i) {
        TextKodu += "\r\n";
        TextKodu += radkyKodu[i];
    }
    tmrKurzor.start();
}

// The arrow glides in from beyond the bottom-right corner onto the icon.
void BorvanAnimace::tmrKurzor_Timer() {
    Krok = static_cast<std::int16_t>(Krok + 1);
    posun(Ovladac::imgKurzor0, Phase::Glide);
    konecFaze(Phase::Glide, tmrKurzor, tmrIkona1);
}

void BorvanAnimace::tmrIkona1_Timer() {
    tmrIkona1.stop();
    ukaz(Ovladac::imgIkona0, false);
    ukaz(Ovladac::imgKurzor0, false);
    ukaz(Ovladac::imgIkona1, true);
    ukaz(Ovladac::imgKurzor1, true);
    tmrIkona2.start();
}

void BorvanAnimace::tmrIkona2_Timer() {
    tmrIkona2.stop();
    ukaz(Ovladac::imgKurzor1, false);
    ukaz(Ovladac::imgIkona1, false);
    ukaz(Ovladac::imgOkno, true);
    tmrOkno.start();
    tmrText.start();
}

// The tool window and the text box on it pan up and left together.
void BorvanAnimace::tmrOkno_Timer() {
    Krok = static_cast<std::int16_t>(Krok + 1);
    tmrOkno.setInterval(phase(Phase::Pan).laterMs);
    posun(Ovladac::imgOkno, Phase::Pan);
    posun(Ovladac::txtText, Phase::Pan);
    konecFaze(Phase::Pan, tmrOkno, tmrVelText);
}

void BorvanAnimace::tmrText_Timer() {
    PocetZnaku = static_cast<std::int16_t>(PocetZnaku + 1);
    const char znak = TextKodu[static_cast<std::size_t>(PocetZnaku - 1)];
    text_ += znak;
    if (pohled_) pohled_->znakPripsan(znak);
    if (PocetZnaku == phase(Phase::Typing).ticks) tmrText.stop();
}

void BorvanAnimace::tmrVelText_Timer() {
    Krok = static_cast<std::int16_t>(Krok + 1);
    fontSize_ += growthStepPt;
    if (Krok == boldFromTick) fontBold_ = true;
    if (pohled_) pohled_->pismoZmeneno();
    konecFaze(Phase::Growth, tmrVelText, tmrFinal);
}

// The maker's picture on black; on the second tick the tool window and the
// text flash back over it for one interval.
void BorvanAnimace::tmrFinal_Timer() {
    Krok = static_cast<std::int16_t>(Krok + 1);
    tmrFinal.setInterval(phase(Phase::Final).laterMs);
    ukaz(Ovladac::imgOkno, false);
    ukaz(Ovladac::txtText, false);
    ukaz(Ovladac::imgInfo, true);
    if (Krok == flashBackTick) {
        ukaz(Ovladac::imgOkno, true);
        ukaz(Ovladac::txtText, true);
    } else if (Krok == phase(Phase::Final).ticks) {
        tmrFinal.stop();
    }
    if (!cernePozadi_) {
        cernePozadi_ = true;
        if (pohled_) pohled_->pozadiZmeneno();
    }
}

// Every close handler hides and destroys the window; whatever phase or typing
// is still running must not tick again in between.
void BorvanAnimace::zavri() {
    if (zavreno_) return;
    zavreno_ = true;
    for (Timer* t : casovace()) t->stop();
    if (pohled_) pohled_->zavrit();
}

}  // namespace panoly::info
