// What the board draws where it keeps pictures of its own: the die's faces
// flat on the board, and the name labels' drawn text. Each must look exactly
// as the plain drawing would, after every change.
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "frm_panoly.h"
#include "image_compare.h"
#include "name_label.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "window_fixture.h"
#include "window_layout.h"

namespace panoly {
namespace {

// No die is scripted: the faces are shown straight through the board's record.
using BoardDrawing = testing::WindowFixture<ScriptedRandom>;

TEST_F(BoardDrawing, TheDieShowsEveryFaceOverTheBoardUnderIt) {
    ui().mnuNovaHra->trigger();
    click(panel().cmdStart);
    ASSERT_FALSE(panel().isVisible());

    const QRect die(kDiePosition.x, kDiePosition.y, kDieSize, kDieSize);
    const QImage board = QImage(QStringLiteral(":/pictures/board.jpg")).convertToFormat(QImage::Format_RGB32);
    // Every face, then the first again: a face shown before comes back.
    for (int face : {3, 1, 2, 4, 5, 6, 3}) {
        hra().board.showDieFace(face);
        QImage want = board.copy(die);
        QPainter(&want).drawImage(0, 0, QImage(QStringLiteral(":/pictures/die%1.gif").arg(face)));
        EXPECT_EQ(differing(ui().boardWidget->grab(die).toImage(), want), 0) << "face " << face;
    }
}

// A name label beside a plain QLabel of the same font, colours and text.
class NameLabels : public ::testing::Test {
protected:
    NameLabels() : name(&host), plain(&host) {
        host.resize(600, 100);
        plain.move(0, 50);
        for (QLabel* l : {static_cast<QLabel*>(&name), &plain}) {
            QFont font = l->font();
            font.setPointSize(15);
            font.setBold(true);
            l->setFont(font);
        }
        host.show();
    }
    void setText(const QString& text) {
        for (QLabel* l : {static_cast<QLabel*>(&name), &plain}) {
            l->setText(text);
            l->adjustSize();
        }
    }
    void setColour(QColor colour) {
        for (QLabel* l : {static_cast<QLabel*>(&name), &plain}) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, colour);
            l->setPalette(pal);
        }
    }
    int differences() { return differing(name.grab().toImage(), plain.grab().toImage()); }

    QWidget host;
    NameLabel name;
    QLabel plain;
};

TEST_F(NameLabels, DrawAsAPlainLabelAfterEveryChange) {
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
    for (QLabel* l : {static_cast<QLabel*>(&name), &plain}) {
        QFont font = l->font();
        font.setItalic(true);
        l->setFont(font);
    }
    EXPECT_EQ(differences(), 0) << "another font";
    name.hide();
    name.show();
    EXPECT_EQ(differences(), 0) << "shown again";
}

}  // namespace
}  // namespace panoly
