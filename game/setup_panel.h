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

enum class PanelPart { Frame, PlayerCount, Name, ComputerBox, Starter };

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
    int playerCount() const { return playerCount_; }
    bool playerCountEnabled(int i) const { return playerCountEnabled_[i]; }
    void selectPlayerCount(int i);

    // txtJmenoHrace(1..4). Returns whether the text changed, which is when
    // the box raises its change event.
    const std::string& name(int p) const { return names_[p]; }
    bool nameEnabled(int p) const { return nameEnabled_[p]; }
    bool setName(int p, const std::string& text);

    // chkPCHrac(1..4): Value 0 or 1
    int computer(int p) const { return computers_[p]; }
    bool computerEnabled(int p) const { return computerEnabled_[p]; }
    void setComputer(int p, int value);

    // optZacina(0..4): 0 "náhodně", p player p; one group of its own
    int starter() const { return starter_; }
    bool starterEnabled(int i) const { return starterEnabled_[i]; }
    const std::string& starterCaption(int i) const { return starterCaptions_[i]; }
    void selectStarter(int i);
    void setStarterCaption(int i, const std::string& caption);

    // The three controls of player p (name box, computer box, starting option).
    void enablePlayer(int p, bool on);

    // What a person enters: everything else (the captions, what is enabled)
    // follows from it through the panel's handlers.
    struct Values {
        int playerCount = 2;
        std::array<std::string, kPlayers + 1> names{};
        std::array<int, kPlayers + 1> computers{};
        int starter = 1;
        bool operator==(const Values&) const = default;
    };
    Values values() const { return {playerCount_, names_, computers_, starter_}; }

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
    int playerCount_ = 2;
    std::array<bool, kPlayers + 1> playerCountEnabled_{};
    std::array<std::string, kPlayers + 1> names_{};
    std::array<bool, kPlayers + 1> nameEnabled_{};
    std::array<int, kPlayers + 1> computers_{};
    std::array<bool, kPlayers + 1> computerEnabled_{};
    int starter_ = 1;
    std::array<bool, kPlayers + 1> starterEnabled_{};
    std::array<std::string, kPlayers + 1> starterCaptions_{};
};

}  // namespace panoly
