// What Orca, the screen reader Debian ships, says of the game: the judge of
// "heard" is Orca's own log, not our reading of the accessibility bus.
// tests/with_orca.sh runs Orca beside this program on an X server and
// accessibility bus of its own. OrcaPlay plays a table of the kinds of
// sentence with real keys (XTEST, through xdotool) and writes down every
// sentence the game told and when; once Orca has stopped, OrcaHeard reads
// Orca's log and fails when a told sentence is not spoken, is spoken twice,
// comes out of order, comes later than a second after it was told, or is
// spoken with words of Orca's own around it. It also holds Orca's reading of
// a name box: the whole name, asked for in Czech.
#include <QAccessible>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <QTime>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "window_fixture.h"

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace panoly {
namespace {

using testing::runFor;

// One sentence the game told: in which row, when (milliseconds since
// midnight, local time, as Orca's log counts), and what.
struct Told {
    QString row;
    int ms = 0;
    QString text;
};

// --- Playing ---------------------------------------------------------------------

QFile* toldFile = nullptr;
QString currentRow;
QStringList toldInRow;
QWidget* board = nullptr;

void recordIfTold(QAccessibleEvent* e);

// Sees every accessibility event on its way to Orca, which it still gets.
void recordTold(QAccessibleEvent* e) {
    recordIfTold(e);
    if (QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility())
        bridge->notifyAccessibilityUpdate(e);
}

// The game tells a sentence by showing it as a notification on the board.
void recordIfTold(QAccessibleEvent* e) {
    if (!toldFile || e->type() != QAccessible::ObjectShow || !e->object()->isWidgetType()) return;
    if (!board->isAncestorOf(static_cast<QWidget*>(e->object()))) return;
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(e->object());
    if (!shown || shown->role() != QAccessible::Notification) return;
    const QString text = shown->text(QAccessible::Name);
    QTextStream(toldFile) << currentRow << '\t' << QTime::currentTime().msecsSinceStartOfDay() << '\t' << text << '\n';
    toldFile->flush();
    toldInRow << text;
}

class OrcaPlay : public testing::WindowFixture<> {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
        const QString told = qEnvironmentVariable("PANOLY_TOLD");
        if (told.isEmpty()) GTEST_SKIP() << "runs beside Orca (tests/with_orca.sh)";
        file_.setFileName(told);
        ASSERT_TRUE(file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        toldFile = &file_;
        board = ui().boardWidget;
        QAccessible::installUpdateHandler(recordTold);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        toldFile = nullptr;
    }

    // A key as the X server sends it when a person presses it (XTEST).
    void press(const char* key) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)}), 0);
        runFor(150);
    }
    // A row of the table begins: Orca has said the last row's words.
    void row(const char* name) {
        runFor(1200);
        currentRow = QString::fromLatin1(name);
        toldInRow.clear();
    }
    // What the row told, one sentence a line.
    QString told() { return toldInRow.join(u'\n'); }

    // F2, the computer playing the second player, `first` starting, Enter.
    void newGameByKeys(int first = 1) {
        press("F2");
        ASSERT_TRUE(panel().isVisible());
        if (!panel().chkPCHrac[2]->isChecked()) click(panel().chkPCHrac[2]);
        if (!panel().optZacina[first]->isChecked()) click(panel().optZacina[first]);
        press("Return");
        ASSERT_FALSE(panel().isVisible());
    }

    QFile file_;
};

TEST_F(OrcaPlay, EveryKindOfSentence) {
    row("start");
    newGameByKeys();
    EXPECT_TRUE(told().startsWith("Nová hra: ")) << told().toStdString();

    row("a throw that cannot be used, and the throw again");
    rollTo(3);
    press("space");
    clock.advance(kPauseMs);
    runFor(100);
    EXPECT_TRUE(told().contains("Nelze táhnout.") && told().contains("může házet znovu.")) << told().toStdString();

    row("an offer and a move");
    rollTo(6);
    press("space");
    press("1");
    EXPECT_TRUE(told().contains("Může táhnout: ") && told().contains(" táhne figurkou 1 ")) << told().toStdString();

    row("a capture and the turn");
    newGameByKeys();
    place(1, 5);
    place(6, 8);
    rollTo(3);
    press("space");
    press("1");
    EXPECT_TRUE(told().contains("má figurku 2 zpět v základně.") && told().contains("Na tahu je počítač PC."))
        << told().toStdString();

    row("the computer's throw and move");
    random.r = rFor(6, 1, 5);
    clock.advance(kComputerDelayMs);
    runFor(100);
    clock.advance(kComputerDelayMs);
    runFor(100);
    EXPECT_TRUE(told().contains("PC hází 6.") && told().contains("PC táhne figurkou ")) << told().toStdString();

    row("a place and the end");
    newGameByKeys();
    place(1, 40);
    place(2, 42);
    place(3, 43);
    place(4, 44);
    rollTo(1);
    press("space");
    press("1");
    EXPECT_TRUE(told().contains("je na 1. místě.") && told().contains("Konec hry. ")) << told().toStdString();

    row("S and O");
    newGameByKeys();
    press("s");
    press("o");
    EXPECT_TRUE(toldInRow.size() >= 3 && toldInRow.last().startsWith("Na tahu je ") &&
                toldInRow.last() == toldInRow[toldInRow.size() - 2])
        << told().toStdString();

    row("the catch-up when Escape closes the panel");
    newGameByKeys(2);
    random.r = rFor(6, 1, 5);
    press("F2");
    clock.advance(2 * kComputerDelayMs);
    random.r = rFor(2, 1, 5);
    press("Escape");
    EXPECT_TRUE(told().contains("Mezitím se hrálo dál. PC hází 6.")) << told().toStdString();
    // Orca reads the last sentences while the window is still there.
    runFor(2000);
}

