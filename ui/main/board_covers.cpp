// coveredOnBoard: the intro, the podium and the open panel over the board.
#include "board_covers.h"

#include <QWidget>

#include "frm_panoly_controls.h"
#include "hra.h"
#include "picture_box.h"
#include "setup_panel_widget.h"

namespace panoly {

bool coveredOnBoard(const QWidget& w, const Hra& hra, const FrmPanolyControls& controls) {
    const Board& model = hra.board();
    // The intro and the podium cover the whole board: any part under them
    // counts, so a long name that runs past them is covered all the same.
    // An empty label has no area; its place decides.
    const auto under = [&w](const QWidget* cover) {
        return cover->geometry().intersects(w.geometry()) || cover->geometry().contains(w.pos());
    };
    // The panel covers only what lies under it: a control it covers in part
    // shows, and takes clicks, where it shows.
    const auto wholly = [&w](const QWidget* cover) { return cover->geometry().contains(w.geometry()); };
    return (model.introVisible() && under(controls.picUvod)) || (model.podiumVisible(0) && under(controls.picStupne[0])) ||
           (hra.panel().visible() && wholly(controls.frmStartHry));
}

}  // namespace panoly
