// SetupPanelWidget: builds the panel from its table of controls and keeps it
// in step with the game's SetupPanel.
#include "setup_panel_widget.h"

#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <cmath>

#include "fresh_presses.h"
#include "modal_guard.h"
#include "name_box.h"
#include "spoken_words.h"
#include "window_font.h"
#include "window_layout.h"

namespace panoly {

namespace {

// White background, black text: the panel's scheme.
void paint(QWidget* w, const QColor& background) {
    QPalette pal = w->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, background);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(role, Qt::black);
        pal.setColor(QPalette::Disabled, role, QColor(104, 104, 104));  // a disabled control reads as such
    }
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// lblPopisek(0..3), at kCaptionPlace; the last one lies in frmZacina.
constexpr std::array<const char*, 4> kCaptions{{"Jméno hráče:", "Počet hráčů:", "PC:", "Začíná:"}};
constexpr std::array<const char*, 5> kCountCaptions{{"", "1 hráč", "2 hráči", "3 hráči", "4 hráči"}};
// Name box backgrounds, lighter shades of the player colours.
const std::array<QColor, 5> kNameBoxColours{{{}, {255, 255, 128}, {128, 255, 128}, {255, 128, 128}, {0, 255, 255}}};
// The keyboard focus on an option or a box: dark blue, about 9 : 1 against
// the panel's white.
const QColor kFocusRing(0, 60, 160);

// The desktop's style with every length it draws by (an option's circle, a
// box's square, a frame, a margin) at the board's scale, so the panel's
// controls show smaller as a whole, not cropped; and a focus ring a
// keyboard player sees on the panel's white: the desktop's own (a pale
// tint, about 1.7 : 1 against white) as a solid dark line instead.
class PanelStyle : public QProxyStyle {
public:
    PanelStyle(double factor, QObject* owner) : factor_(factor) { setParent(owner); }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int length = QProxyStyle::pixelMetric(metric, option, widget);
        if (length <= 0 || factor_ == 1.0) return length;
        return std::max(1, static_cast<int>(std::lround(length * factor_)));
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Shown, as the desktop shows it, once the keyboard has moved the focus.
        if (!(option->state & State_KeyboardFocusChange)) return;
        painter->save();
        QPen pen(kFocusRing);
        pen.setWidthF(std::max(1.0, 2.0 * factor_));
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        const qreal half = pen.widthF() / 2;
        painter->drawRect(QRectF(option->rect).adjusted(half, half, -half, -half));
        painter->restore();
    }

private:
    double factor_;
};

// The option group a control belongs to, if any.
const QButtonGroup* groupOf(const QWidget* w) {
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button ? button->group() : nullptr;
}

}  // namespace

// An option button of the panel, in its group under its index.
QRadioButton* SetupPanelWidget::option(const QString& caption, Rect at, QButtonGroup* group, int id,
                                       QWidget* container) {
    auto* opt = new QRadioButton(caption, container);
    place(opt, at, windowFont(11.25, false));
    paint(opt, Qt::white);
    group->addButton(opt, id);
    return opt;
}

void SetupPanelWidget::place(QWidget* control, Rect at, const QFont& font, Sized sized) {
    placed_.push_back({control, at, font, sized});
}

void SetupPanelWidget::setScale(const BoardScale& scale) {
    QStyle* style = new PanelStyle(scale.factor(), this);
    for (const Placed& c : placed_) {
        if (style != style_) c.control->setStyle(style);
        c.control->setFont(scale.font(c.font));
        if (c.sized == Sized::ByText) {
            c.control->move(scale.point(c.at.x, c.at.y));
            c.control->adjustSize();
        } else {
            c.control->setGeometry(scale.rect(c.at));
        }
    }
    if (style_ != style) delete style_;
    style_ = style;
    // The names shown shortened fit the options at their new size.
    showStarterCaptions();
    fitCaptions(scale);
}

