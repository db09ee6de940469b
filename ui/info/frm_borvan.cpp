// FrmBorvan: the Info window's widgets, drawn from the animation's state.
#include "frm_borvan.h"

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
#include <cmath>

#include "image_control.h"
#include "timer.h"
#include "picture_file.h"

namespace panoly::info {

namespace {

const char* obrazekOvladace(Ovladac o) {
    switch (o) {
    case Ovladac::imgInfo: return ":/pictures/info/final.jpg";
    case Ovladac::imgIkona0: return ":/pictures/info/icon_normal.gif";
    case Ovladac::imgIkona1: return ":/pictures/info/icon_selected.gif";
    case Ovladac::imgOkno: return ":/pictures/info/tool_window.gif";
    case Ovladac::imgKurzor0: return ":/pictures/info/arrow.cur";
    case Ovladac::imgKurzor1: return ":/pictures/info/hourglass.cur";
    case Ovladac::txtText: break;
    }
    return nullptr;
}

QFont pismoTextu(double body, bool tucne) {
    QFont f;
    f.setFamilies({QStringLiteral("Courier New CE"), QStringLiteral("Courier New"),
                   QStringLiteral("Liberation Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(body);
    f.setWeight(tucne ? QFont::Bold : QFont::Normal);
    return f;
}

// Keys that produce a character close the window; Delete, cursor and
// function keys and lone modifiers produce none.
bool davaZnak(const QKeyEvent* e) {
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

int naPixely(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

FrmBorvan::FrmBorvan(TimerDriver& timers)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Mozkol 1.0"));
    setWindowIcon(assets::loadIcon(QStringLiteral(":/pictures/info/emblem.ico")));
    setFixedSize(sirkaOkna, vyskaOkna);
    // The background is painted here rather than through the palette, which
    // the text box and its scroll bars would inherit.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Created back to front: a later sibling is drawn over an earlier one.
    for (const NavrhOvladace& n : navrhOvladacu) {
        QWidget* w = nullptr;
        if (n.ovladac == Ovladac::txtText) {
            txtText_ = new QPlainTextEdit(this);
            txtText_->setReadOnly(true);
            txtText_->setLineWrapMode(QPlainTextEdit::NoWrap);
            txtText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            txtText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            txtText_->setFrameShape(QFrame::NoFrame);
            txtText_->setContextMenuPolicy(Qt::NoContextMenu);
            txtText_->viewport()->setCursor(Qt::ArrowCursor);
            txtText_->setFocusPolicy(Qt::StrongFocus);
            txtText_->setFont(pismoTextu(velikostPismaNavrh, false));
            w = txtText_;
        } else {
            auto* o = new ImageControl(static_cast<int>(n.ovladac), {n.width, n.height}, this);
            const QPixmap obrazek(QString::fromLatin1(obrazekOvladace(n.ovladac)));
            o->setPicture(obrazek);
            o->setAttribute(Qt::WA_OpaquePaintEvent, !obrazek.isNull() && !obrazek.hasAlphaChannel());
            if (n.ovladac == Ovladac::imgInfo)
                connect(o, &ImageControl::clicked, this, [this] { animace_.imgInfo_Click(); });
            o->setFocusPolicy(Qt::NoFocus);
            w = o;
        }
        w->setGeometry(n.left, n.top, n.width, n.height);
        w->setVisible(n.visible);
        ovladace_[static_cast<std::size_t>(n.ovladac)] = w;
    }
    // Key preview: the window sees every key before whichever control has focus.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    setFocusProxy(txtText_);

    animace_.setPohled(this);
    for (Timer* t : animace_.casovace()) timers.attach(*t);
}

FrmBorvan::~FrmBorvan() {
    animace_.setPohled(nullptr);
    for (Timer* t : animace_.casovace()) t->stop();
}

void FrmBorvan::Form_Load(const QWidget* kde) {
    QScreen* screen = kde ? kde->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect g = screen->geometry();
        move(g.x() + (g.width() - sirkaOkna) / 2, g.y() + (g.height() - vyskaOkna) / 2);
    }
    animace_.Form_Load();
}

FrmBorvan* FrmBorvan::ukaz(TimerDriver& timers, const QWidget* kde) {
    auto* w = new FrmBorvan(timers);
    w->Form_Load(kde);
    w->show();
    w->activateWindow();
    w->txtText_->setFocus();
    return w;
}

void otevriInfo(TimerDriver& timers, const QWidget* kde) {
    QPointer<FrmBorvan> w = FrmBorvan::ukaz(timers, kde);
    QEventLoop loop;
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (w) loop.exec();
    // The keyboard goes back to the window that opened Info, also where no
    // window manager hands it back.
    if (kde) {
        QWidget* owner = const_cast<QWidget*>(kde)->window();
        owner->activateWindow();
        owner->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// Background clicks: press and release on the window itself, where no
// control lies (the controls keep their own clicks).
QColor FrmBorvan::barvaPozadi() const { return animace_.cernePozadi() ? Qt::black : Qt::white; }

void FrmBorvan::mousePressEvent(QMouseEvent* e) {
    stisknutoNaPozadi_ = e->button() == Qt::LeftButton && !childAt(e->position().toPoint());
    e->accept();
}

void FrmBorvan::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const bool klik = stisknutoNaPozadi_ && e->button() == Qt::LeftButton && rect().contains(p) && !childAt(p);
    stisknutoNaPozadi_ = false;
    e->accept();
    if (klik) animace_.Form_Click();
}

void FrmBorvan::keyPressEvent(QKeyEvent* e) {
    if (davaZnak(e)) {
        e->accept();
        animace_.Form_KeyPress(e->text().isEmpty() ? 0 : e->text().at(0).unicode());
        return;
    }
    QWidget::keyPressEvent(e);
}

bool FrmBorvan::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (davaZnak(k)) {
            animace_.Form_KeyPress(k->text().isEmpty() ? 0 : k->text().at(0).unicode());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void FrmBorvan::polohaZmenena(Ovladac o) {
    ovladac(o)->move(naPixely(animace_.left(o)), naPixely(animace_.top(o)));
}

void FrmBorvan::viditelnostZmenena(Ovladac o) { ovladac(o)->setVisible(animace_.visible(o)); }

// The box shows a CR LF pair as one line break: CR alone shows nothing, and
// the LF that follows it starts the new line.
void FrmBorvan::znakPripsan(char znak) {
    if (znak == '\r') return;
    QTextCursor c(txtText_->document());
    c.movePosition(QTextCursor::End);
    c.insertText(znak == '\n' ? QStringLiteral("\n") : QString(QChar::fromLatin1(znak)));
}

void FrmBorvan::pismoZmeneno() { txtText_->setFont(pismoTextu(animace_.fontSize(), animace_.fontBold())); }

void FrmBorvan::pozadiZmeneno() { update(); }

void FrmBorvan::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), barvaPozadi());
}

void FrmBorvan::zavrit() {
    hide();
    deleteLater();
}

}  // namespace panoly::info
