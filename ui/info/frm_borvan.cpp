// FrmBorvan: the Info window's widgets, drawn from the animation's state.
#include "frm_borvan.h"

#include <QByteArrayView>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QWindow>
#include <cmath>

#include "image_control.h"
#include "picture_file.h"
#include "timer.h"
#include "window_placement.h"

namespace panoly::info {

namespace {

const char* pictureOf(Control o) {
    switch (o) {
    case Control::imgInfo: return ":/pictures/info/final.jpg";
    case Control::imgIkona0: return ":/pictures/info/icon_normal.gif";
    case Control::imgIkona1: return ":/pictures/info/icon_selected.gif";
    case Control::imgOkno: return ":/pictures/info/tool_window.gif";
    case Control::imgKurzor0: return ":/pictures/info/arrow.cur";
    case Control::imgKurzor1: return ":/pictures/info/hourglass.cur";
    case Control::txtText: break;
    }
    return nullptr;
}

QFont textFont(double points, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Courier New CE"), QStringLiteral("Courier New"),
                   QStringLiteral("Liberation Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(points);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

// Keys that produce a character close the window; Delete, cursor and
// function keys and lone modifiers produce none.
bool givesCharacter(const QKeyEvent* e) {
    // Alt and Super combinations are commands, not characters, even where the
    // platform attaches the letter's text to them; Ctrl+letter is a control
    // character and counts.
    if (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const QString t = e->text();
    return !t.isEmpty() && t.at(0) != QChar(0x7f);
}

int toPixels(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

FrmBorvan::FrmBorvan(TimerDriver& timers)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Mozkol 1.0"));
    setWindowIcon(assets::loadIcon(QStringLiteral(":/pictures/info/emblem.ico")));
    setFixedSize(kWindowWidth, kWindowHeight);
    // The background is painted here rather than through the palette, which
    // the text box and its scroll bars would inherit.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Created back to front: a later sibling is drawn over an earlier one.
    for (const ControlLayout& n : kControlLayouts) {
        QWidget* w = nullptr;
        if (n.control == Control::txtText) {
            txtText_ = new QPlainTextEdit(this);
            txtText_->setReadOnly(true);
            txtText_->setLineWrapMode(QPlainTextEdit::NoWrap);
            txtText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            txtText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            txtText_->setFrameShape(QFrame::NoFrame);
            txtText_->setContextMenuPolicy(Qt::NoContextMenu);
            txtText_->viewport()->setCursor(Qt::ArrowCursor);
            txtText_->setFocusPolicy(Qt::StrongFocus);
            txtText_->setFont(textFont(kStoredFontPoints, false));
            w = txtText_;
        } else {
            auto* o = new ImageControl(static_cast<int>(n.control), {n.width, n.height}, this);
            const char* path = pictureOf(n.control);
            o->setPicture(pictures_.ref(path));
            // A photograph (in both sizes) covers its control; nothing under
            // it needs painting. The others may carry transparent pixels.
            o->setAttribute(Qt::WA_OpaquePaintEvent, QByteArrayView(path).endsWith(".jpg"));
            if (n.control == Control::imgInfo)
                connect(o, &ImageControl::clicked, this, [this] { animation_.imgInfo_Click(); });
            o->setFocusPolicy(Qt::NoFocus);
            w = o;
        }
        w->setGeometry(n.left, n.top, n.width, n.height);
        w->setVisible(n.visible);
        controls_[static_cast<std::size_t>(n.control)] = w;
    }
    // Key preview: the window sees every key before whichever control has focus.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    setFocusProxy(txtText_);

    animation_.setView(this);
    for (Timer* t : animation_.timers()) timers.attach(*t);
}

FrmBorvan::~FrmBorvan() {
    animation_.setView(nullptr);
    for (Timer* t : animation_.timers()) t->stop();
}

void FrmBorvan::Form_Load(const QWidget* over) {
    QScreen* screen = over ? over->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Centred on the screen, and inside its available area where it
        // fits there: on a small screen a panel or the screen's edge would
        // hide part of it, and it moves in as far as it must.
        const QRect g = screen->geometry();
        const QRect centred(g.x() + (g.width() - kWindowWidth) / 2, g.y() + (g.height() - kWindowHeight) / 2,
                            kWindowWidth, kWindowHeight);
        move(positionInside(screen->availableGeometry(), centred));
    }
    animation_.Form_Load();
}

FrmBorvan* FrmBorvan::open(TimerDriver& timers, const QWidget* over) {
    auto* w = new FrmBorvan(timers);
    w->Form_Load(over);
    // A Wayland compositor places windows itself and ignores the position
    // asked for; the window Info opens over, as its transient parent, tells
    // the compositor (and an X11 window manager) whose dialog Info is, so
    // Info stays above that window. No parent widget: Info has no owner.
    if (over) {
        w->winId();
        if (QWindow* parent = over->window()->windowHandle()) w->windowHandle()->setTransientParent(parent);
        w->owner_ = const_cast<QWidget*>(over)->window();
        w->ownerFocus_ = w->owner_->focusWidget();
    }
    w->show();
    w->activateWindow();
    w->txtText_->setFocus();
    return w;
}

void execInfo(TimerDriver& timers, const QWidget* over) {
    QPointer<FrmBorvan> w = FrmBorvan::open(timers, over);
    QEventLoop loop;
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (w) loop.exec();
}

// Background clicks: press and release on the window itself, where no
// control lies (the controls keep their own clicks).
QColor FrmBorvan::backgroundColour() const { return animation_.blackBackground() ? Qt::black : Qt::white; }

void FrmBorvan::mousePressEvent(QMouseEvent* e) {
    pressedOnBackground_ = e->button() == Qt::LeftButton && !childAt(e->position().toPoint());
    e->accept();
}

void FrmBorvan::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const bool click = pressedOnBackground_ && e->button() == Qt::LeftButton && rect().contains(p) && !childAt(p);
    pressedOnBackground_ = false;
    e->accept();
    if (click) animation_.Form_Click();
}

// The window's own keys and those of its controls (seen through the event
// filter) go the same way: one that gives a character is a key press for the
// animation.
bool FrmBorvan::keyTyped(const QKeyEvent* e) {
    if (!givesCharacter(e)) return false;
    animation_.Form_KeyPress(e->text().isEmpty() ? 0 : e->text().at(0).unicode());
    return true;
}

void FrmBorvan::keyPressEvent(QKeyEvent* e) {
    if (keyTyped(e))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

bool FrmBorvan::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && keyTyped(static_cast<QKeyEvent*>(e))) return true;
    return QWidget::eventFilter(watched, e);
}

void FrmBorvan::moved(Control o) {
    control(o)->move(toPixels(animation_.left(o)), toPixels(animation_.top(o)));
}

void FrmBorvan::visibilityChanged(Control o) { control(o)->setVisible(animation_.visible(o)); }

// The box shows a CR LF pair as one line break: CR alone shows nothing, and
// the LF that follows it starts the new line.
void FrmBorvan::characterTyped(char ch) {
    if (ch == '\r') return;
    QTextCursor c(txtText_->document());
    c.movePosition(QTextCursor::End);
    c.insertText(ch == '\n' ? QStringLiteral("\n") : QString(QChar::fromLatin1(ch)));
}

void FrmBorvan::fontChanged() { txtText_->setFont(textFont(animation_.fontSize(), animation_.fontBold())); }

void FrmBorvan::backgroundChanged() { update(); }

void FrmBorvan::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), backgroundColour());
}

void FrmBorvan::dismiss() {
    hide();
    // The keyboard goes back to the control that had it, with its cursor,
    // also where no window manager hands it back.
    if (owner_) {
        owner_->activateWindow();
        QWidget* focus = ownerFocus_ && ownerFocus_->isVisible() && ownerFocus_->isEnabled() ? ownerFocus_.data()
                                                                                              : owner_.data();
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    deleteLater();
}

}  // namespace panoly::info