void SetupPanelWidget::fitCaptions(const BoardScale& scale) {
    // A pixel of the board between a caption and the next control.
    const int gap = std::max(1, scale.length(1));
    for (const Placed& c : placed_) {
        QWidget* w = c.control;
        const bool named = std::find(optZacina.begin() + 1, optZacina.end(), w) != optZacina.end();
        if (named || qobject_cast<QCheckBox*>(w) || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
            continue;
        int right = w->parentWidget()->width() - gap;
        for (const Placed& other : placed_) {
            const QRect o = other.control->geometry();
            if (other.control == w || other.control->parentWidget() != w->parentWidget()) continue;
            if (o.left() > w->x() && o.top() <= w->geometry().bottom() && o.bottom() >= w->y())
                right = std::min(right, o.left() - gap);
        }
        const int room = right - w->x() + 1;
        // What the caption needs: a label its text, an option its circle and
        // text, a button its text within its frame.
        const auto need = [w] {
            if (auto* button = qobject_cast<QPushButton*>(w))
                return button->fontMetrics().horizontalAdvance(button->text()) +
                       2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
            return w->sizeHint().width();
        };
        const int fits = qobject_cast<QPushButton*>(w) ? w->width() : room;
        QFont font = w->font();
        for (int tries = 0; need() > fits && tries < 20; ++tries) {
            font.setPointSizeF(font.pointSizeF() * 0.96);
            w->setFont(font);
        }
        if (qobject_cast<QPushButton*>(w)) continue;  // its box is its place
        if (c.sized == Sized::ByText)
            w->adjustSize();
        else if (need() > w->width())
            w->resize(std::min(need(), room), w->height());
    }
    // The four counts read as one row: all in the letters of the tightest.
    double points = optPocetHracu[1]->font().pointSizeF();
    for (int p = 2; p <= kPlayers; ++p) points = std::min(points, optPocetHracu[p]->font().pointSizeF());
    for (int p = 1; p <= kPlayers; ++p) {
        QFont font = optPocetHracu[p]->font();
        font.setPointSizeF(points);
        optPocetHracu[p]->setFont(font);
        // No wider than its caption needs in the letters it ends up with.
        const int placed = scale.rect(kCountOptionPlace[p]).width();
        optPocetHracu[p]->resize(std::max(placed, std::min(optPocetHracu[p]->sizeHint().width(), optPocetHracu[p]->width())),
                                 optPocetHracu[p]->height());
    }
}

SetupPanelWidget::SetupPanelWidget(Hra& hra, QWidget* parent) : QGroupBox(parent), hra_(hra) {
    build();
    syncing_ = true;  // syncAll below names the starting options
    setScale(BoardScale());
    syncing_ = false;
    for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
    syncAll();
    hra_.setPanelView(this);
}

// The controls go after this body, and an option that goes may switch
// another one of its group: no person's click, and nobody left to hear it.
SetupPanelWidget::~SetupPanelWidget() {
    for (QObject* control : findChildren<QObject*>()) control->disconnect(this);
}

void SetupPanelWidget::build() {
    setTitle(QStringLiteral("Nastavení hráčů"));
    place(this, kPanelPlace, windowFont(9.75, false));
    setFlat(true);
    paint(this, Qt::white);

    frmZacina = new QFrame(this);
    place(frmZacina, kStarterFramePlace, windowFont(9.75, false));
    frmZacina->setFrameShape(QFrame::NoFrame);
    frmZacina->setAccessibleName(QStringLiteral("Začíná"));
    paint(frmZacina, Qt::white);

    for (int i = 0; i < 4; ++i) {
        QWidget* container = i == 3 ? static_cast<QWidget*>(frmZacina) : this;
        auto* label = new QLabel(QString::fromUtf8(kCaptions[i]), container);
        place(label, kCaptionPlace[i], windowFont(11.25, true), Sized::ByText);
        lblPopisek[i] = label;
    }

    auto* countGroup = new QButtonGroup(this);
    auto* starterGroup = new QButtonGroup(this);
    for (int p = 1; p <= kPlayers; ++p) {
        optPocetHracu[p] = option(QString::fromUtf8(kCountCaptions[p]), kCountOptionPlace[p], countGroup, p, this);
        optPocetHracu[p]->setAccessibleDescription(QStringLiteral("Počet hráčů"));
        connect(optPocetHracu[p], &QRadioButton::toggled, this, [this, p](bool on) {
            optionToggled(optPocetHracu[p], on, [this, p] { hra_.clickPlayerCount(p); });
        });

        auto* txt = new NameBox(this);
        place(txt, kNameBoxPlace[p], windowFont(11.25, false));
        paint(txt, kNameBoxColours[p]);
        // Whatever puts the text there (typing, pasting, a screen reader's or
        // dictation's set-text), the box's text is the player's name.
        connect(txt, &QLineEdit::textChanged, this, [this, p](const QString& text) {
            if (writing_) return;
            forward([this, p, &text] { hra_.typeName(p, text.toStdString()); });
            // A box the game refused shows the game's name again.
            panelChanged(PanelPart::Name, p);
        });
        txt->setAccessibleName(QStringLiteral("Jméno hráče %1").arg(p));
        txtJmenoHrace[p] = txt;

        auto* chk = new QCheckBox(this);
        place(chk, kComputerBoxPlace[p], windowFont(9.75, false));
        paint(chk, Qt::white);
        connect(chk, &QCheckBox::toggled, this,
                [this, p, chk](bool on) { optionToggled(chk, on, [this, p] { hra_.clickComputerBox(p); }); });
        chk->setAccessibleName(QStringLiteral("Za hráče %1 hraje počítač").arg(p));
        chkPCHrac[p] = chk;
    }
    for (int i = 0; i <= kPlayers; ++i) {
        // Captions come from the panel's state, with the names.
        optZacina[i] = option(QString(), kStarterOptionPlace[i], starterGroup, i, frmZacina);
        // Its frame, "Začíná", names what it chooses; a description saying
        // it again would be read twice.
        connect(optZacina[i], &QRadioButton::toggled, this,
                [this, i](bool on) { optionToggled(optZacina[i], on, [this, i] { hra_.clickStarter(i); }); });
    }
    cmdStart = new QPushButton(QStringLiteral("START"), frmZacina);
    place(cmdStart, kStartButtonPlace, windowFont(9.75, false));
    cmdStart->setAccessibleDescription(QStringLiteral("Rozestaví figurky a začne hru"));
    connect(cmdStart, &QPushButton::clicked, this, [this] { forward([this] { hra_.cmdStart_Click(); }); });

    // Names first, then the count, the computer boxes, who starts, START.
    QWidget* previous = txtJmenoHrace[1];
    tabChain_.push_back(previous);
    auto chain = [this, &previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        tabChain_.push_back(next);
        previous = next;
    };
    for (int p = 2; p <= kPlayers; ++p) chain(txtJmenoHrace[p]);
    for (int p = 1; p <= kPlayers; ++p) chain(optPocetHracu[p]);
    for (int p = 1; p <= kPlayers; ++p) chain(chkPCHrac[p]);
    for (int p = 1; p <= kPlayers; ++p) chain(optZacina[p]);
    chain(cmdStart);
    chain(optZacina[0]);
}

template <typename Input>
void SetupPanelWidget::forward(Input input) {
    if (blockedByModal(this))
        syncAll();
    else
        input();
}

void SetupPanelWidget::optionToggled(QAbstractButton* button, bool checked, const std::function<void()>& click) {
    if (writing_) return;
    // Of an option group only the option switched on is clicked; a check
    // box is clicked either way.
    if (qobject_cast<QRadioButton*>(button) && !checked) return;
    forward(click);
    // Whatever the game made of it, the controls show the game's state.
    syncAll();
}

bool SetupPanelWidget::panelKey(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held or bouncing Enter starts one game; its repeats go nowhere.
        if (FreshPresses::fresh(*event)) cmdStart->click();
        return true;
    case Qt::Key_Escape:
        if (FreshPresses::fresh(*event)) forward([this] { hra_.closePanel(); });
        return true;
    default:
        return false;
    }
}

