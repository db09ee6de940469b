// The pieces a person may move now carry a mark on their own picture, and,
// once the keyboard has been used on the board and while its keys act, the
// number of their key. A hidden piece carries none.
#pragma once

namespace panoly {

class Hra;
class Pictures;
struct FrmPanolyControls;

void markOffer(const Hra& hra, const FrmPanolyControls& controls, Pictures& pictures, bool withKeys);

}  // namespace panoly
