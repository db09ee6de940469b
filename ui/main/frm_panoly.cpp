// FrmPanoly: builds the main window's controls from their stored layout,
// keeps them in step with the game, and forwards input.
#include "frm_panoly.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

#include "board_covers.h"
#include "board_keyboard.h"
#include "frm_borvan.h"
#include "fresh_presses.h"
#include "modal_guard.h"
#include "name_label.h"
#include "name_placement.h"
#include "name_tips.h"
#include "offer_marks.h"
#include "screen_fit.h"
#include "spoken_words.h"
#include "window_font.h"
#include "window_layout.h"

namespace panoly {

namespace {

// Name label text colour of each player (its place is in window_layout.h).
const std::array<QColor, 5> kNameLabelColours{{{}, {255, 255, 0}, {0, 192, 0}, {255, 0, 0}, {0, 128, 128}}};

QPoint qpoint(Point p) { return {p.x, p.y}; }

}  // namespace

FrmPanoly::FrmPanoly(TimerDriver& timers, RandomSource* random, QWidget* parent)
    : QMainWindow(parent), timers_(timers) {
    if (!random) {
        ownRandom_ = std::make_unique<MixedRandom>(static_cast<std::uint64_t>(timeOfDayMicros()), timeOfDayMicros);
        random = ownRandom_.get();
    }
    hra_ = std::make_unique<Hra>(*random);
    FreshPresses::instance();  // sees every key from the first one on
    hra_->attachTimers(timers_);

    setWindowTitle(QStringLiteral("Panoly 1.1"));
    setWindowIcon(Pictures::programIcon());
    setFont(windowFont());
    // Fixed single border: no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The board at the scale its screen holds: laid out again, and shown
    // as the game stands, at each new scale or pixel ratio.
    screenFit_ = new ScreenFit(*this, [this](const BoardScale&) {
        layOutBoard();
        syncAll();
    });
    buildMenu();
    buildBoard();
    stackControls();

    descriptions_ = std::make_unique<BoardDescriptions>(*hra_, controls_);
    announcer_ = new Announcer(*hra_, controls_.boardWidget);
    pointer_ = new BoardPointer(*hra_, controls_.boardWidget, controls_.imgKostka[0], controls_.imgFig);
    std::array<NameLabel*, kPlayers + 1> names{};
    for (int p = 1; p <= kPlayers; ++p) names[p] = static_cast<NameLabel*>(controls_.lblJmenoHrace[p]);  // made as one
    new NameTips(controls_.boardWidget, names, controls_.imgKostka[0], controls_.imgFig,
                 [this] { return static_cast<int>(hra_->state().NaTahu); },
                 [this](int p) { return p <= hra_->state().PocetHracu && !covered(controls_.lblJmenoHrace[p]); });
    keyboard_ = std::make_unique<BoardKeyboard>(*hra_, *announcer_, *this, [this] { markOffer(); });
    hra_->addListener(*descriptions_);
    hra_->addListener(*announcer_);

    Form_Load();
    layOutBoard();
    syncAll();
    hra_->setBoardView(this);
    pointer_->refresh();
    // During play the keyboard stays on the board: its keys, and the
    // announcements a screen reader speaks for it.
    controls_.boardWidget->setFocus();

    // The client area is the board, whatever the menu bar's height.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    screenFit_->fit(ScreenFit::Placement::Centred);
}

void FrmPanoly::layOutBoard() {
    pictures_.setScale(boardScale());
    controls_.boardWidget->setScale(boardScale());
    controls_.imgKostka[0]->setFixedSize(boardScale().size(kDieSize, kDieSize));
    controls_.imgKostka[0]->move(boardScale().point(kDiePosition));
    for (int face = 1; face <= 6; ++face) controls_.imgKostka[face]->setFixedSize(boardScale().size(kDieSize, kDieSize));
    for (int k = 1; k <= kPieces; ++k) controls_.imgFig[k]->setFixedSize(boardScale().size(kPieceWidth, kPieceHeight));
    for (int p = 1; p <= kPlayers; ++p)
        placeName(*static_cast<NameLabel*>(controls_.lblJmenoHrace[p]), p, boardScale());  // made as one
    for (PictureBox* cover : {controls_.picUvod, controls_.picStupne[0]})
        cover->resize(boardScale().size(kBoardSize, kBoardSize));
    for (int slot = 1; slot <= 3; ++slot)
        controls_.picStupne[slot]->setGeometry({boardScale().point(kPodiumSlot[slot]), boardScale().size(kPieceWidth, kPieceHeight)});
    controls_.frmStartHry->setScale(boardScale());
}

FrmPanoly::~FrmPanoly() {
    // The game must stop talking to the controls, and no tick may reach it.
    hra_->setBoardView(nullptr);
    hra_->setPanelView(nullptr);
    hra_->removeListener(*announcer_);
    hra_->removeListener(*descriptions_);
    hra_->stopEveryTimer();
    // The controls refer to the game and to the picture cache, members that
    // go after this body; the controls go first.
    delete controls_.boardWidget;
    controls_.boardWidget = nullptr;
}

void FrmPanoly::buildMenu() {
    // The menu keeps the desktop's menu font; the window's font is for its controls.
    menuBar()->setFont(QApplication::font(menuBar()));
    QMenu* mnuHra = menuBar()->addMenu(QStringLiteral("&Hra"));
    controls_.mnuNovaHra = mnuHra->addAction(QStringLiteral("&Nová hra"));
    controls_.mnuNovaHra->setShortcut(QKeySequence(Qt::Key_F2));
    controls_.mnuNovaHra->setAutoRepeat(false);  // a held F2 opens the panel once
    controls_.mnuKonec = mnuHra->addAction(QStringLiteral("&Konec"));
    controls_.mnuInfo = menuBar()->addAction(QStringLiteral("&Info"));
    connect(controls_.mnuNovaHra, &QAction::triggered, this, &FrmPanoly::mnuNovaHra_Click);
    connect(controls_.mnuKonec, &QAction::triggered, this, &FrmPanoly::mnuKonec_Click);
    connect(controls_.mnuInfo, &QAction::triggered, this, &FrmPanoly::mnuInfo_Click);
}

void FrmPanoly::buildBoard() {
    controls_.boardWidget = new BoardWidget(pictures_.board(), this);
    controls_.boardWidget->setAccessibleName(QStringLiteral("Herní deska"));
    controls_.boardWidget->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(controls_.boardWidget);

    controls_.imgKostka[0] = new ImageControl(0, {kDieSize, kDieSize}, controls_.boardWidget);
    // Its faces come flat on the board: nothing behind the die is painted
    // when it rolls.
    controls_.imgKostka[0]->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(controls_.imgKostka[0], &ImageControl::clicked, this, [this] { hra_->clickDie(); });
    // Tab reaches the die and the pieces while a person may use them (a
    // disabled control is no Tab stop), so a screen reader reads them; their
    // keys act from anywhere on the board all the same.
    controls_.imgKostka[0]->setFocusPolicy(Qt::TabFocus);
    for (int face = 1; face <= 6; ++face) {
        controls_.imgKostka[face] = new ImageControl(face, {kDieSize, kDieSize}, controls_.boardWidget);
        controls_.imgKostka[face]->setPicture(pictures_.dieFace(face));
        controls_.imgKostka[face]->hide();  // the faces are only copied onto the die
    }
    for (int k = 1; k <= kPieces; ++k) {
        controls_.imgFig[k] = new ImageControl(k, {kPieceWidth, kPieceHeight}, controls_.boardWidget);
        controls_.imgFig[k]->setPicture(pictures_.piece(ownerOf(k)));
        connect(controls_.imgFig[k], &ImageControl::clicked, this, [this](int index) { hra_->clickPiece(index); });
        controls_.imgFig[k]->setFocusPolicy(Qt::TabFocus);
    }
    for (int p = 1; p <= kPlayers; ++p) {
        auto* label = new NameLabel(controls_.boardWidget);
        // A name is shown as typed, never read as markup.
        label->setTextFormat(Qt::PlainText);
        // On the smallest boards a name's letters reach the heads in its
        // yard; a click there goes to the piece under it. The board shows a
        // shortened name whole (NameTips).
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, kNameLabelColours[p]);
        label->setPalette(pal);
        label->setAccessibleDescription(QStringLiteral("Jméno hráče %1").arg(p));
        controls_.lblJmenoHrace[p] = label;
    }

