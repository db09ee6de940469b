// What the board draws where it keeps pictures of its own: the die's faces
// flat on the board, and the name labels' drawn text. Each must look exactly
// as a fresh drawing would, after every change; the labels' letters stand
// out from the board.
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QScreen>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <cmath>
#include <cstdio>

#include "frm_panoly.h"
#include "image_compare.h"
#include "label_contrast.h"
#include "name_label.h"
#include "name_room.h"
#include "screen_change.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "window_fixture.h"
#include "window_layout.h"

namespace panoly {
namespace {

// The die ticks to each face the test scripts.
using BoardDrawing = testing::WindowFixture<ScriptedRandom>;

TEST_F(BoardDrawing, TheDieShowsEveryFaceOverTheBoardUnderIt) {
    ui().mnuNovaHra->trigger();
    click(panel().cmdStart);
    ASSERT_FALSE(panel().isVisible());

    const QRect die(kDiePosition.x, kDiePosition.y, kDieSize, kDieSize);
    const QImage board = QImage(QStringLiteral(":/pictures/board.jpg")).convertToFormat(QImage::Format_RGB32);
    // Every face, then the first again: a face shown before comes back.
    for (int face : {3, 1, 2, 4, 5, 6, 3}) {
        random.push(rFor(face, 1, 5));
        clock.advance(kDieTickMs);
        QImage want = board.copy(die);
        QPainter(&want).drawImage(0, 0, QImage(QStringLiteral(":/pictures/die%1.gif").arg(face)));
        EXPECT_EQ(differing(ui().boardWidget->grab(die).toImage(), want), 0) << "face " << face;
    }
}

// A name label that keeps its drawing, against one drawn afresh with the
// same font, colours and text.
class NameLabels : public ::testing::Test {
protected:
    NameLabels() : name(&host) {
        host.resize(600, 100);
        QFont font = name.font();
        font.setPointSize(15);
        font.setBold(true);
        name.setFont(font);
        host.show();
    }
    void setText(const QString& text) {
        name.setText(text);
        name.adjustSize();
    }
    void setColour(QColor colour) {
        QPalette pal = name.palette();
        pal.setColor(QPalette::WindowText, colour);
        name.setPalette(pal);
    }
    int differences() {
        NameLabel fresh(&host);
        fresh.setFont(name.font());
        fresh.setPalette(name.palette());
        fresh.setText(name.text());
        fresh.resize(name.size());
        fresh.move(0, 50);
        fresh.show();
        return differing(name.grab().toImage(), fresh.grab().toImage());
    }

