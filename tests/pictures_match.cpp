// Whether the pictures a build drew are the committed ones: the same files,
// each the same bytes or, decoded, the same size with no channel of any
// pixel more than one step apart and at most one pixel in fifty apart
// at all. Antialiased edges round one step either way on some machines; a
// change of the drawing moves more, or more pixels, than that.
//   pictures_match <committed dir> <drawn dir>
// Prints each file that differs and by how much; exits 0 when they match.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <cstdio>

#include "pixel_steps.h"

namespace {

QSet<QString> filesUnder(const QString& root) {
    QSet<QString> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out.insert(it.next().mid(root.size() + 1));
    return out;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The largest step between the two pictures in any channel, and how many
// pixels differ at all; -1 when either does not decode or the sizes differ.
struct Apart {
    int most = -1;
    int pixels = 0;
    int of = 0;
};

Apart apart(const QString& a, const QString& b) {
    const QImage x = QImage(a).convertToFormat(QImage::Format_ARGB32);
    const QImage y = QImage(b).convertToFormat(QImage::Format_ARGB32);
    if (x.isNull() || y.isNull() || x.size() != y.size()) return {};
    Apart out{0, 0, x.width() * x.height()};
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const int step = panoly::stepsApart(x.pixel(col, row), y.pixel(col, row));
            out.most = std::max(out.most, step);
            out.pixels += step > 0;
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: pictures_match <committed dir> <drawn dir>\n");
        return 2;
    }
    const QString want = QString::fromLocal8Bit(argv[1]), got = QString::fromLocal8Bit(argv[2]);
    const QSet<QString> wanted = filesUnder(want), drawn = filesUnder(got);
    bool match = true;
    for (const QString& name : wanted - drawn) {
        std::printf("%s: not drawn\n", qPrintable(name));
        match = false;
    }
    for (const QString& name : drawn - wanted) {
        std::printf("%s: drawn, not committed\n", qPrintable(name));
        match = false;
    }
    QStringList both = QStringList((wanted & drawn).values());
    both.sort();
    for (const QString& name : both) {
        const QString a = want + '/' + name, b = got + '/' + name;
        if (bytesOf(a) == bytesOf(b)) continue;
        const Apart d = apart(a, b);
        if (d.most < 0) {
            std::printf("%s: differs, and is no picture of the same size\n", qPrintable(name));
            match = false;
        } else if (d.most > 1 || d.pixels > std::max(2, d.of / 50)) {
            std::printf("%s: %d pixels differ, by up to %d steps\n", qPrintable(name), d.pixels, d.most);
            match = false;
        } else {
            std::printf("%s: %d pixels one step apart (rounding)\n", qPrintable(name), d.pixels);
        }
    }
    return match ? 0 : 1;
}
