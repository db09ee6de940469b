// BoardDescriptions: what the board's controls say to assistive technology.
#include "board_descriptions.h"

#include <QLabel>
#include <QStringList>

#include "board_keys.h"
#include "board_widget.h"
#include "hra.h"
#include "image_control.h"
#include "modal_guard.h"
#include "picture_box.h"
#include "spoken_words.h"

namespace panoly {

void setAccessibleName(QWidget* w, const QString& name) {
    if (w->accessibleName() != name) w->setAccessibleName(name);
}

void setAccessibleDescription(QWidget* w, const QString& description) {
    if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

BoardDescriptions::BoardDescriptions(const Hra& hra, const FrmPanolyControls& controls) : hra_(hra), controls_(controls) {
    // The faces are only copied onto the die and never shown; named all the same.
    for (int face = 1; face <= 6; ++face)
        setAccessibleName(controls_.imgKostka[face], QStringLiteral("Stěna kostky %1").arg(face));
    setAccessibleName(controls_.imgKostka[0], QStringLiteral("Kostka"));
}

bool boardTakesInput(const QWidget* board) { return !blockedByModal(board); }

bool boardKeysAct(const Hra& hra, const QWidget* board) { return !hra.panel().visible() && boardTakesInput(board); }

void BoardDescriptions::describeDie() {
    // Behind a modal window the die reports that it cannot be thrown, even when the game would let
    // the person throw.
    const bool mayThrow = hra_.personMayThrow() && boardTakesInput(controls_.boardWidget);
    // Three cases: not throwable, telling either that it rolls or which face it shows; throwable
    // with keys when the panel is closed and no modal lies over the board; otherwise throwable by
    // click only. With the panel open and a person's turn to throw, the text is "Lze hodit:
    // klepnutím."
    const QString text = !mayThrow ? hra_.dieRolling()
                                                      ? QStringLiteral("Točí se. Teď nelze hodit.")
                                                      : QStringLiteral("Ukazuje %1. Teď nelze hodit.").arg(hra_.board().dieFace())
                         : boardKeysAct(hra_, controls_.boardWidget) ? QStringLiteral("Lze hodit: klepnutím, mezerníkem nebo klávesou Enter.")
                                              : QStringLiteral("Lze hodit: klepnutím.");
    setAccessibleDescription(controls_.imgKostka[0], text);
}

void BoardDescriptions::describePiece(int k) {
    // The piece's number (1..4) within its player is also the number of the key that moves it.
    const int player = ownerOf(k);
    const int number = pieceNumber(k);
    ImageControl* piece = controls_.imgFig[k];
    setAccessibleName(piece, QStringLiteral("%1, figurka %2").arg(playerName(hra_, player)).arg(number));
    // The place phrase begins the description, so its first letter is raised to upper case.
    QString where = whereIs(hra_.state().Pozice[k]);
    where[0] = where[0].toUpper();
    if (hra_.personMayMove(k)) {
        // A landing of 0 names no target square; the hint about how to move still follows.
        const int to = hra_.landingOf(k);
        if (to != 0) where += QStringLiteral(". Může táhnout %1").arg(moveFromTo(hra_.state().Pozice[k], to));
        // Behind a modal window the offer stands, but nothing takes it.
        if (boardKeysAct(hra_, controls_.boardWidget))
            where += QStringLiteral(". Lze táhnout: klepnutím nebo klávesou %1 (na české klávesnici %2) "
                                    "nebo %1 na numerické klávesnici")
                         .arg(number)
                         .arg(czechNumberRowKey(number));
        else if (boardTakesInput(controls_.boardWidget))
            where += QStringLiteral(". Lze táhnout: klepnutím");
    }
    // Every branch ends here with one closing full stop.
    setAccessibleDescription(piece, where + u'.');
}

void BoardDescriptions::describePlayer(int p) {
    QLabel* label = controls_.lblJmenoHrace[p];
    // A label without a caption still has a name.
    setAccessibleName(label, playerName(hra_, p));
    for (int k = firstPiece(p); k <= lastPiece(p); ++k) describePiece(k);
    // The podium names players too, so it follows a change of the player's name.
    describePodium();
}

void BoardDescriptions::describePodium() {
    const Board& model = hra_.board();
    const auto& podium = controls_.picStupne;
    // Slots 1..3 are the three steps; a step whose slotPlayer is 0 is named by its place alone,
    // for example "2. místo".
    for (int slot = 1; slot <= 3; ++slot) {
        const int player = model.slotPlayer(slot);
        QString place = QStringLiteral("%1. místo").arg(slot);
        if (player) place += QStringLiteral(": ") + playerName(hra_, player);
        setAccessibleName(podium[slot], place);
    }
    // Index 0 is the whole podium picture. Its description stays empty until the game is over and
    // ended() has given the places.
    setAccessibleName(podium[0], QStringLiteral("Stupně vítězů"));
    // The picture has three steps; the description names every place.
    setAccessibleDescription(podium[0], hra_.gameOver() && places_ ? finalPlaces(hra_.seats(), *places_) : QString());
}

void BoardDescriptions::describeAll() {
    describeDie();
    // Each describePlayer also redescribes the podium; the setters skip equal values, so the
    // repeats change nothing.
    for (int p = 1; p <= kPlayers; ++p) describePlayer(p);
}

}  // namespace panoly