// --- Judging -----------------------------------------------------------------------

std::vector<Told> readTold() {
    std::vector<Told> out;
    QFile file(qEnvironmentVariable("PANOLY_TOLD"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split(u'\t');
        if (parts.size() == 3) out.push_back({parts[0], parts[1].toInt(), parts[2]});
    }
    return out;
}

// Every utterance Orca sent to speech, with its time.
struct Spoken {
    int ms = 0;
    QString text;
};

std::vector<Spoken> readSpoken(QString* log) {
    std::vector<Spoken> out;
    QFile file(qEnvironmentVariable("PANOLY_ORCA_LOG"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    *log = QString::fromUtf8(file.readAll());
    static const QRegularExpression line(QStringLiteral(R"(^(\d\d):(\d\d):(\d\d)\.(\d{3})\d* - SPEECH OUTPUT: '(.*)'\s*\{)"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(*log); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int ms = ((m.captured(1).toInt() * 60 + m.captured(2).toInt()) * 60 + m.captured(3).toInt()) * 1000 +
                       m.captured(4).toInt();
        out.push_back({ms, m.captured(5)});
    }
    return out;
}

class OrcaHeard : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariable("PANOLY_ORCA_LOG").isEmpty()) GTEST_SKIP() << "runs beside Orca (tests/with_orca.sh)";
        told = readTold();
        spoken = readSpoken(&log);
    }
    std::vector<Told> told;
    std::vector<Spoken> spoken;
    QString log;
};

TEST_F(OrcaHeard, EverySentenceOnceInOrderWithinASecond) {
    ASSERT_FALSE(told.empty()) << "the game told nothing";
    ASSERT_FALSE(spoken.empty()) << "Orca said nothing";
    // Orca's words that are the game's sentences, in the order said; its own
    // words (the keys it echoes, the focused control) are left aside.
    QSet<QString> sentences;
    for (const Told& t : told) sentences.insert(t.text);
    std::vector<Spoken> ours;
    for (const Spoken& s : spoken)
        if (sentences.contains(s.text)) ours.push_back(s);
    for (std::size_t i = 0; i < told.size(); ++i) {
        SCOPED_TRACE(told[i].row.toStdString());
        ASSERT_LT(i, ours.size()) << "not spoken: " << told[i].text.toStdString();
        ASSERT_EQ(ours[i].text, told[i].text) << "spoken out of order, twice or not at all";
        EXPECT_GE(ours[i].ms, told[i].ms - 50) << "spoken before it was told: " << told[i].text.toStdString();
        EXPECT_LT(ours[i].ms - told[i].ms, 1000) << "spoken late: " << told[i].text.toStdString();
    }
    EXPECT_EQ(ours.size(), told.size()) << "a sentence spoken again";
}

// Every row told something, and Orca said each sentence alone, with no word
// of its own (a role's name) around it.
TEST_F(OrcaHeard, EveryRowToldAndSpokenAlone) {
    for (const char* row : {"start", "a throw that cannot be used, and the throw again", "an offer and a move",
                            "a capture and the turn", "the computer's throw and move", "a place and the end", "S and O",
                            "the catch-up when Escape closes the panel"}) {
        const bool toldSome = std::any_of(told.begin(), told.end(), [&](const Told& t) { return t.row == QLatin1String(row); });
        EXPECT_TRUE(toldSome) << "the row told nothing: " << row;
    }
    QSet<QString> sentences;
    for (const Told& t : told) sentences.insert(t.text);
    for (const Spoken& s : spoken) {
        if (sentences.contains(s.text)) continue;
        for (const QString& sentence : sentences)
            EXPECT_FALSE(s.text.contains(sentence)) << "said with other words: " << s.text.toStdString();
    }
}

// A name box is read with its whole name, and its text is handed over as
// Czech: Orca asks for the text's language.
TEST_F(OrcaHeard, ANameBoxIsReadWholeInCzech) {
    const bool whole = std::any_of(spoken.begin(), spoken.end(), [](const Spoken& s) {
        return s.text == QStringLiteral("hráč 1 selected.");
    });
    EXPECT_TRUE(whole) << "Orca read the first name box's name whole";
    EXPECT_TRUE(log.contains(QStringLiteral("voice requested with language='cs'"))) << "Orca asked for Czech";
}

}  // namespace
}  // namespace panoly