    controls_.picUvod = new PictureBox({qpoint(kIntroStoredPlace), QSize(kBoardSize, kBoardSize)}, controls_.boardWidget);
    controls_.picUvod->setAccessibleName(QStringLiteral("Panoly"));
    controls_.picUvod->setAccessibleDescription(QStringLiteral("Úvodní obrázek. Novou hru otevře Hra, Nová hra (F2)."));
    controls_.picUvod->setPicture(pictures_.intro());
    controls_.picStupne[0] = new PictureBox({qpoint(kPodiumStoredPlace), QSize(kBoardSize, kBoardSize)}, controls_.boardWidget);
    controls_.picStupne[0]->setPicture(pictures_.podium());
    for (int slot = 1; slot <= 3; ++slot)
        controls_.picStupne[slot] = new PictureBox(
            {kPodiumSlot[slot].x, kPodiumSlot[slot].y, kPieceWidth, kPieceHeight}, controls_.boardWidget);

    controls_.frmStartHry = new SetupPanelWidget(*hra_, controls_.boardWidget);
    controls_.frmStartHry->onShownChanged([this] { coverChanged(); });
}

void FrmPanoly::stackControls() {
    // Back to front: images and labels first, then boxes and frames in front
    // of all of them. So the podium slots lie on the podium, the panel on the
    // intro and podium pictures, a piece covers the die where they meet, and
    // the keys' numbers lie over the pieces and over the names, which never
    // hide one.
    controls_.imgKostka[0]->raise();
    for (int k = 1; k <= kPieces; ++k) controls_.imgFig[k]->raise();
    for (int face = 1; face <= 6; ++face) controls_.imgKostka[face]->raise();
    for (int p : {1, 2, 4, 3}) controls_.lblJmenoHrace[p]->raise();
    controls_.boardWidget->numbersLayer()->raise();
    controls_.picStupne[0]->raise();
    controls_.picUvod->raise();
    controls_.frmStartHry->raise();
    for (int slot : {2, 3, 1}) controls_.picStupne[slot]->raise();
}