bool SetupPanelWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && panelKey(static_cast<QKeyEvent*>(event))) return true;
    return QGroupBox::eventFilter(watched, event);
}

void SetupPanelWidget::keyPressEvent(QKeyEvent* event) {
    if (panelKey(event)) {
        event->accept();
        return;
    }
    QGroupBox::keyPressEvent(event);
}

// An option group's one Tab stop: its selected option, or where that is
// disabled, its first enabled option in the Tab order; none when all are
// disabled. The group decides, not an option's own Tab focus: Qt hands that
// to the option focused last, which after Escape gave the selection back is
// no longer the selected one.
const QWidget* SetupPanelWidget::tabStopOf(const QButtonGroup* group) const {
    const QAbstractButton* selected = group->checkedButton();
    if (selected && selected->isEnabled()) return selected;
    for (const QWidget* w : tabChain_)
        if (groupOf(w) == group && w->isEnabled()) return w;
    return nullptr;
}

// Tab and Shift+Tab stop once in each option group, as in any dialog; the
// arrow keys move within a group.
bool SetupPanelWidget::focusNextPrevChild(bool next) {
    QWidget* from = focusWidget();
    if (!from || !isAncestorOf(from)) return QGroupBox::focusNextPrevChild(next);
    QWidget* w = from;
    // The chain runs through the whole window; past the panel's last control
    // it comes round to its first.
    for (int guard = 0; guard < 1024; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == from) break;
        if (!isAncestorOf(w)) continue;
        if (!w->isEnabled() || !w->isVisibleTo(this)) continue;
        const QButtonGroup* group = groupOf(w);
        if (group ? w != tabStopOf(group) : !(w->focusPolicy() & Qt::TabFocus)) continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QGroupBox::focusNextPrevChild(next);
}


