// FrmPanoly: builds the main window's controls from their stored layout,
// keeps them in step with the game, and forwards input.
#include "frm_panoly.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "frm_borvan.h"
#include "window_font.h"

namespace panoly {

namespace {

// Name label of each player: place and text colour.
struct NameLabel {
    int x, y;
    QColor colour;
};
const std::array<NameLabel, 5> kNameLabels{{{0, 0, {}},
                                            {91, 30, {255, 255, 0}},
                                            {424, 32, {0, 192, 0}},
                                            {425, 385, {255, 0, 0}},
                                            {91, 385, {0, 128, 128}}}};

QPoint qpoint(Point p) { return {p.x, p.y}; }

}  // namespace

FrmPanoly::FrmPanoly(TimerDriver& timers, RandomSource* random, QWidget* parent)
    : QMainWindow(parent), timers_(timers) {
    if (!random) {
        ownRandom_ = std::make_unique<MixedRandom>(static_cast<std::uint64_t>(timeOfDayMicros()), timeOfDayMicros);
        random = ownRandom_.get();
    }
    hra_ = std::make_unique<Hra>(*random);
    for (Timer* t : hra_->timers()) timers_.attach(*t);

    setWindowTitle(QStringLiteral("Panoly 1.1"));
    setWindowIcon(Pictures::programIcon());
    setFont(windowFont());
    // Fixed single border: no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildMenu();
    buildBoard();
    stackControls();
    Form_Load();
    syncAll();
    hra_->deska.setView(this);

    // The client area is the board, whatever the menu bar's height.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

FrmPanoly::~FrmPanoly() {
    // The child widgets outlive this body; the game must stop talking to them.
    hra_->deska.setView(nullptr);
    hra_->panel.setView(nullptr);
    // Stop every timer before the game goes, so no tick can reach it.
    for (Timer* t : hra_->timers()) t->stop();
}

void FrmPanoly::buildMenu() {
    // The menu keeps the desktop's menu font; the window's font is for its controls.
    menuBar()->setFont(QApplication::font(menuBar()));
    QMenu* mnuHra = menuBar()->addMenu(QStringLiteral("&Hra"));
    mnuNovaHra = mnuHra->addAction(QStringLiteral("&Nová hra"));
    mnuNovaHra->setShortcut(QKeySequence(Qt::Key_F2));
    mnuKonec = mnuHra->addAction(QStringLiteral("&Konec"));
    mnuInfo = menuBar()->addAction(QStringLiteral("&Info"));
    connect(mnuNovaHra, &QAction::triggered, this, &FrmPanoly::mnuNovaHra_Click);
    connect(mnuKonec, &QAction::triggered, this, &FrmPanoly::mnuKonec_Click);
    connect(mnuInfo, &QAction::triggered, this, &FrmPanoly::mnuInfo_Click);
}

void FrmPanoly::buildBoard() {
    board = new BoardWidget(pictures_.board(), this);
    setCentralWidget(board);

    imgKostka[0] = new ImageControl(0, {kDieSize, kDieSize}, board);
    imgKostka[0]->move(qpoint(kDiePosition));
    connect(imgKostka[0], &ImageControl::clicked, this, [this] { hra_->klikKostka(); });
    for (int face = 1; face <= 6; ++face) {
        imgKostka[face] = new ImageControl(face, {kDieSize, kDieSize}, board);
        imgKostka[face]->setPicture(pictures_.dieFace(face));
        imgKostka[face]->hide();  // the faces are only copied onto the die
    }
    for (int k = 1; k <= kPieces; ++k) {
        imgFig[k] = new ImageControl(k, {kPieceWidth, kPieceHeight}, board);
        imgFig[k]->setPicture(pictures_.piece(ownerOf(k)));
        connect(imgFig[k], &ImageControl::clicked, this, [this](int index) { hra_->klikFigura(index); });
    }
    const QFont nameFont = windowFont(15, true);
    for (int p = 1; p <= kPlayers; ++p) {
        auto* label = new QLabel(board);
        label->setFont(nameFont);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, kNameLabels[p].colour);
        label->setPalette(pal);
        label->move(kNameLabels[p].x, kNameLabels[p].y);
        lblJmenoHrace[p] = label;
    }

    picUvod = new PictureBox({qpoint(kIntroStoredPlace), QSize(kBoardSize, kBoardSize)}, board);
    picUvod->setPicture(pictures_.intro());
    picStupne[0] = new PictureBox({qpoint(kPodiumStoredPlace), QSize(kBoardSize, kBoardSize)}, board);
    picStupne[0]->setPicture(pictures_.podium());
    for (int slot = 1; slot <= 3; ++slot)
        picStupne[slot] = new PictureBox(
            {kPodiumSlot[slot].x, kPodiumSlot[slot].y, kPieceWidth, kPieceHeight}, board);

    frmStartHry = new SetupPanelWidget(*hra_, board);
}

void FrmPanoly::stackControls() {
    // Back to front: images and labels first, then boxes and frames in front
    // of all of them. So the podium slots lie on the podium, the panel on the
    // intro and podium pictures, and a piece covers the die where they meet.
    imgKostka[0]->raise();
    for (int k = 1; k <= kPieces; ++k) imgFig[k]->raise();
    for (int face = 1; face <= 6; ++face) imgKostka[face]->raise();
    for (int p : {1, 2, 4, 3}) lblJmenoHrace[p]->raise();
    picStupne[0]->raise();
    picUvod->raise();
    frmStartHry->raise();
    for (int slot : {2, 3, 1}) picStupne[slot]->raise();
}

void FrmPanoly::syncAll() {
    for (int k = 1; k <= kPieces; ++k) boardChanged(BoardPart::Piece, k);
    boardChanged(BoardPart::Die, 0);
    for (int p = 1; p <= kPlayers; ++p) boardChanged(BoardPart::Label, p);
    boardChanged(BoardPart::Intro, 0);
    for (int i = 0; i <= 3; ++i) boardChanged(BoardPart::Podium, i);
}

void FrmPanoly::Form_Load() { hra_->deska.moveIntro({0, 0}); }

void FrmPanoly::boardChanged(BoardPart part, int index) {
    const Board& deska = hra_->deska;
    switch (part) {
    case BoardPart::Piece: {
        const PieceImage& piece = deska.piece(index);
        imgFig[index]->move(qpoint(piece.pos));
        imgFig[index]->setEnabled(piece.enabled);
        imgFig[index]->setVisible(piece.visible);
        break;
    }
    case BoardPart::Die: {
        imgKostka[0]->setPicture(pictures_.dieFace(deska.dieFace()));
        imgKostka[0]->setEnabled(deska.dieEnabled());
        break;
    }
    case BoardPart::Label: {
        QLabel* label = lblJmenoHrace[index];
        const QString caption = QString::fromStdString(deska.labelCaption(index));
        if (label->text() != caption) {
            label->setText(caption);
            label->adjustSize();  // grows to the right, keeps its left and top
        }
        label->setVisible(deska.labelVisible(index));
        break;
    }
    case BoardPart::Intro:
        picUvod->move(qpoint(deska.introPos()));
        picUvod->setVisible(deska.introVisible());
        if (!deska.introVisible()) board->update();
        break;
    case BoardPart::Podium:
        if (index == 0) {
            picStupne[0]->move(qpoint(deska.podiumPos()));
        } else {
            const int player = deska.slotPlayer(index);
            picStupne[index]->setPicture(player ? pictures_.piece(player) : PictureRef());
        }
        picStupne[index]->setVisible(deska.podiumVisible(index));
        break;
    }
}

void FrmPanoly::mnuNovaHra_Click() { hra_->mnuNovaHra_Click(); }

void FrmPanoly::mnuKonec_Click() {
    // Ends at once: no pending tick of this program runs afterwards.
    for (Timer* t : hra_->timers()) t->stop();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void FrmPanoly::mnuInfo_Click() { info::execInfo(timers_, this); }

}  // namespace panoly
