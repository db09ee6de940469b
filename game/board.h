// The board's controls as the rules see them: piece images, the die, the name
// labels, the intro picture and the podium. The rules change them only through
// the setters here; the record is what they read back (an image's Enabled, a
// label's Visible), and a BoardView hears of every change so a window can draw
// it. Tests read the record directly.
#pragma once

#include <array>
#include <string>

#include "geometry.h"

namespace panoly {

// Stored places of the board-sized intro and podium pictures: off the board
// to the lower right until the window's load step or the podium moves them.
inline constexpr Point kIntroStoredPlace{456, 504};
inline constexpr Point kPodiumStoredPlace{496, 360};

struct PieceImage {
    Point pos;
    bool enabled = false;
    bool visible = true;
};

// What changed; the index is the control's index in its array (or 0).
enum class BoardPart { Piece, Die, Label, Intro, Podium };

class BoardView {
public:
    virtual void boardChanged(BoardPart part, int index) = 0;

protected:
    ~BoardView() = default;
};

class Board {
public:
    Board();
    void setView(BoardView* view) { view_ = view; }

    // imgFig(1..16)
    const PieceImage& piece(int k) const { return pieces_[k]; }
    void movePiece(int k, Point pos) { set(pieces_[k].pos, pos, BoardPart::Piece, k); }
    void enablePiece(int k, bool on) { set(pieces_[k].enabled, on, BoardPart::Piece, k); }
    void showPiece(int k, bool on) { set(pieces_[k].visible, on, BoardPart::Piece, k); }

    // imgKostka(0): the face it shows (a copy of imgKostka(face)) and Enabled.
    int dieFace() const { return dieFace_; }
    bool dieEnabled() const { return dieEnabled_; }
    void showDieFace(int face) { set(dieFace_, face, BoardPart::Die, 0); }
    void enableDie(bool on) { set(dieEnabled_, on, BoardPart::Die, 0); }

    // lblJmenoHrace(1..4)
    bool labelVisible(int p) const { return labelVisible_[p]; }
    const std::string& labelCaption(int p) const { return labelCaption_[p]; }
    void showLabel(int p, bool on) { set(labelVisible_[p], on, BoardPart::Label, p); }
    void setLabelCaption(int p, const std::string& caption);

    // picUvod
    bool introVisible() const { return introVisible_; }
    Point introPos() const { return introPos_; }
    void moveIntro(Point pos);
    void showIntro(bool on);

    // picStupne(0..3): 0 the podium picture, 1..3 the slots of places 1..3.
    bool podiumVisible(int i) const { return podiumVisible_[i]; }
    Point podiumPos() const { return podiumPos_; }
    // Player whose piece picture a slot shows; 0 for an empty slot.
    int slotPlayer(int slot) const { return slotPlayer_[slot]; }
    void showPodium(int i, bool on);
    void movePodium(Point pos);
    void setSlotPlayer(int slot, int player);

private:
    // Sets one property of a control and tells the view, if it changes.
    template <typename T>
    void set(T& property, const T& value, BoardPart part, int index) {
        if (property == value) return;
        property = value;
        if (view_) view_->boardChanged(part, index);
    }

    BoardView* view_ = nullptr;
    std::array<PieceImage, kPieces + 1> pieces_{};
    int dieFace_ = 1;
    bool dieEnabled_ = false;
    std::array<bool, kPlayers + 1> labelVisible_{};
    std::array<std::string, kPlayers + 1> labelCaption_{};
    bool introVisible_ = true;
    Point introPos_ = kIntroStoredPlace;    // the window's load step moves it
    std::array<bool, 4> podiumVisible_{};
    Point podiumPos_ = kPodiumStoredPlace;  // the podium moves it to the origin
    std::array<int, 4> slotPlayer_{};
};

std::string defaultPlayerName(int player);  // "hráč 1" .. "hráč 4"

}  // namespace panoly
