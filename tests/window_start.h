// Starting a game through the real window's setup panel, as the mouse does:
// New game, the number of players, who starts, START.
#pragma once

#include <QTest>
#include <gtest/gtest.h>

#include "frm_panoly.h"

namespace panoly {

// The option buttons and boxes take clicks on their indicator, near the left edge.
inline void startByMouse(FrmPanoly& window, int players, int first) {
    window.controls().mnuNovaHra->trigger();
    QTest::mouseClick(window.controls().frmStartHry->optPocetHracu[players], Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(window.controls().frmStartHry->optZacina[first], Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(window.controls().frmStartHry->cmdStart, Qt::LeftButton);
    ASSERT_FALSE(window.controls().frmStartHry->isVisible());
}

}  // namespace panoly