// The starting options name the players as the game's sentences do: two
// players who would be heard alike ("PC" and "PC", "Jana" and "JANA") carry
// their side, and a name of spaces is "hráč p".
void SetupPanelWidget::showStarterCaptions() {
    if (syncing_) return;
    const SetupPanel& model = hra_.panel();
    std::array<std::string, kPlayers + 1> names;
    for (int p = 1; p <= kPlayers; ++p) names[p] = model.starterCaption(p);
    for (int i = 0; i <= kPlayers; ++i) {
        QRadioButton* option = optZacina[i];
        const QString caption = i == 0 ? qs(model.starterCaption(0)) : toldApart(names, model.playerCount(), i);
        // A name longer than the option shows shortened with "…", whole in
        // the tooltip and the accessible name.
        QStyleOptionButton look;
        look.initFrom(option);
        look.text = caption;
        // Where the style draws the caption, less a pixel on each side for
        // the focus frame around it. "náhodně" is whole (fitCaptions).
        const int room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, option).width() - 2;
        const QString fitting =
            i == 0 ? caption : option->fontMetrics().elidedText(caption, Qt::ElideRight, std::max(room, 0));
        // A name is shown as typed: an ampersand in it is no access key.
        QString shown = fitting;
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        if (option->text() != shown) option->setText(shown);
        const QString tip = fitting == caption ? QString() : caption;
        if (option->toolTip() != tip) option->setToolTip(tip);
        if (option->accessibleName() != caption) option->setAccessibleName(caption);
    }
}

void SetupPanelWidget::syncAll() {
    const bool wasWriting = writing_;
    writing_ = true;
    // Every part at once: the starting options are named once, at the end.
    const bool wasSyncing = syncing_;
    syncing_ = true;
    panelChanged(PanelPart::Frame, 0);
    for (int p = 1; p <= kPlayers; ++p) {
        panelChanged(PanelPart::PlayerCount, p);
        panelChanged(PanelPart::Name, p);
        panelChanged(PanelPart::ComputerBox, p);
    }
    for (int i = 0; i <= kPlayers; ++i) panelChanged(PanelPart::Starter, i);
    syncing_ = wasSyncing;
    showStarterCaptions();
    writing_ = wasWriting;
}

void SetupPanelWidget::panelChanged(PanelPart part, int index) {
    const SetupPanel& model = hra_.panel();
    const bool wasWriting = writing_;
    writing_ = true;
    switch (part) {
    case PanelPart::Frame:
        if (model.visible() == isVisibleTo(parentWidget())) break;
        if (model.visible()) {
            setVisible(true);
            // An opening panel takes the keyboard, in the first name box
            // with its name selected, as Tab would leave it: typing replaces it.
            txtJmenoHrace[1]->setFocus(Qt::TabFocusReason);
            txtJmenoHrace[1]->selectAll();
        } else {
            // A closing panel hands the keyboard back to the board: none of
            // its hidden controls keeps the focus and eats the board's keys.
            if (isAncestorOf(window()->focusWidget())) parentWidget()->setFocus(Qt::OtherFocusReason);
            setVisible(false);
        }
        if (shownChanged_) shownChanged_();
        break;
    case PanelPart::PlayerCount:
        for (int p = 1; p <= kPlayers; ++p) {
            optPocetHracu[p]->setChecked(model.playerCount() == p);
            optPocetHracu[p]->setEnabled(model.playerCountEnabled(p));
        }
        // Who takes part decides which names must be told apart.
        showStarterCaptions();
        break;
    case PanelPart::Name: {
        QLineEdit* box = txtJmenoHrace[index];
        const QString text = qs(model.name(index));
        // Only a text the game wrote itself is put back, so typing keeps its cursor.
        if (box->text() != text) box->setText(text);
        box->setEnabled(model.nameEnabled(index));
        break;
    }
    case PanelPart::ComputerBox:
        chkPCHrac[index]->setChecked(model.computer(index) == 1);
        chkPCHrac[index]->setEnabled(model.computerEnabled(index));
        break;
    case PanelPart::Starter:
        for (int i = 0; i <= kPlayers; ++i) {
            optZacina[i]->setChecked(model.starter() == i);
            optZacina[i]->setEnabled(model.starterEnabled(i));
        }
        showStarterCaptions();
        break;
    }
    writing_ = wasWriting;
}

}  // namespace panoly
