// FrmPanoly: builds the main window's controls from their stored layout,
// keeps them in step with the game, and forwards input.
#include "frm_panoly.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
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

// What a piece's place (Pozice) means to a player.
QString whereIs(int position) {
    if (position == 0) return QStringLiteral("v základně");
    if (position <= kRingSquares) return QStringLiteral("na poli %1").arg(position);
    return QStringLiteral("v domečku, na %1. poli").arg(position - kRingSquares);
}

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
    hra_->board.setView(this);
    updatePointer();

    // The client area is the board, whatever the menu bar's height.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

FrmPanoly::~FrmPanoly() {
    // The child widgets outlive this body; the game must stop talking to them.
    hra_->board.setView(nullptr);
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
    board->setAccessibleName(QStringLiteral("Herní deska"));
    setCentralWidget(board);

    imgKostka[0] = new ImageControl(0, {kDieSize, kDieSize}, board);
    imgKostka[0]->move(qpoint(kDiePosition));
    connect(imgKostka[0], &ImageControl::clicked, this, [this] { hra_->clickDie(); });
    imgKostka[0]->installEventFilter(this);
    for (int face = 1; face <= 6; ++face) {
        imgKostka[face] = new ImageControl(face, {kDieSize, kDieSize}, board);
        imgKostka[face]->setPicture(pictures_.dieFace(face));
        imgKostka[face]->hide();  // the faces are only copied onto the die
    }
    for (int k = 1; k <= kPieces; ++k) {
        imgFig[k] = new ImageControl(k, {kPieceWidth, kPieceHeight}, board);
        imgFig[k]->setPicture(pictures_.piece(ownerOf(k)));
        connect(imgFig[k], &ImageControl::clicked, this, [this](int index) { hra_->clickPiece(index); });
        imgFig[k]->installEventFilter(this);
    }
    const QFont nameFont = windowFont(15, true);
    for (int p = 1; p <= kPlayers; ++p) {
        auto* label = new QLabel(board);
        // A name is shown as typed, never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setFont(nameFont);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, kNameLabels[p].colour);
        label->setPalette(pal);
        label->move(kNameLabels[p].x, kNameLabels[p].y);
        label->setAccessibleDescription(QStringLiteral("Jméno hráče %1").arg(p));
        lblJmenoHrace[p] = label;
    }

    picUvod = new PictureBox({qpoint(kIntroStoredPlace), QSize(kBoardSize, kBoardSize)}, board);
    picUvod->setAccessibleName(QStringLiteral("Panoly"));
    picUvod->setAccessibleDescription(QStringLiteral("Úvodní obrázek. Novou hru otevře Hra, Nová hra (F2)."));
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

void FrmPanoly::Form_Load() { hra_->board.moveIntro({0, 0}); }

void FrmPanoly::boardChanged(BoardPart part, int index) {
    const Board& model = hra_->board;
    switch (part) {
    case BoardPart::Piece: {
        const PieceImage& piece = model.piece(index);
        imgFig[index]->move(qpoint(piece.pos));
        imgFig[index]->setEnabled(piece.enabled);
        imgFig[index]->setVisible(piece.visible);
        describePiece(index);
        break;
    }
    case BoardPart::Die: {
        imgKostka[0]->setPicture(pictures_.dieFace(model.dieFace()));
        imgKostka[0]->setEnabled(model.dieEnabled());
        describeDie();
        break;
    }
    case BoardPart::Label: {
        QLabel* label = lblJmenoHrace[index];
        const QString caption = QString::fromStdString(model.labelCaption(index));
        if (label->text() != caption) {
            label->setText(caption);
            label->adjustSize();  // grows to the right, keeps its left and top
            // The pieces and the podium name the player; the blink changes
            // only the label's visibility, which they do not read.
            for (int k = firstPiece(index); k <= lastPiece(index); ++k) describePiece(k);
            describePodium();
        }
        label->setVisible(model.labelVisible(index));
        break;
    }
    case BoardPart::Intro:
        picUvod->move(qpoint(model.introPos()));
        picUvod->setVisible(model.introVisible());
        if (!model.introVisible()) board->update();
        break;
    case BoardPart::Podium:
        if (index == 0) {
            picStupne[0]->move(qpoint(model.podiumPos()));
        } else {
            const int player = model.slotPlayer(index);
            picStupne[index]->setPicture(player ? pictures_.piece(player) : PictureRef());
        }
        picStupne[index]->setVisible(model.podiumVisible(index));
        describePodium();
        break;
    }
    updatePointer();
}

bool FrmPanoly::personOnTurn() const {
    const int p = hra_->state.NaTahu;
    return p >= 1 && p <= kPlayers && hra_->state.Hraci[p][1] == 0;
}

bool FrmPanoly::dieLive() const { return hra_->board.dieEnabled() && personOnTurn(); }

bool FrmPanoly::pieceLive(int k) const { return hra_->board.piece(k).enabled && personOnTurn(); }

QString FrmPanoly::playerName(int player) const {
    const std::string& caption = hra_->board.labelCaption(player);
    return QString::fromStdString(caption.empty() ? defaultPlayerName(player) : caption);
}

void FrmPanoly::describeDie() {
    ImageControl* die = imgKostka[0];
    const bool live = dieLive();
    die->setAccessibleName(QStringLiteral("Kostka"));
    die->setAccessibleDescription(
        QStringLiteral("Ukazuje %1. ").arg(hra_->board.dieFace()) +
        (live ? QStringLiteral("Lze hodit: klepnutím, mezerníkem nebo Enter.") : QStringLiteral("Teď nelze hodit.")));
}

void FrmPanoly::describePiece(int k) {
    const int player = ownerOf(k);
    const int number = k - firstPiece(player) + 1;
    const bool live = pieceLive(k);
    imgFig[k]->setAccessibleName(QStringLiteral("%1, figurka %2").arg(playerName(player)).arg(number));
    QString where = whereIs(hra_->state.Pozice[k]);
    where[0] = where[0].toUpper();
    if (live) where += QStringLiteral(". Lze táhnout: klepnutím nebo klávesou %1").arg(number);
    imgFig[k]->setAccessibleDescription(where + u'.');
}

void FrmPanoly::describePodium() {
    const Board& model = hra_->board;
    QStringList places;
    for (int slot = 1; slot <= 3; ++slot) {
        const int player = model.slotPlayer(slot);
        QString place = QStringLiteral("%1. místo").arg(slot);
        if (player) {
            place += QStringLiteral(": ") + playerName(player);
            places << place;
        }
        picStupne[slot]->setAccessibleName(place);
    }
    picStupne[0]->setAccessibleName(QStringLiteral("Stupně vítězů"));
    picStupne[0]->setAccessibleDescription(places.join(QStringLiteral(", ")));
}

// Qt shows a widget's own pointer only when the mouse entered it while it
// was enabled, so a control coming alive under a still mouse would keep the
// arrow. The board therefore carries the pointer for whatever lies under the
// mouse, and it is worked out again on every change of the board and every
// time the mouse crosses the edge of the die or a piece.
void FrmPanoly::updatePointer() {
    bool live = false;
    const QPoint at = board->mapFromGlobal(QCursor::pos());
    if (board->rect().contains(at)) {
        const QWidget* under = board->childAt(at);
        if (under == imgKostka[0]) live = dieLive();
        for (int k = 1; k <= kPieces && !live; ++k)
            if (under == imgFig[k]) live = pieceLive(k);
    }
    const Qt::CursorShape shape = live ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (board->cursor().shape() != shape) board->setCursor(shape);
}

bool FrmPanoly::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) updatePointer();
    return QMainWindow::eventFilter(watched, event);
}

void FrmPanoly::keyPressEvent(QKeyEvent* event) {
    // A held key repeats: a throw or a move takes a fresh press.
    if (hra_->panel.visible() || infoOpen_ || event->isAutoRepeat()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (dieLive()) hra_->clickDie();
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4: {
        const int p = hra_->state.NaTahu;
        if (p < 1 || p > kPlayers) break;
        const int k = firstPiece(p) + (event->key() - Qt::Key_1);
        if (pieceLive(k)) hra_->clickPiece(k);
        break;
    }
    default:
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

void FrmPanoly::mnuNovaHra_Click() { hra_->mnuNovaHra_Click(); }

void FrmPanoly::mnuKonec_Click() {
    // Ends at once: no pending tick of this program runs afterwards.
    for (Timer* t : hra_->timers()) t->stop();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void FrmPanoly::mnuInfo_Click() {
    QPointer<FrmPanoly> self(this);
    infoOpen_ = true;
    info::execInfo(timers_, this);
    if (self) infoOpen_ = false;
}

}  // namespace panoly
