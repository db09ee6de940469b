// The setup panel "Nastavení hráčů" as the rules see it: the number of
// players, the names, the computer boxes and the starting player, with each
// control's Enabled state. Option buttons of one group hold one selection;
// disabling a control never changes its value. A PanelView hears of every
// change so the window can show it.
#pragma once

#include <array>
#include <string>

#include "geometry.h"

namespace panoly {

enum class PanelPart { Frame, PocetHracu, JmenoHrace, PCHrac, Zacina };

class PanelView {
public:
    virtual void panelChanged(PanelPart part, int index) = 0;

protected:
    ~PanelView() = default;
};

class SetupPanel {
public:
    SetupPanel();
    void setView(PanelView* view) { view_ = view; }

    // frmStartHry
    bool visible() const { return visible_; }
    void show(bool on);

    // optPocetHracu(1..4): one group
    int pocetHracu() const { return pocetHracu_; }
    bool pocetHracuEnabled(int i) const { return pocetEnabled_[i]; }
    void selectPocetHracu(int i);

    // txtJmenoHrace(1..4). Returns whether the text changed, which is when
    // the box raises its change event.
    const std::string& jmeno(int p) const { return jmeno_[p]; }
    bool jmenoEnabled(int p) const { return jmenoEnabled_[p]; }
    bool setJmeno(int p, const std::string& text);

    // chkPCHrac(1..4): Value 0 or 1
    int pcHrac(int p) const { return pc_[p]; }
    bool pcHracEnabled(int p) const { return pcEnabled_[p]; }
    void setPcHrac(int p, int value);

    // optZacina(0..4): 0 "náhodně", p player p; one group of its own
    int zacina() const { return zacina_; }
    bool zacinaEnabled(int i) const { return zacinaEnabled_[i]; }
    const std::string& zacinaCaption(int i) const { return zacinaCaption_[i]; }
    void selectZacina(int i);
    void setZacinaCaption(int i, const std::string& caption);

    // The three controls of player p (name box, computer box, starting option).
    void enablePlayer(int p, bool on);

private:
    // Sets one property of a control and tells the view, if it changes.
    // Returns whether it changed.
    template <typename T>
    bool set(T& property, const T& value, PanelPart part, int index) {
        if (property == value) return false;
        property = value;
        if (view_) view_->panelChanged(part, index);
        return true;
    }

    PanelView* view_ = nullptr;
    bool visible_ = false;
    int pocetHracu_ = 2;
    std::array<bool, kPlayers + 1> pocetEnabled_{};
    std::array<std::string, kPlayers + 1> jmeno_{};
    std::array<bool, kPlayers + 1> jmenoEnabled_{};
    std::array<int, kPlayers + 1> pc_{};
    std::array<bool, kPlayers + 1> pcEnabled_{};
    int zacina_ = 1;
    std::array<bool, kPlayers + 1> zacinaEnabled_{};
    std::array<std::string, kPlayers + 1> zacinaCaption_{};
};

}  // namespace panoly
