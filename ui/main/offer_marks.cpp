// markOffer: the offered pieces' marks and their keys' numbers.
#include "offer_marks.h"

#include <vector>

#include "board_widget.h"
#include "frm_panoly_controls.h"
#include "hra.h"
#include "image_control.h"
#include "pictures.h"
#include "spoken_words.h"

namespace panoly {

// Each of the kPieces pieces gets either its marked picture or its plain one, so a mark from an
// earlier offer never stays on a piece that is no longer offered.
void markOffer(const Hra& hra, const FrmPanolyControls& controls, Pictures& pictures, bool withKeys) {
    std::vector<OfferMark> marks;
    for (int k = 1; k <= kPieces; ++k) {
        ImageControl* piece = controls.imgFig[k];
        // A piece is marked only if the person may move it and it shows on the board; a hidden
        // piece gets no mark and no key number.
        if (hra.personMayMove(k) && piece->isVisibleTo(controls.boardWidget)) {
            piece->setPicture(pictures.markedPiece(ownerOf(k)));
            const Point at = hra.board().piece(k).pos;
            // The mark sits at the piece's board position; without keys its number is 0.
            marks.push_back({QPoint(at.x, at.y), withKeys ? pieceNumber(k) : 0});
        } else {
            piece->setPicture(pictures.piece(ownerOf(k)));
        }
    }
    controls.boardWidget->setOfferMarks(std::move(marks));
}

}  // namespace panoly
