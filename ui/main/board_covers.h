// What covers a control of the board: the opaque intro or podium, over any
// part of it, or the open setup panel, over all of it. A covered control is
// hidden: nobody sees it, so neither the mouse nor assistive technology may
// find it.
#pragma once

class QWidget;

namespace panoly {

class Hra;
struct FrmPanolyControls;

bool coveredOnBoard(const QWidget& control, const Hra& hra, const FrmPanolyControls& controls);

}  // namespace panoly
