// The main window at a fractional device pixel ratio (ctest runs it with
// QT_SCALE_FACTOR=1.25, a common laptop setting): the board is drawn from the
// @2x pictures scaled down smoothly, so it looks like the 2x board made
// smaller, not like the 1x board blown up with its hard, grey-rimmed edges.
// Both references are the board with the die and the pieces laid on it from
// the pictures of one scale, then scaled smoothly to the window's device
// pixels; they are compared by the mean absolute difference per channel.
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "frm_panoly.h"
#include "scripted_random.h"
#include "virtual_clock.h"
#include "window_fixture.h"
#include "window_layout.h"

namespace panoly {
namespace {

constexpr double kRatio = 1.25;

QImage picture(const QString& path) {
    QImage img(path);
    EXPECT_FALSE(img.isNull()) << path.toStdString();
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The board with the die and the pieces where the window shows them, from the
// pictures of one scale (1 or 2), in that scale's pixels.
QImage composed(FrmPanoly& window, int scale, int face) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
    const QString soft = scale == 1 ? QStringLiteral(".gif") : QStringLiteral("@2x.png");
    QImage board = picture(QStringLiteral(":/pictures/board%1.jpg").arg(suffix));
    {
        QPainter p(&board);  // a twin has a ratio of 2: the painter works in logical pixels
        p.drawImage(QPoint(kDiePosition.x, kDiePosition.y), picture(QStringLiteral(":/pictures/die%1").arg(face) + soft));
        for (int k = 1; k <= kPieces; ++k) {
            if (!window.controls().imgFig[k]->isVisible()) continue;
            const Point at = window.hra().board().piece(k).pos;
            p.drawImage(QPoint(at.x, at.y), picture(QStringLiteral(":/pictures/piece%1").arg(ownerOf(k)) + soft));
        }
    }
    board.setDevicePixelRatio(1);
    return board;
}

// Mean absolute difference per channel outside `skip`, both images of one size.
double meanDifference(const QImage& x, const QImage& y, const std::vector<QRect>& skip) {
    EXPECT_EQ(x.size(), y.size());
    const QImage a = x.convertToFormat(QImage::Format_RGB32);
    const QImage b = y.convertToFormat(QImage::Format_RGB32);
    long long sum = 0;
    long long counted = 0;
    for (int row = 0; row < a.height(); ++row)
        for (int col = 0; col < a.width(); ++col) {
            if (std::any_of(skip.begin(), skip.end(), [&](const QRect& r) { return r.contains(col, row); }))
                continue;
            const QRgb p = a.pixel(col, row);
            const QRgb q = b.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            counted += 3;
        }
    return counted ? static_cast<double>(sum) / static_cast<double>(counted) : 0.0;
}

QImage resized(const QImage& image, QSize size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

using FractionalScale = testing::WindowFixture<>;

TEST_F(FractionalScale, TheBoardIsTheTwoTimesBoardMadeSmaller) {
    ASSERT_EQ(window.devicePixelRatio(), kRatio);
    startByMouse(4);
    rollTo(4);

    const QImage shown = ui().boardWidget->grab().toImage();
    // The name labels' text is drawn by the window, not from the pictures.
    std::vector<QRect> labels;
    for (int pl = 1; pl <= kPlayers; ++pl)
        if (ui().lblJmenoHrace[pl]->isVisible()) {
            const QRectF logical = ui().lblJmenoHrace[pl]->geometry();
            const QRectF device(logical.topLeft() * kRatio, logical.size() * kRatio);
            labels.push_back(device.toAlignedRect().adjusted(-1, -1, 1, 1));
        }
    const double fromTwins = meanDifference(shown, resized(composed(window, 2, 4), shown.size()), labels);
    const double fromOnes = meanDifference(shown, resized(composed(window, 1, 4), shown.size()), labels);
    std::printf("mean difference per channel: from the 2x board %.2f, from the 1x board %.2f\n", fromTwins, fromOnes);
    EXPECT_LT(fromTwins, fromOnes);
    // Sampled instead of scaled smoothly, the twins differ by some 3.5.
    EXPECT_LT(fromTwins, 1.0) << "the twins are scaled down smoothly";
}

}  // namespace
}  // namespace panoly
