// The main window at a device pixel ratio of 2 (ctest runs it with
// QT_SCALE_FACTOR=2): twice the
// device pixels, the @2x pictures pixel for pixel where they are drawn, every
// control at twice its 1x place.
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "frm_borvan.h"
#include "frm_panoly.h"
#include "image_compare.h"
#include "image_control.h"
#include "label_contrast.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "window_fixture.h"
#include "window_layout.h"

namespace panoly {
namespace {

QImage twin(const char* path) {
    QImage img(QString::fromLatin1(path));
    EXPECT_FALSE(img.isNull()) << path;
    EXPECT_EQ(img.devicePixelRatio(), 2.0) << path;
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class HiDpi : public testing::WindowFixture<> {
protected:
    // The board as the screen shows it, in device pixels.
    QImage board() { return ui().boardWidget->grab().toImage(); }
    static QRect device(const QRect& logical) {
        return {logical.topLeft() * 2, logical.size() * 2};
    }
    void start() {
        startByMouse(2);
        rollTo(4);
    }
};

TEST_F(HiDpi, TheBoardIs1130DevicePixelsUnderTheMenu) {
    ASSERT_EQ(window.devicePixelRatio(), 2.0);
    EXPECT_EQ(ui().boardWidget->size(), QSize(kBoardSize, kBoardSize)) << "the layout stays in logical pixels";
    const QImage whole = window.grab().toImage();
    const int menu = window.menuBar()->height();
    EXPECT_EQ(whole.size(), QSize(2 * kBoardSize, 2 * (kBoardSize + menu)));
    EXPECT_EQ(ui().boardWidget->mapTo(&window, QPoint(0, 0)), QPoint(0, menu));
    // The board starts right under the menu, in device pixels too.
    const QImage intro = twin(":/pictures/intro@2x.jpg");
    EXPECT_EQ(differing(whole.copy(0, 2 * menu, 2 * kBoardSize, 2 * kBoardSize), intro), 0);
}

TEST_F(HiDpi, TheIntroIsItsTwinPixelForPixel) {
    EXPECT_EQ(differing(board(), twin(":/pictures/intro@2x.jpg")), 0);
}

// The board with the die and the pieces drawn over it at twice their 1x
// places, as the window stacks them; only the name labels' text is left out.
TEST_F(HiDpi, TheBoardDieAndPiecesAreTheirTwinsAtTwiceTheirPlaces) {
    start();
    QImage want = twin(":/pictures/board@2x.jpg");
    {
        QPainter p(&want);  // the twin has a ratio of 2: the painter works in logical pixels
        p.drawImage(QPoint(kDiePosition.x, kDiePosition.y), twin(":/pictures/die4@2x.png"));
        for (int k = 1; k <= kPieces; ++k) {
            if (!ui().imgFig[k]->isVisible()) continue;
            const Point at = hra().board().piece(k).pos;
            EXPECT_EQ(ui().imgFig[k]->pos(), QPoint(at.x, at.y));
            const QByteArray path = ":/pictures/piece" + QByteArray::number(ownerOf(k)) + "@2x.png";
            p.drawImage(QPoint(at.x, at.y), twin(path.constData()));
        }
    }
    std::vector<QRect> labels;
    for (int pl = 1; pl <= kPlayers; ++pl)
        if (ui().lblJmenoHrace[pl]->isVisible()) labels.push_back(device(ui().lblJmenoHrace[pl]->geometry()));
    EXPECT_EQ(differing(board(), want, labels), 0);
}

TEST_F(HiDpi, ThePodiumAndAStepAreTheirTwins) {
    start();
    // Player 2 brings its last piece home with a 3 and wins; player 1 takes
    // the second step.
    ASSERT_EQ(testing::PositionBuilder::from(hra())
                  .onTurn(2)
                  .piece(5, 41)
                  .piece(6, 42)
                  .piece(7, 44)
                  .piece(8, testing::positionAt(2, 39))
                  .moving(3)
                  .enter(hra()),
              "");
    hra().clickPiece(8);
    ASSERT_TRUE(hra().gameOver());
    QImage want = twin(":/pictures/podium@2x.jpg");
    {
        QPainter p(&want);
        // The third step stands empty in a game of two.
        for (int step : {1, 2, 3}) {
            const QRect slot(kPodiumSlot[step].x, kPodiumSlot[step].y, kPieceWidth, kPieceHeight);
            EXPECT_EQ(ui().picStupne[step]->geometry(), slot);
            p.fillRect(slot, ui().picStupne[step]->palette().color(QPalette::Base));
            if (step < 3) p.drawImage(slot.topLeft(), twin(step == 1 ? ":/pictures/piece2@2x.png" : ":/pictures/piece1@2x.png"));
        }
    }
    EXPECT_EQ(differing(board(), want), 0);
}

// Every player's name reads at 4.5:1 or better against the pixels around
// its letters at ratio 2 too.
TEST_F(HiDpi, EveryNameStandsOutFromTheBoard) {
    startByMouse(4);
    const QImage whole = board();
    for (int p = 1; p <= kPlayers; ++p) {
        QLabel* label = ui().lblJmenoHrace[p];
        const testing::LetterContrast c = testing::letterContrast(
            whole, device(label->geometry()), label->palette().color(QPalette::WindowText), 2);
        EXPECT_GT(c.letterPixels, 200) << p;
        EXPECT_GE(c.median(), 4.5) << "player " << p;
        EXPECT_GE(c.shareReaching(4.5), 0.95) << "player " << p << ", the rest blends in the counters";
    }
}

// The Info window's pictures are their @2x twins too.
TEST(HiDpiInfo, ThePicturesAreTheirTwins) {
    VirtualClock clock;
    info::FrmBorvan info(clock);
    const auto* final = dynamic_cast<const ImageControl*>(info.control(info::Control::imgInfo));
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->picture().devicePixelRatio(), 2.0);
    EXPECT_EQ(final->picture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              twin(":/pictures/info/final@2x.jpg"));
}

}  // namespace
}  // namespace panoly
