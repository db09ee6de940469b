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
enum class Ovladac {
    imgInfo,
    imgIkona0,
    imgIkona1,
    imgOkno,
    imgKurzor0,
    imgKurzor1,
    txtText,
};
inline constexpr int pocetOvladacu = 7;

inline constexpr int sirkaOkna = 245;
inline constexpr int vyskaOkna = 108;

// Stored layout of one control: top-left corner and size in pixels, and
// whether it shows before the load step runs.
struct NavrhOvladace {
    Ovladac ovladac;
    int left, top, width, height;
    bool visible;
};
inline constexpr std::array<NavrhOvladace, pocetOvladacu> navrhOvladacu{{
    {Ovladac::imgInfo, 5, 5, 235, 98, false},
    {Ovladac::imgIkona0, 30, 15, 83, 57, true},
    {Ovladac::imgIkona1, 30, 15, 83, 57, false},
    {Ovladac::imgOkno, 0, 0, 500, 300, false},
    {Ovladac::imgKurzor0, 475, 140, 32, 32, true},
    {Ovladac::imgKurzor1, 75, 40, 32, 32, false},
    {Ovladac::txtText, 99, 138, 362, 201, true},
}};
inline constexpr const NavrhOvladace& navrh(Ovladac o) { return navrhOvladacu[static_cast<std::size_t>(o)]; }

inline constexpr double velikostPismaNavrh = 9.75;  // points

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
inline constexpr std::array<PhaseTiming, 7> phases{{
    {5, 5, 200, 200, 50},  // the arrow glides onto the icon
    {250, 250, 1},         // the icon is selected, the arrow turns to the hourglass
    {1000, 1000, 1},       // the tool window appears; Pan and Typing start
    {1000, 5, 140, 75, 135},  // the tool window and the text box pan
    {15, 15, 300},         // one character a tick, beside Pan, Growth and Final
    {50, 50, 45},          // the text grows
    {500, 100, 3},         // the maker's picture; the tool window flashes back on tick 2
}};
inline constexpr const PhaseTiming& phase(Phase p) { return phases[static_cast<std::size_t>(p)]; }
// From a phase's start to its last tick.
inline constexpr int lengthMs(Phase p) { return phase(p).firstMs + (phase(p).ticks - 1) * phase(p).laterMs; }
inline constexpr double growthStepPt = 0.5;  // a tick of Growth
inline constexpr int boldFromTick = 5;       // of Growth
inline constexpr int flashBackTick = 2;      // of Final

// Whatever draws the window hears about each change as it happens.
class BorvanPohled {
public:
    virtual void polohaZmenena(Ovladac o) = 0;
    virtual void viditelnostZmenena(Ovladac o) = 0;
    // One character was appended to the text box's text (CR and LF arrive
    // one at a time, as they are typed).
    virtual void znakPripsan(char znak) = 0;
    virtual void pismoZmeneno() = 0;
    virtual void pozadiZmeneno() = 0;
    // A close handler ran: hide the window and destroy it.
    virtual void zavrit() = 0;

protected:
    ~BorvanPohled() = default;
};

class BorvanAnimace {
public:
    BorvanAnimace();
    BorvanAnimace(const BorvanAnimace&) = delete;
    BorvanAnimace& operator=(const BorvanAnimace&) = delete;

    void setPohled(BorvanPohled* pohled) { pohled_ = pohled; }

    // The seven timers, for a driver to attach.
    std::array<Timer*, 7> casovace();

    // Handlers.
    void Form_Load();
    void tmrKurzor_Timer();
    void tmrIkona1_Timer();
    void tmrIkona2_Timer();
    void tmrOkno_Timer();
    void tmrText_Timer();
    void tmrVelText_Timer();
    void tmrFinal_Timer();
    void Form_Click() { zavri(); }
    void Form_KeyPress(int /*keyAscii*/) { zavri(); }
    void imgInfo_Click() { zavri(); }

    // State as a view or a test reads it.
    double left(Ovladac o) const { return stav(o).x100 / 100.0; }
    double top(Ovladac o) const { return stav(o).y100 / 100.0; }
    bool visible(Ovladac o) const { return stav(o).visible; }
    const std::string& text() const { return text_; }
    double fontSize() const { return fontSize_; }
    bool fontBold() const { return fontBold_; }
    bool cernePozadi() const { return cernePozadi_; }
    bool zavreno() const { return zavreno_; }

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
    struct StavOvladace {
        std::int32_t x100 = 0, y100 = 0;
        bool visible = false;
    };
    StavOvladace& stav(Ovladac o) { return stavy_[static_cast<std::size_t>(o)]; }
    const StavOvladace& stav(Ovladac o) const { return stavy_[static_cast<std::size_t>(o)]; }

    static const std::array<Timer BorvanAnimace::*, 7> vsechnyCasovace;

    // Ends a counted phase after its last tick: Krok back to 0, this phase's
    // timer off, the next one on.
    void konecFaze(Phase faze, Timer& tato, Timer& dalsi);
    void posun(Ovladac o, Phase faze);
    void ukaz(Ovladac o, bool on);
    void zavri();

    std::array<StavOvladace, pocetOvladacu> stavy_{};
    std::string text_;
    double fontSize_ = velikostPismaNavrh;
    bool fontBold_ = false;
    bool cernePozadi_ = false;
    bool zavreno_ = false;
    BorvanPohled* pohled_ = nullptr;
};

}  // namespace panoly::info