void FrmPanoly::syncAll() {
    for (int k = 1; k <= kPieces; ++k) boardChanged(BoardPart::Piece, k);
    boardChanged(BoardPart::Die, 0);
    for (int p = 1; p <= kPlayers; ++p) boardChanged(BoardPart::Label, p);
    boardChanged(BoardPart::Intro, 0);
    for (int i = 0; i <= 3; ++i) boardChanged(BoardPart::Podium, i);
    descriptions_->describeAll();
}

void FrmPanoly::Form_Load() { hra_->Form_Load(); }

bool FrmPanoly::covered(const QWidget* w) const { return coveredOnBoard(*w, *hra_, controls_); }

void FrmPanoly::showPiece(int k) { controls_.imgFig[k]->setVisible(hra_->board().piece(k).visible && !covered(controls_.imgFig[k])); }

void FrmPanoly::showUncovered() {
    for (int k = 1; k <= kPieces; ++k) showPiece(k);
    controls_.imgKostka[0]->setVisible(!covered(controls_.imgKostka[0]));
    for (int p = 1; p <= kPlayers; ++p)
        controls_.lblJmenoHrace[p]->setVisible(hra_->board().labelVisible(p) && !covered(controls_.lblJmenoHrace[p]));
}

void FrmPanoly::coverChanged() {
    showUncovered();
    pointer_->refresh();
    markOffer();
}

void FrmPanoly::markOffer() { panoly::markOffer(*hra_, controls_, pictures_, keyboard_->used() && boardKeysAct(*hra_, this)); }

void FrmPanoly::boardChanged(BoardPart part, int index) {
    const Board& model = hra_->board();
    switch (part) {
    case BoardPart::Piece: {
        const PieceImage& piece = model.piece(index);
        controls_.imgFig[index]->move(boardScale().point(piece.pos));
        controls_.imgFig[index]->setEnabled(piece.enabled);
        showPiece(index);
        descriptions_->describePiece(index);
        pointer_->refresh();
        markOffer();
        break;
    }
    case BoardPart::Die: {
        // Ten times a second only the face changes; the rest follows
        // whether the die is live.
        controls_.imgKostka[0]->setPicture(pictures_.dieOnBoard(model.dieFace()));
        if (controls_.imgKostka[0]->isEnabled() != model.dieEnabled()) {
            controls_.imgKostka[0]->setEnabled(model.dieEnabled());
            descriptions_->describeDie();
            pointer_->refresh();
        }
        break;
    }
    case BoardPart::Label: {
        auto* label = static_cast<NameLabel*>(controls_.lblJmenoHrace[index]);  // made as one
        const QString caption = QString::fromStdString(model.labelCaption(index));
        if (label->text() != caption) {
            label->setText(caption);
            label->fitText();  // grows to the right up to its limit, keeps its left and top
            // The pieces and the podium name the player; the blink changes
            // only the label's visibility, which they do not read.
            descriptions_->describePlayer(index);
        }
        label->setVisible(model.labelVisible(index) && !covered(label));
        break;
    }
    case BoardPart::Intro:
        controls_.picUvod->move(boardScale().point(model.introPos()));
        controls_.picUvod->setVisible(model.introVisible());
        if (!model.introVisible()) controls_.boardWidget->update();
        coverChanged();
        break;
    case BoardPart::Podium:
        if (index == 0) {
            controls_.picStupne[0]->move(boardScale().point(model.podiumPos()));
        } else {
            const int player = model.slotPlayer(index);
            controls_.picStupne[index]->setPicture(player ? pictures_.piece(player) : PictureRef());
        }
        controls_.picStupne[index]->setVisible(model.podiumVisible(index));
        descriptions_->describePodium();
        if (index == 0) coverChanged();
        break;
    }
}

void FrmPanoly::keyPressEvent(QKeyEvent* event) {
    if (!keyboard_->press(*event)) QMainWindow::keyPressEvent(event);
}

bool FrmPanoly::event(QEvent* event) {
    // Info opens over the board or closes: what the board's controls promise,
    // and the keys' numbers on the offered pieces, change with it.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        descriptions_->modalChanged();
        markOffer();
    }
    return QMainWindow::event(event);
}

// A screen reader can trigger the menu's commands past the open Info window;
// they wait for it to close like everything else.
void FrmPanoly::mnuNovaHra_Click() {
    if (!blockedByModal(this)) hra_->mnuNovaHra_Click();
}

void FrmPanoly::mnuKonec_Click() {
    if (blockedByModal(this)) return;
    // Ends at once: no pending tick of this program runs afterwards.
    hra_->mnuKonec_Click();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void FrmPanoly::mnuInfo_Click() {
    if (blockedByModal(this)) return;
    info::execInfo(timers_, this);
}

}  // namespace panoly
