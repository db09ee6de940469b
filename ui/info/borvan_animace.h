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

    Timer tmrKurzor{5};
    Timer tmrIkona1{250};
    Timer tmrIkona2{1000};
    Timer tmrOkno{1000};
    Timer tmrText{15};
    Timer tmrVelText{50};
    Timer tmrFinal{500};

    // How many characters are ever typed.
    static constexpr int pocetPsanychZnaku = 300;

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
    void konecFaze(int kroku, Timer& tato, Timer& dalsi);
    void posun(Ovladac o, int dx100, int dy100);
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
