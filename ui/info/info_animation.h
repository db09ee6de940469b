// The Info window's animation without any toolkit: the seven phase timers,
// the three window variables and what every control shows. Tests drive it on
// a VirtualClock; `FrmBorvan` draws it and drives it from Qt timers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "timer.h"

namespace panoly::info {

// The window's controls, in their stored stacking order from back to front:
// every picture lies behind the text box.
enum class Control {
    imgInfo,
    imgIkona0,
    imgIkona1,
    imgOkno,
    imgKurzor0,
    imgKurzor1,
    txtText,
};
inline constexpr int kControls = 7;

inline constexpr int kWindowWidth = 245;
inline constexpr int kWindowHeight = 108;

// Stored layout of one control: top-left corner and size in pixels, and
// whether it shows before the load step runs.
struct ControlLayout {
    Control control;
    int left, top, width, height;
    bool visible;
};
inline constexpr std::array<ControlLayout, kControls> kControlLayouts{{
    {Control::imgInfo, 5, 5, 235, 98, false},
    {Control::imgIkona0, 30, 15, 83, 57, true},
    {Control::imgIkona1, 30, 15, 83, 57, false},
    {Control::imgOkno, 0, 0, 500, 300, false},
    {Control::imgKurzor0, 475, 140, 32, 32, true},
    {Control::imgKurzor1, 75, 40, 32, 32, false},
    {Control::txtText, 99, 138, 362, 201, true},
}};

inline constexpr double kStoredFontPoints = 9.75;  // points

// The animation's phases, one a timer, in the order of the timers. A phase
// ticks `ticks` times: the first tick `firstMs` after it starts, the rest
// `laterMs` apart. A moving phase moves its controls up and left by `step`
// hundredths of a pixel a tick.
enum class Phase { Glide, IconSelected, ToolWindow, Pan, Typing, Growth, Final };
struct PhaseTiming {
    int firstMs;
    int laterMs;
    int ticks;
    int stepX100 = 0;
    int stepY100 = 0;
};
inline constexpr std::array<PhaseTiming, 7> kPhases{{
    {5, 5, 200, 200, 50},  // the arrow glides onto the icon
    {250, 250, 1},         // the icon is selected, the arrow turns to the hourglass
    {1000, 1000, 1},       // the tool window appears; Pan and Typing start
    {1000, 5, 140, 75, 135},  // the tool window and the text box pan
    {15, 15, 300},         // one character a tick, beside Pan, Growth and Final
    {50, 50, 45},          // the text grows
    {500, 100, 3},         // the maker's picture; the tool window flashes back on tick 2
}};
inline constexpr const PhaseTiming& phase(Phase p) { return kPhases[static_cast<std::size_t>(p)]; }
// From a phase's start to its last tick.
inline constexpr int lengthMs(Phase p) { return phase(p).firstMs + (phase(p).ticks - 1) * phase(p).laterMs; }
inline constexpr double kGrowthStepPt = 0.5;  // a tick of Growth
inline constexpr int kBoldFromTick = 5;       // of Growth
inline constexpr int kFlashBackTick = 2;      // of Final

// Whatever draws the window hears about each change as it happens.
class InfoView {
public:
    virtual void moved(Control o) = 0;
    virtual void visibilityChanged(Control o) = 0;
    // One character was appended to the text box's text (CR and LF arrive
    // one at a time, as they are typed).
    virtual void characterTyped(char c) = 0;
    virtual void fontChanged() = 0;
    virtual void backgroundChanged() = 0;
    // A close handler ran: hide the window and destroy it.
    virtual void dismiss() = 0;

protected:
    ~InfoView() = default;
};

class InfoAnimation {
public:
    InfoAnimation();
    InfoAnimation(const InfoAnimation&) = delete;
    InfoAnimation& operator=(const InfoAnimation&) = delete;

    void setView(InfoView* view) { view_ = view; }

    // The seven timers, for a driver to attach.
    std::array<Timer*, 7> timers();

    // Handlers.
    void Form_Load();
    void tmrKurzor_Timer();
    void tmrIkona1_Timer();
    void tmrIkona2_Timer();
    void tmrOkno_Timer();
    void tmrText_Timer();
    void tmrVelText_Timer();
    void tmrFinal_Timer();
    void Form_Click() { close(); }
    void Form_KeyPress(int /*keyAscii*/) { close(); }
    void imgInfo_Click() { close(); }

    // State as a view or a test reads it.
    double left(Control o) const { return state(o).x100 / 100.0; }
    double top(Control o) const { return state(o).y100 / 100.0; }
    bool visible(Control o) const { return state(o).visible; }
    const std::string& text() const { return text_; }
    double fontSize() const { return fontSize_; }
    bool fontBold() const { return fontBold_; }
    bool blackBackground() const { return blackBackground_; }
    bool isClosed() const { return closed_; }

    std::int16_t Krok = 0;
    std::int16_t PocetZnaku = 0;
    std::string TextKodu;

    Timer tmrKurzor{phase(Phase::Glide).firstMs};
    Timer tmrIkona1{phase(Phase::IconSelected).firstMs};
    Timer tmrIkona2{phase(Phase::ToolWindow).firstMs};
    Timer tmrOkno{phase(Phase::Pan).firstMs};
    Timer tmrText{phase(Phase::Typing).firstMs};
    Timer tmrVelText{phase(Phase::Growth).firstMs};
    Timer tmrFinal{phase(Phase::Final).firstMs};

private:
    // Positions in hundredths of a pixel: every per-tick amount is a whole
    // number of hundredths, so the positions accumulate without drift and the
    // phases end exactly on their design places.
    struct ControlState {
        std::int32_t x100 = 0, y100 = 0;
        bool visible = false;
    };
    ControlState& state(Control o) { return states_[static_cast<std::size_t>(o)]; }
    const ControlState& state(Control o) const { return states_[static_cast<std::size_t>(o)]; }

    static const std::array<Timer InfoAnimation::*, 7> kTimers;

    // Ends a counted phase after its last tick: Krok back to 0, this phase's
    // timer off, the next one on.
    void endPhase(Phase ph, Timer& current, Timer& next);
    void moveByStep(Control o, Phase ph);
    void setVisible(Control o, bool on);
    void close();

    std::array<ControlState, kControls> states_{};
    std::string text_;
    double fontSize_ = kStoredFontPoints;
    bool fontBold_ = false;
    bool blackBackground_ = false;
    bool closed_ = false;
    InfoView* view_ = nullptr;
};

}  // namespace panoly::info