    QWidget host;
    NameLabel name;
};

TEST_F(NameLabels, DrawAsAFreshLabelAfterEveryChange) {
    setText(QStringLiteral("hráč 1"));
    EXPECT_EQ(differences(), 0);
    const QSize before = name.size();
    setText(QStringLiteral("hráč 2"));
    EXPECT_EQ(name.size(), before) << "digits of one width";
    EXPECT_EQ(differences(), 0) << "a name of the same size";
    setText(QStringLiteral("Dlouhé jméno hráčky Žofie"));
    EXPECT_EQ(differences(), 0) << "a new name";
    setText(QStringLiteral("Eva"));
    EXPECT_EQ(differences(), 0) << "a shorter name";
    setColour(Qt::red);
    EXPECT_EQ(differences(), 0) << "another colour";
    QFont font = name.font();
    font.setItalic(true);
    name.setFont(font);
    EXPECT_EQ(differences(), 0) << "another font";
    name.hide();
    name.show();
    EXPECT_EQ(differences(), 0) << "shown again";
}

// Every player's name reads at 4.5:1 or better against the pixels around
// its letters, on the board as the window draws it (test_hidpi measures the
// same at ratio 2).
TEST_F(BoardDrawing, EveryNameStandsOutFromTheBoard) {
    startByMouse(4);
    const QImage board = ui().boardWidget->grab().toImage();
    for (int p = 1; p <= kPlayers; ++p) {
        QLabel* label = ui().lblJmenoHrace[p];
        ASSERT_TRUE(label->isVisible()) << p;
        const testing::LetterContrast c =
            testing::letterContrast(board, label->geometry(), label->palette().color(QPalette::WindowText), 1);
        EXPECT_GT(c.letterPixels, 50) << p;
        EXPECT_GE(c.median(), 4.5) << "player " << p;
        EXPECT_GE(c.shareReaching(4.5), 0.8) << "player " << p << ", the rest blends in the counters";
    }
}

// Every player's name reads at every board factor the fit can choose, on
// the board as the window draws it at the process's pixel ratio (ctest runs
// this at 1, 1.25, 1.75 and 2): the colour past the letters' antialiased rim
// stands 4.5:1 or better from them. The edge is never thinner on the screen
// than that needs, however small the board.
TEST_F(BoardDrawing, EveryNameStandsOutAtEveryBoardFactor) {
    startByMouse(4);
    const qreal ratio = window.screen()->devicePixelRatio();
    // At 1, a little more: the board at its own size whatever rounds.
    testing::atBoardFactors(window, *ui().boardWidget, {1.02, 0.9, 0.75, 0.6, 0.45, BoardScale::kSmallest}, [&](double asked) {
        const double want = std::min(asked, 1.0);
        const double factor = window.boardScale().factor();
        SCOPED_TRACE(::testing::Message() << "factor " << factor << " at ratio " << ratio);
        // Near the factor asked for: a desktop's window frame (Wayland's
        // decorations) takes a little more of the screen.
        EXPECT_NEAR(factor, want, 0.07);
        // The name of the player on turn blinks: grabbed while it shows.
        if (!hra().board().labelVisible(hra().state().NaTahu)) clock.advance(kBlinkMs);
        const QImage board = ui().boardWidget->grab().toImage();
        for (int p = 1; p <= kPlayers; ++p) {
            QLabel* label = ui().lblJmenoHrace[p];
            ASSERT_TRUE(label->isVisible()) << p;
            // Above the player's yard, whose heads it would hide, where the
            // board leaves room for it there, under the squares above it.
            const int yardTop = ui().imgFig[firstPiece(p)]->y();
            const int ceiling = window.boardScale().length(kNameCeiling[p]);
            EXPECT_GE(label->y(), ceiling) << "player " << p;
            if (factor < 1.0 && label->height() <= yardTop - ceiling) {
                EXPECT_LT(label->geometry().bottom(), yardTop) << "player " << p;
            }
            const QRect area(label->geometry().topLeft() * ratio, label->geometry().size() * ratio);
            const testing::LetterContrast c =
                testing::letterContrast(board, area, label->palette().color(QPalette::WindowText), ratio);
            EXPECT_GT(c.letterPixels, 0) << p;  // a shortened name has few
            EXPECT_GE(c.median(), 4.5) << "player " << p;
            EXPECT_GE(c.shareReaching(4.5), 0.8) << "player " << p << ", the rest blends in the counters";
            std::printf("contrast: ratio %.2f factor %.3f player %d share %.2f median %.2f\n", ratio, factor, p,
                        c.shareReaching(4.5), c.median());
        }
    });
}

// Letters under fourteen device pixels high are filled with hard edges, and
// larger ones smoothly, whatever the screen's pixel ratio (ctest runs this at
// 1, 2 and 3): the height counts in device pixels. Seen on the label's own
// pixels: a smooth fill leaves, between the letters and their edge, pixels
// of neither colour; a hard one none.
TEST_F(BoardDrawing, NamesFillSmallLettersHardByTheirHeightInDevicePixels) {
    startByMouse(4);
    const qreal ratio = window.screen()->devicePixelRatio();
    int hard = 0, smooth = 0;
    testing::atBoardFactors(window, *ui().boardWidget, {1.02, 0.75, 0.6, 0.45, 0.3, BoardScale::kSmallest}, [&](double) {
        SCOPED_TRACE(::testing::Message() << "factor " << window.boardScale().factor() << " at ratio " << ratio);
        for (int p = 1; p <= kPlayers; ++p) {
            QLabel* label = ui().lblJmenoHrace[p];
            label->show();  // the blink's state is no matter here
            const QColor fill = label->palette().color(QPalette::WindowText);
            const QColor edge = NameLabel::edgeFor(fill);
            const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(drawn.width(), qRound(label->width() * ratio)) << "grabbed in device pixels";
            // A blend of the letters' colour and the edge's, neither of them
            // (the rim of the edge blends with the window behind instead).
            const auto blend = [&](const QColor& c) {
                const int d[3] = {edge.red() - fill.red(), edge.green() - fill.green(), edge.blue() - fill.blue()};
                const int v[3] = {c.red() - fill.red(), c.green() - fill.green(), c.blue() - fill.blue()};
                const int widest = std::abs(d[0]) >= std::max(std::abs(d[1]), std::abs(d[2])) ? 0 : std::abs(d[1]) >= std::abs(d[2]) ? 1 : 2;
                const double t = double(v[widest]) / d[widest];
                if (t <= 0.05 || t >= 0.95) return false;
                for (int i = 0; i < 3; ++i)
                    if (std::abs(v[i] - t * d[i]) > 4) return false;
                return true;
            };
            int between = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (blend(drawn.pixelColor(x, y))) ++between;
            const double letterPixels = QFontMetricsF(label->font()).height() * ratio;
            if (letterPixels >= 14.0) {
                EXPECT_GT(between, 0) << "player " << p << ": letters " << letterPixels << " device pixels high, filled smoothly";
                ++smooth;
            } else {
                EXPECT_EQ(between, 0) << "player " << p << ": letters " << letterPixels << " device pixels high, filled hard";
                ++hard;
            }
        }
    });
    EXPECT_GT(smooth, 0);
    if (ratio < 3) {
        EXPECT_GT(hard, 0) << "a board small enough for hard letters";
    }
}

// The label keeps the place of its text: the edge grows it on every side.
TEST_F(BoardDrawing, TheNamesStayWhereTheyWere) {
    for (int p = 1; p <= kPlayers; ++p) {
        const QRect text = ui().lblJmenoHrace[p]->contentsRect().translated(ui().lblJmenoHrace[p]->pos());
        EXPECT_EQ(text.topLeft(), QPoint(kNameLabelPlace[p].x, kNameLabelPlace[p].y)) << p;
    }
}

}  // namespace
}  // namespace panoly
