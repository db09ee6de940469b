// What the board draws where it keeps pictures of its own: the die's faces
// flat on the board, and the name labels' drawn text. Each must look exactly
// as a fresh drawing would, after every change; the labels' letters stand
// out from the board.
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "frm_panoly.h"
#include "image_compare.h"
#include "label_contrast.h"
#include "name_label.h"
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

// The label keeps the place of its text: the edge grows it on every side.
TEST_F(BoardDrawing, TheNamesStayWhereTheyWere) {
    for (int p = 1; p <= kPlayers; ++p) {
        const QRect text = ui().lblJmenoHrace[p]->contentsRect().translated(ui().lblJmenoHrace[p]->pos());
        EXPECT_EQ(text.topLeft(), QPoint(kNameLabelPlace[p].x, kNameLabelPlace[p].y)) << p;
    }
}

}  // namespace
}  // namespace panoly
