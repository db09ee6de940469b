// The Info window's choreography: each phase timer ends its phase by stopping
// itself and starting the next; the typing runs beside the later kPhases.
#include "info_animation.h"

namespace panoly::info {

namespace {
// The program text typed into the tool's code window.
constexpr std::array<const char*, 14> kCodeLines{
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

InfoAnimation::InfoAnimation() {
    for (const ControlLayout& n : kControlLayouts) {
        ControlState& s = state(n.control);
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

const std::array<Timer InfoAnimation::*, 7> InfoAnimation::kTimers{
    &InfoAnimation::tmrKurzor, &InfoAnimation::tmrIkona1,  &InfoAnimation::tmrIkona2, &InfoAnimation::tmrOkno,
    &InfoAnimation::tmrText,   &InfoAnimation::tmrVelText, &InfoAnimation::tmrFinal};

std::array<Timer*, 7> InfoAnimation::timers() {
    std::array<Timer*, 7> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = &(this->*kTimers[i]);
    return out;
}

void InfoAnimation::endPhase(Phase ph, Timer& current, Timer& next) {
    if (Krok != phase(ph).ticks) return;
    Krok = 0;
    current.stop();
    next.start();
}

void InfoAnimation::moveByStep(Control o, Phase ph) {
    ControlState& s = state(o);
    s.x100 -= phase(ph).stepX100;
    s.y100 -= phase(ph).stepY100;
    if (view_) view_->moved(o);
}

void InfoAnimation::setVisible(Control o, bool on) {
    ControlState& s = state(o);
    if (s.visible == on) return;
    s.visible = on;
    if (view_) view_->visibilityChanged(o);
}

void InfoAnimation::Form_Load() {
    Krok = 0;
    PocetZnaku = 0;
    // Lines joined by CR LF, none after the last.
    TextKodu = kCodeLines[0];
    for (std::size_t i = 1; i < kCodeLines.size(); ++i) {
        TextKodu += "\r\n";
        TextKodu += kCodeLines[i];
    }
    tmrKurzor.start();
}

// The arrow glides in from beyond the bottom-right corner onto the icon.
void InfoAnimation::tmrKurzor_Timer() {
    Krok = static_cast<std::int16_t>(Krok + 1);
    moveByStep(Control::imgKurzor0, Phase::Glide);
    endPhase(Phase::Glide, tmrKurzor, tmrIkona1);
}

void InfoAnimation::tmrIkona1_Timer() {
    tmrIkona1.stop();
    setVisible(Control::imgIkona0, false);
    setVisible(Control::imgKurzor0, false);
    setVisible(Control::imgIkona1, true);
    setVisible(Control::imgKurzor1, true);
    tmrIkona2.start();
}

void InfoAnimation::tmrIkona2_Timer() {
    tmrIkona2.stop();
    setVisible(Control::imgKurzor1, false);
    setVisible(Control::imgIkona1, false);
    setVisible(Control::imgOkno, true);
    tmrOkno.start();
    tmrText.start();
}

// The tool window and the text box on it pan up and left together.
void InfoAnimation::tmrOkno_Timer() {
    Krok = static_cast<std::int16_t>(Krok + 1);
    tmrOkno.setInterval(phase(Phase::Pan).laterMs);
    moveByStep(Control::imgOkno, Phase::Pan);
    moveByStep(Control::txtText, Phase::Pan);
    endPhase(Phase::Pan, tmrOkno, tmrVelText);
}

void InfoAnimation::tmrText_Timer() {
    PocetZnaku = static_cast<std::int16_t>(PocetZnaku + 1);
    const char c = TextKodu[static_cast<std::size_t>(PocetZnaku - 1)];
    text_ += c;
    if (view_) view_->characterTyped(c);
    if (PocetZnaku == phase(Phase::Typing).ticks) tmrText.stop();
}

void InfoAnimation::tmrVelText_Timer() {
    Krok = static_cast<std::int16_t>(Krok + 1);
    fontSize_ += kGrowthStepPt;
    if (Krok == kBoldFromTick) fontBold_ = true;
    if (view_) view_->fontChanged();
    endPhase(Phase::Growth, tmrVelText, tmrFinal);
}

// The maker's picture on black; on the second tick the tool window and the
// text flash back over it for one interval.
void InfoAnimation::tmrFinal_Timer() {
    Krok = static_cast<std::int16_t>(Krok + 1);
    tmrFinal.setInterval(phase(Phase::Final).laterMs);
    setVisible(Control::imgOkno, false);
    setVisible(Control::txtText, false);
    setVisible(Control::imgInfo, true);
    if (Krok == kFlashBackTick) {
        setVisible(Control::imgOkno, true);
        setVisible(Control::txtText, true);
    } else if (Krok == phase(Phase::Final).ticks) {
        tmrFinal.stop();
    }
    if (!blackBackground_) {
        blackBackground_ = true;
        if (view_) view_->backgroundChanged();
    }
}

// Every close handler hides and destroys the window; whatever phase or typing
// is still running must not tick again in between.
void InfoAnimation::close() {
    if (closed_) return;
    closed_ = true;
    for (Timer* t : timers()) t->stop();
    if (view_) view_->dismiss();
}

}  // namespace panoly::info
