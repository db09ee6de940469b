// The setup panel frmStartHry "Nastavení hráčů" with its controls. It shows
// the SetupPanel of the game and forwards what a person does to the game,
// which decides everything (what is enabled, what a box says).
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <vector>

#include "board_scale.h"
#include "hra.h"

namespace panoly {

class SetupPanelWidget : public QGroupBox, public PanelView {
public:
    // The owner of the game detaches this view before the game goes.
    SetupPanelWidget(Hra& hra, QWidget* parent);
    ~SetupPanelWidget() override;

    void panelChanged(PanelPart part, int index) override;
    // Called once the panel has opened or closed: what it covers changes.
    void onShownChanged(std::function<void()> call) { shownChanged_ = std::move(call); }
    // Places the controls, with their fonts, on a board shown at `scale`.
    void setScale(const BoardScale& scale);

    // Controls by their names and indexes, for the window and for tests.
    std::array<QLabel*, 4> lblPopisek{};
    std::array<QRadioButton*, 5> optPocetHracu{};  // 1..4
    std::array<QLineEdit*, 5> txtJmenoHrace{};     // 1..4
    std::array<QCheckBox*, 5> chkPCHrac{};         // 1..4
    QFrame* frmZacina = nullptr;
    std::array<QRadioButton*, 5> optZacina{};      // 0..4
    QPushButton* cmdStart = nullptr;

protected:
    // Tab stays in the open panel: nothing behind it is a stop.
    bool focusNextPrevChild(bool next) override;
    // Enter anywhere in the panel presses START, and Escape closes it, before
    // the focused control sees the key: under some platform themes a check
    // box or an option takes Enter as its own press.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A control with its place in the panel and its font on a board at its
    // own size. A caption is as large as its text, from its place's corner.
    enum class Sized { ByPlace, ByText };
    struct Placed {
        QWidget* control;
        Rect at;
        QFont font;
        Sized sized;
    };
    void build();
    void place(QWidget* control, Rect at, const QFont& font, Sized sized = Sized::ByPlace);
    QRadioButton* option(const QString& caption, Rect at, QButtonGroup* group, int id, QWidget* container);
    void syncAll();
    void showStarterCaptions();
    // Every caption of the panel whole at the board's scale, where letters
    // scaled by a factor come out wider than the box scaled by it: a control
    // widens into the free room up to the next control on its row (or its
    // container's edge), and where that is not enough its letters shrink
    // until the caption fits. The players' names in the starting options
    // show shortened instead.
    void fitCaptions(const BoardScale& scale);
    // Hands a person's input to the game, unless a modal window is open (a
    // screen reader's Press and Toggle reach a control past it); the
    // controls then show the panel's state again.
    template <typename Input>
    void forward(Input input);
    // A change of a box or an option by any means (the mouse, Space, a
    // screen reader's Toggle) is the person's click, unless the panel wrote it.
    void optionToggled(QAbstractButton* button, bool checked, const std::function<void()>& click);
    // Enter and Escape, whichever of the panel's controls has the keyboard.
    bool panelKey(QKeyEvent* event);
    const QWidget* tabStopOf(const QButtonGroup* group) const;

    Hra& hra_;
    std::function<void()> shownChanged_;
    bool writing_ = false;  // the panel writes its controls from the game's state
    bool syncing_ = false;  // every part is being written at once
    std::vector<Placed> placed_;
    std::vector<QWidget*> tabChain_;  // the panel's controls in Tab order
    QStyle* style_ = nullptr;  // the style at the board's scale, with its focus ring
};

}  // namespace panoly
