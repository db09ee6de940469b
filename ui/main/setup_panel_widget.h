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

#include "hra.h"

namespace panoly {

class SetupPanelWidget : public QGroupBox, public PanelView {
public:
    // The owner of the game detaches this view before the game goes.
    SetupPanelWidget(Hra& hra, QWidget* parent);

    void panelChanged(PanelPart part, int index) override;

    // Controls by their names and indexes, for the window and for tests.
    std::array<QLabel*, 4> lblPopisek{};
    std::array<QRadioButton*, 5> optPocetHracu{};  // 1..4
    std::array<QLineEdit*, 5> txtJmenoHrace{};     // 1..4
    std::array<QCheckBox*, 5> chkPCHrac{};         // 1..4
    QFrame* frmZacina = nullptr;
    std::array<QRadioButton*, 5> optZacina{};      // 0..4
    QPushButton* cmdStart = nullptr;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void build();
    void syncAll();

    Hra& hra_;
};

}  // namespace panoly
