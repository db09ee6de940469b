// Starting a game through the real window's setup panel, as the mouse does:
// New game, the number of players, who starts, START.
#pragma once

#include <QTest>
#include <gtest/gtest.h>

#include "frm_panoly.h"

namespace panoly {

// The option buttons and boxes take clicks on their indicator, near the left edge.
inline void startByMouse(FrmPanoly& window, int players, int first) {
    window.mnuNovaHra->trigger();
    QTest::mouseClick(window.frmStartHry->optPocetHracu[players], Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(window.frmStartHry->optZacina[first], Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(window.frmStartHry->cmdStart, Qt::LeftButton);
    ASSERT_FALSE(window.frmStartHry->isVisible());
}

}  // namespace panoly
