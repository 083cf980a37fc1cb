// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/letter_lanes.h"
#include "engine/stats_text.h"
#include "tests/ui/window_driver.h"
#include "ui/about_dlg.h"
#include "ui/dialog/dialog_template.h"
#include "ui/dialog/resource.h"
#include "ui/dialog/template_font.h"
#include "ui/practice_dlg.h"
#include "ui/window/sys_command.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <functional>

namespace {

// Drives the practice window with keys, clicks, timers and modal boxes, and checks what it shows
// and counts. A test typically opens a fresh window with OpenWindow, starts a run with StartRun,
// acts on the window and then compares the field texts, the lane tiles and Run().State(). Slots
// ending in _data fill the rows for the slot of the same name. Where an action opens a box or
// menu, a WhenShown handler has to be in place first, because the modal run holds the test up
// until the handler closes what was shown.
enum class CloseBy {
    Esc,
    EnterInMinutes,
    KeypadEnterInTime,
    ExitButton,
    EnterOnExit,
    CloseCommand,
    CaptionCloseButton,
};

// Status fields in tab order, with what a screen reader calls them.
constexpr std::pair<int, const char*> TAB_FIELDS[] = {
    {IDC_TIME, "时间"},
    {IDC_TYPED, "打字数"},
    {IDC_ERRORS, "错误数"},
    {IDC_MISSED, "漏打数"},
    {IDC_ACCURACY, "正确率"},
    {IDC_SPEED, "速度"},
    {IDC_MINUTES, "设置练习时间"},
    {IDC_INTERVAL, "下降间隔时间"},
};

// Closes the window menu, so a test that opens it goes on past its modal run.
void CloseMenu(QMenu& menu) {
    menu.close();
    // The offscreen platform leaves no window active once a popup is gone.
    menu.parentWidget()->activateWindow();
}

// The idle status texts, and with the settings their defaults too.
void ExpectIdleTexts(const CPracticeDlg& dlg, bool withSettings = true) {
    for (const PracticeField& field : PRACTICE_FIELDS) {
        // The two settings are the user's to edit, so after a run they may rightly differ from
        // their defaults.
        if (!withSettings && (field.id == IDC_MINUTES || field.id == IDC_INTERVAL)) {
            continue;
        }
        // The length is passed along, so the text needs no terminating null.
        QCOMPARE(Text(dlg, field.id),
                 QString::fromUtf8(field.idleText.data(), field.idleText.size()));
    }
}

// A letter that no lane shows, so its key counts as wrong.
Qt::Key AbsentLetter(const CPracticeDlg& dlg) {
    const Letters& letters = dlg.Run().CurrentLetters();
    for (LetterCode code = 1; code <= LETTER_COUNT; ++code) {
        if (std::find(letters.begin(), letters.end(), code) == letters.end()) {
            // Qt's key codes for A to Z equal the ASCII capitals, so the letter can be cast
            // straight to a key.
            return static_cast<Qt::Key>(LetterOf(code));
        }
    }
    // Reached only when the lanes show the whole alphabet between them.
    return Qt::Key_unknown;
}

// What stands modally over the window in windowBehindABoxTakesNoCommand; each value is opened in
// its own way there.
enum class BoxOver { Summary, About, Menu };

// Presses the button as a tool on the accessibility bus does: no mouse or key event, so
// nothing stops it on the way to the button.
void PressAccessibly(QAbstractButton& button) {
    QAccessible::queryAccessibleInterface(&button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}

} // namespace

// Lets addColumn and QFETCH carry the enum as a test column. The macro has to stand at global
// scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(CloseBy)
Q_DECLARE_METATYPE(BoxOver)

class PracticeDlgTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared here. Each test that needs a window makes its
    // own, so none depends on what an earlier one left behind.
    void dialogUnitsRoundHalvesAwayFromZero_data();
    void dialogUnitsRoundHalvesAwayFromZero();
    void itemsStandAtTheirPixelRectangles_data();
    void itemsStandAtTheirPixelRectangles();
    void opensIdleWithHiddenTilesAndFocusOnStart();
    void tabOrderFollowsTheTemplate();
    void enterOnStartBeginsARunAtTheTopOfTheLanes();
    void tilesFallOneStepPerFallTick();
    void negativeIntervalKeepsTheLettersStandingWhileTheClockRuns();
    void keysCountOnceAndStillReachTheFocusedField();
    void systemKeysDoNotCount_data();
    void systemKeysDoNotCount();
    void keysForAnotherWindowDoNotCount();
    void menuKeyCountsOnceWithItsContextMenu();
    void everyWayOfClosingEndsTheWindow_data();
    void everyWayOfClosingEndsTheWindow();
    void captionBarAsksForTheWindowMenu();
    void usedUpTimeShowsTheReportBox();
    void stopRestoresTheIdleDisplay();
    void windowBehindABoxTakesNoCommand_data();
    void windowBehindABoxTakesNoCommand();
    void menuAndAboutBoxUseTheWindowFace();
};

// Both axes scale by 1.5: 443 gives 664.5 and so 665, 513 gives 769.5 and so 770. The row for -1
// tells rounding away from zero from adding a half and rounding down: -1.5 must become -2, where
// the latter would give -1.
void PracticeDlgTest::dialogUnitsRoundHalvesAwayFromZero_data() {
    QTest::addColumn<int>("dlu");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("even") << 50 << 75 << 75;
    QTest::newRow("half up") << 443 << 665 << 665;
    QTest::newRow("client") << 513 << 770 << 770;
    QTest::newRow("negative half") << -1 << -2 << -2;
    QTest::newRow("zero") << 0 << 0 << 0;
}

void PracticeDlgTest::dialogUnitsRoundHalvesAwayFromZero() {
    QFETCH(int, dlu);
    QFETCH(int, x);
    QFETCH(int, y);
    QCOMPARE(DluToPixelsX(dlu), x);
    QCOMPARE(DluToPixelsY(dlu), y);
}

// Rectangles are x, y, width and height in pixels. Four items share IDC_STATIC, so their rows give
// the text that tells them apart; the other rows leave the label empty.
void PracticeDlgTest::itemsStandAtTheirPixelRectangles_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRect>("rect");
    const auto row = [](const char* name, int id, const char* label, QRect rect) {
        QTest::newRow(name) << id << QString::fromUtf8(label) << rect;
    };
    row("time", IDC_TIME, "", {654, 48, 98, 18});
    row("typed", IDC_TYPED, "", {654, 81, 98, 18});
    row("errors", IDC_ERRORS, "", {654, 113, 98, 18});
    row("missed", IDC_MISSED, "", {654, 144, 98, 18});
    row("accuracy", IDC_ACCURACY, "", {654, 176, 98, 18});
    row("speed", IDC_SPEED, "", {654, 210, 98, 18});
    row("minutes label", IDC_STATIC, "设置练习时间：", {654, 246, 86, 12});
    row("minutes", IDC_MINUTES, "", {654, 275, 53, 18});
    row("minutes unit", IDC_STATIC, "分钟", {720, 278, 26, 12});
    row("interval label", IDC_STATIC, "下降间隔时间：", {654, 311, 86, 12});
    row("interval", IDC_INTERVAL, "", {654, 336, 53, 18});
    row("interval unit", IDC_STATIC, "毫秒", {720, 338, 26, 12});
    row("start", IDC_START, "", {665, 380, 75, 21});
    row("stop", IDC_STOP, "", {665, 420, 75, 21});
    row("exit", IDC_EXIT, "", {665, 461, 75, 21});
}

void PracticeDlgTest::itemsStandAtTheirPixelRectangles() {
    QFETCH(int, id);
    QFETCH(QString, label);
    QFETCH(QRect, rect);
    // The window is never shown here: the items must have their places as soon as it is
    // constructed.
    CPracticeDlg dlg;
    QCOMPARE(dlg.ClientArea()->size(), QSize(770, 572));
    QWidget* item = TemplateItem(dlg, id, label);
    QVERIFY(item);
    // geometry() is relative to the parent, so the rectangles only mean something if the parent is
    // the client area.
    QCOMPARE(item->parentWidget(), dlg.ClientArea());
    QCOMPARE(item->geometry(), rect);
}

void PracticeDlgTest::opensIdleWithHiddenTilesAndFocusOnStart() {
    auto dlg = OpenWindow();
    QVERIFY(QApplication::activeWindow() == dlg.get());
    QCOMPARE(QApplication::focusWidget(), dlg->Item(IDC_START));
    ExpectIdleTexts(*dlg);
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        auto* tile = qobject_cast<QLabel*>(Tile(*dlg, lane));
        QVERIFY(tile);
        QVERIFY(!tile->isVisible());
        // A tile gets its picture only with a run; enterOnStartBeginsARunAtTheTopOfTheLanes checks
        // that side.
        QVERIFY(tile->pixmap().isNull());
        // A tile that took the focus would also become a stop in the tab order.
        QCOMPARE(tile->focusPolicy(), Qt::NoFocus);
    }
    for (const auto& [id, name] : TAB_FIELDS) {
        QCOMPARE(dlg->Item(id)->accessibleName(), QString::fromUtf8(name));
    }
    QCOMPARE(dlg->Item(IDC_START)->accessibleName(), QString::fromUtf8("开始"));
}

void PracticeDlgTest::tabOrderFollowsTheTemplate() {
    auto dlg = OpenWindow();
    // The focus starts on the start button, so the first Tab goes on to exit, then stop, then the
    // fields, and the eleventh comes round to start again.
    QList<int> order = {IDC_EXIT, IDC_STOP};
    for (const auto& field : TAB_FIELDS) {
        order << field.first;
    }
    order << IDC_START;
    for (int id : order) {
        Key(*dlg, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dlg->Item(id));
    }
    // Qt reports Shift+Tab as Key_Backtab. One step back from start is the last of TAB_FIELDS, the
    // interval.
    Key(*dlg, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), dlg->Item(IDC_INTERVAL));
}

void PracticeDlgTest::enterOnStartBeginsARunAtTheTopOfTheLanes() {
    auto dlg = OpenWindow();
    Key(*dlg, Qt::Key_Return);
    QVERIFY(dlg->Run().State().running);
    // Enter in a field closes the window, but on the focused start button it must press that
    // button instead.
    QVERIFY(dlg->isVisible());
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        auto* tile = qobject_cast<QLabel*>(Tile(*dlg, lane));
        QVERIFY(tile->isVisible());
        // The engine's tests check the lanes' geometry itself.
        const TileRect top = TopOfLane(lane);
        QCOMPARE(tile->geometry(), QRect(top.left, top.top, top.width, top.height));
        QCOMPARE(tile->pixmap().size(), QSize(top.width, top.height));
    }
}

void PracticeDlgTest::tilesFallOneStepPerFallTick() {
    auto dlg = OpenWindow();
    // A short interval keeps the test quick and gets the four falls in early. The recorder notes
    // timer events whichever timer they come from, and one that moves no tile would put the same
    // top in the list twice.
    SetText(*dlg, IDC_INTERVAL, "60");
    // The tops of lane 0's tile as each timer event arrives, before the window handles it.
    QList<int> tops;
    // A local class cannot carry Q_OBJECT, and overriding eventFilter does not need it.
    struct Recorder : QObject {
        std::function<void()> onTimer;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Timer) {
                onTimer();
            }
            // Returning false passes the event on to the window; otherwise the tiles would never
            // fall.
            return false;
        }
    } recorder;
    recorder.onTimer = [&] { tops << Tile(*dlg, 0)->y(); };
    // Installed before the run starts, so that the first tick is not missed.
    dlg->installEventFilter(&recorder);
    Click(*dlg, IDC_START);
    QTRY_VERIFY(tops.size() >= 4);
    dlg->removeEventFilter(&recorder);
    for (int tick = 0; tick < 4; ++tick) {
        // The first entry is noted before any fall, so it is the starting place: the tops run 21,
        // 51, 81, 111. Further ticks may have been recorded and are not compared.
        QCOMPARE(tops[tick], 21 + 30 * tick);
    }
}

void PracticeDlgTest::negativeIntervalKeepsTheLettersStandingWhileTheClockRuns() {
    auto dlg = OpenWindow();
    StartRun(*dlg, "-1");
    // The time field reaching one second proves that the run is going, so the tile still at 21
    // below is held by the interval and not by a run that never began.
    QTRY_COMPARE_WITH_TIMEOUT(Text(*dlg, IDC_TIME), QString::fromUtf8("时间：0分1秒"), 3000);
    QCOMPARE(Tile(*dlg, 0)->y(), 21);
}

void PracticeDlgTest::keysCountOnceAndStillReachTheFocusedField() {
    auto dlg = OpenWindow();
    // With -1 the letters stand still, so no letter reaches the bottom and only the keys sent here
    // change the counts.
    StartRun(*dlg, "-1");
    dlg->Item(IDC_MINUTES)->setFocus();
    const Qt::Key wrong = AbsentLetter(*dlg);
    // Shift+letter: the Shift key counts on its own, as a wrong key.
    Key(*dlg, wrong, Qt::ShiftModifier);
    QCOMPARE(dlg->Run().State().typed, 2);
    QCOMPARE(dlg->Run().State().errors, 2);
    // The field held its default 3, and the letter went in after it. Upper-casing makes the check
    // independent of the case in which the letter was typed.
    QCOMPARE(Text(*dlg, IDC_MINUTES).toUpper(), QString("3") + QChar(wrong));

    // The letter of lane 0 hits, also typed in lower case and as an auto-repeat.
    const auto laneKey = [&] {
        // Asks for lane 0's letter afresh at each call, since a hit may have put another one
        // there.
        return static_cast<Qt::Key>(LetterOf(dlg->Run().CurrentLetters()[0]));
    };
    Key(*dlg, laneKey());
    // Made by hand to set the auto-repeat flag, the last argument. It goes to the window handle,
    // so it takes the same way through Qt to the focused widget as a key from the platform.
    QKeyEvent repeat(QEvent::KeyPress, laneKey(), Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(dlg->windowHandle(), &repeat);
    // Two keys from Shift+letter and two hits make 4 typed, while the errors stay at 2.
    QCOMPARE(dlg->Run().State().typed, 4);
    QCOMPARE(dlg->Run().State().errors, 2);

    // Tab moves the focus and counts as a wrong key.
    Key(*dlg, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dlg->Item(IDC_INTERVAL));
    QCOMPARE(dlg->Run().State().typed, 5);
    QCOMPARE(dlg->Run().State().errors, 3);
}

void PracticeDlgTest::systemKeysDoNotCount_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Alt+K") << int(Qt::Key_K) << int(Qt::AltModifier);
    QTest::newRow("Alt alone") << int(Qt::Key_Alt) << int(Qt::NoModifier);
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier);
    QTest::newRow("Alt+Space") << int(Qt::Key_Space) << int(Qt::AltModifier);
}

void PracticeDlgTest::systemKeysDoNotCount() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Alt+Space opens the window menu, whose modal run would hold up the test if nothing closed
    // it.
    WhenShown<QMenu> closer(CloseMenu, Repeat::EACH_TIME);
    auto dlg = OpenWindow();
    StartRun(*dlg, "-1");
    Key(*dlg, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(dlg->Run().State().typed, 0);
    QVERIFY(dlg->isVisible());
}

void PracticeDlgTest::keysForAnotherWindowDoNotCount() {
    auto dlg = OpenWindow();
    StartRun(*dlg, "-1");
    QLineEdit other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTest::keyClick(other.windowHandle(), Qt::Key_K);
    // Shows that the key did arrive in the other window, so the zero below does not come from a
    // lost key.
    QCOMPARE(other.text(), QString("k"));
    QCOMPARE(dlg->Run().State().typed, 0);
}

// The Menu key counts once: with the context menu that the platform sends ahead of the key
// press, whose own key press then does not count again, or alone where no menu comes first.
void PracticeDlgTest::menuKeyCountsOnceWithItsContextMenu() {
    WhenShown<QMenu> closer(CloseMenu, Repeat::EACH_TIME);
    auto dlg = OpenWindow();
    StartRun(*dlg, "-1");
    dlg->Item(IDC_MINUTES)->setFocus();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint(), Qt::NoModifier);
    QCoreApplication::sendEvent(dlg->windowHandle(), &menu); // the field's menu opens
    QCOMPARE(dlg->Run().State().typed, 1);
    // An open popup takes the keyboard, so the Menu key has to wait until it is gone.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    Key(*dlg, Qt::Key_Menu);
    // This key press belongs to the context menu event already counted, so the count stays at 1.
    // The next one has no such event before it and makes it 2.
    QCOMPARE(dlg->Run().State().typed, 1);
    Key(*dlg, Qt::Key_Menu);
    QCOMPARE(dlg->Run().State().typed, 2);
}

void PracticeDlgTest::everyWayOfClosingEndsTheWindow_data() {
    QTest::addColumn<CloseBy>("how");
    QTest::addColumn<bool>("running");
    // Held with Enter or Esc; Shift and Ctrl leave the keys what they are.
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    // A row's value must have exactly the column's type, so a single modifier is wrapped in
    // Qt::KeyboardModifiers below; two joined with | have that type already.
    const Qt::KeyboardModifiers none;
    QTest::newRow("Esc, idle") << CloseBy::Esc << false << none;
    QTest::newRow("Esc, running") << CloseBy::Esc << true << none;
    QTest::newRow("Shift+Esc, running")
        << CloseBy::Esc << true << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Esc, idle")
        << CloseBy::Esc << false << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Enter in minutes") << CloseBy::EnterInMinutes << false << none;
    QTest::newRow("Ctrl+Shift+Enter in minutes")
        << CloseBy::EnterInMinutes << false << (Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("keypad Enter in a status field, running")
        << CloseBy::KeypadEnterInTime << true << none;
    QTest::newRow("Shift+keypad Enter in a status field")
        << CloseBy::KeypadEnterInTime << false << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("exit button, running") << CloseBy::ExitButton << true << none;
    QTest::newRow("close command") << CloseBy::CloseCommand << false << none;
    QTest::newRow("caption close button, running") << CloseBy::CaptionCloseButton << true << none;
    QTest::newRow("Enter on exit") << CloseBy::EnterOnExit << false << none;
    QTest::newRow("Ctrl+Enter on exit")
        << CloseBy::EnterOnExit << false << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void PracticeDlgTest::everyWayOfClosingEndsTheWindow() {
    QFETCH(CloseBy, how);
    QFETCH(bool, running);
    QFETCH(Qt::KeyboardModifiers, held);
    auto dlg = OpenWindow();
    if (running) {
        // Leaves the run's timers going, so closing is also tried in the middle of a run.
        StartRun(*dlg, "500");
    }
    switch (how) {
    case CloseBy::Esc:
        Key(*dlg, Qt::Key_Escape, held);
        break;
    case CloseBy::EnterInMinutes:
        dlg->Item(IDC_MINUTES)->setFocus();
        Key(*dlg, Qt::Key_Return, held);
        break;
    case CloseBy::KeypadEnterInTime:
        dlg->Item(IDC_TIME)->setFocus();
        // The keypad's Enter is a key code of its own, Key_Enter and not Key_Return, and comes
        // with KeypadModifier.
        Key(*dlg, Qt::Key_Enter, Qt::KeypadModifier | held);
        break;
    case CloseBy::ExitButton:
        Click(*dlg, IDC_EXIT);
        break;
    case CloseBy::CloseCommand:
        // Windows keeps the four low bits of a system command for itself, so the close command
        // must be recognised with some of them set.
        dlg->OnSysCommand(SC_CLOSE | 0x0003);
        break;
    case CloseBy::CaptionCloseButton:
        dlg->findChild<QAbstractButton*>("captionClose")->click();
        break;
    case CloseBy::EnterOnExit:
        dlg->Item(IDC_EXIT)->setFocus();
        Key(*dlg, Qt::Key_Return, held);
        break;
    }
    QVERIFY(!dlg->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    // Closing in the middle of a run must not bring up the summary. The box may not exist at all
    // or may exist hidden; both pass.
    const auto* report = dlg->findChild<QDialog*>("reportBox");
    QVERIFY(!report || !report->isVisible());
}

void PracticeDlgTest::captionBarAsksForTheWindowMenu() {
    // Each of the three requests below opens the menu, so the handler has to serve more than once.
    WhenShown<QMenu> closer(CloseMenu, Repeat::EACH_TIME);
    auto dlg = OpenWindow();
    QSignalSpy spy(dlg.get(), &CPracticeDlg::systemMenuRequested);
    auto* caption = dlg->findChild<QWidget*>("caption");
    QVERIFY(caption);
    // QRect's bottom is the last row inside it, so one pixel further down is where the client area
    // must begin, with neither gap nor overlap.
    QCOMPARE(caption->geometry().bottomLeft() + QPoint(0, 1), dlg->ClientArea()->pos());

    QTest::mouseClick(caption, Qt::RightButton, Qt::NoModifier, QPoint(300, 10));
    QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
    Key(*dlg, Qt::Key_Space, Qt::AltModifier);
    // One request each from the right click, the left click near the caption's left end and
    // Alt+Space.
    QCOMPARE(spy.size(), 3);
    // The signal carries a place on the screen, not one within the caption.
    QCOMPARE(spy[0][0].toPoint(), caption->mapToGlobal(QPoint(300, 10)));
    QVERIFY(dlg->isVisible());
}

void PracticeDlgTest::usedUpTimeShowsTheReportBox() {
    auto dlg = OpenWindow();
    // With no minutes to practise, the time is used up at the clock's first tick.
    SetText(*dlg, IDC_MINUTES, "0");
    StartRun(*dlg, "-1");
    // One wrong key, so that the report has an error to show: the 001 looked for below.
    Key(*dlg, AbsentLetter(*dlg));

    // Filled while the box is open and compared after it has closed, because a failed check inside
    // the handler leaves only the handler, not the test. The flags start out as the opposite of
    // what is expected, so a value never filled in fails.
    struct Seen {
        QString title, text, family, okText;
        int buttons = 0;
        bool tilesShown = false, running = true, selectable = false;
    } seen;
    bool closed = false;
    WhenShown<QDialog> reportBox([&](QDialog& box) {
        const auto* label = box.findChild<QLabel*>("reportText");
        QVERIFY(label);
        const auto buttons = box.findChildren<QPushButton*>();
        seen.title = box.windowTitle();
        seen.text = label->text();
        seen.family = QFontInfo(label->font()).family();
        seen.buttons = int(buttons.size());
        seen.okText = buttons.value(0)->text();
        seen.tilesShown = Tile(*dlg, 0)->isVisible();
        seen.running = dlg->Run().State().running;
        // Once on screen, the report can be selected with the mouse, as in any message box.
        seen.selectable = QTest::qWaitFor(
            [label] { return label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse); },
            2000);
        QCOMPARE(box.parentWidget(), dlg.get());
        buttons.value(0)->click();
        closed = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(closed, 5000);

    QCOMPARE(seen.title, QCoreApplication::applicationName());
    // FormatReport breaks lines with CR LF, the label with LF alone. The counts of the ended run
    // are still there to format it from.
    QCOMPARE(seen.text,
             QString::fromStdString(FormatReport(dlg->Run().State())).replace("\r\n", "\n"));
    QVERIFY(seen.text.contains(QString::fromUtf8("错误数： 001个")));
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(seen.okText, QString::fromUtf8("确定"));
    QVERIFY(seen.tilesShown);
    QVERIFY(!seen.running);
    QVERIFY(seen.selectable);
    // Without the template's font installed Qt picks a substitute, whose name says nothing about
    // the box.
    if (TemplateFontFound()) {
        QCOMPARE(seen.family, TemplateFace());
    }
    // After OK: tiles hidden, status texts as the last tick left them, window active again.
    QTRY_VERIFY(!Tile(*dlg, 0)->isVisible());
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        QVERIFY(!Tile(*dlg, lane)->isVisible());
    }
    // The settings are left out because they still hold what this test entered, not their
    // defaults.
    ExpectIdleTexts(*dlg, false);
    QCOMPARE(Text(*dlg, IDC_MINUTES), QString("0"));
    QVERIFY(dlg->isVisible());
    // The window gets its activation back through events, not within the click, so it is polled
    // for.
    QTRY_VERIFY(QApplication::activeWindow() == dlg.get());
}

void PracticeDlgTest::windowBehindABoxTakesNoCommand_data() {
    QTest::addColumn<BoxOver>("over");
    QTest::newRow("summary") << BoxOver::Summary;
    QTest::newRow("About box") << BoxOver::About;
    QTest::newRow("window menu") << BoxOver::Menu;
}

void PracticeDlgTest::windowBehindABoxTakesNoCommand() {
    QFETCH(BoxOver, over);
    auto dlg = OpenWindow();
    // Matters for the summary: the run started below ends at its first clock tick and brings up
    // the box.
    SetText(*dlg, IDC_MINUTES, "0");
    bool stayed = false, done = false;
    // Waits for a plain QWidget, since the box may be a dialog or a menu. It stands before the
    // switch because the About box and the menu run modally inside the call that opens them.
    WhenShown<QWidget> pressEverything([&](QWidget& shown) {
        // Becomes null if one of the presses gets the box destroyed, so the checks after the wait
        // never touch a dead widget.
        const QPointer<QWidget> box(&shown);
        // 开始 first: a run started behind the summary would end, and show its own, at the
        // next clock tick.
        for (const int id : {IDC_START, IDC_STOP, IDC_EXIT}) {
            PressAccessibly(*qobject_cast<QAbstractButton*>(dlg->Item(id)));
        }
        for (const char* name : {"captionMinimize", "captionClose"}) {
            PressAccessibly(*dlg->findChild<QAbstractButton*>(name));
        }
        // Long enough for a clock tick to pass, so a run wrongly started would show its effects
        // before the check.
        QTest::qWait(1500);
        // Each press has its trace here: closing or exit hides the window, minimising minimises
        // it, start leaves a run going, and any of them might take the box away.
        stayed = box && box->isVisible() && dlg->isVisible() && !dlg->isMinimized() &&
                 !dlg->Run().State().running;
        // Both casts give null if the box is gone; then nothing is closed, but done is still set
        // and the test fails on stayed instead of timing out.
        if (auto* menu = qobject_cast<QMenu*>(box.data())) {
            CloseMenu(*menu);
        } else if (auto* dialog = qobject_cast<QDialog*>(box.data())) {
            dialog->reject();
        }
        done = true;
    });
    switch (over) {
    case BoxOver::Summary:
        Click(*dlg, IDC_START);
        break;
    case BoxOver::About:
        dlg->OnSysCommand(IDM_ABOUTBOX);
        break;
    case BoxOver::Menu:
        QTest::mouseClick(dlg->findChild<QWidget*>("caption"), Qt::RightButton);
        break;
    }
    // The summary comes only with a clock tick after the click has returned, so the handler's end
    // has to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    QVERIFY(stayed);
    QVERIFY(dlg->isVisible());
    QVERIFY(!dlg->Run().State().running);
}

void PracticeDlgTest::stopRestoresTheIdleDisplay() {
    auto dlg = OpenWindow();
    StartRun(*dlg, "20");
    Key(*dlg, AbsentLetter(*dlg));
    // Together with the wrong key above, this gives the stop button something to undo: a changed
    // setting and a status text that no run would write.
    SetText(*dlg, IDC_MINUTES, "7");
    SetText(*dlg, IDC_TIME, "x");
    dlg->Item(IDC_STOP)->setFocus();
    // Space presses the focused button, so stop is tried from the keyboard here.
    Key(*dlg, Qt::Key_Space);
    QVERIFY(!dlg->Run().State().running);
    ExpectIdleTexts(*dlg);
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        QVERIFY(!Tile(*dlg, lane)->isVisible());
    }
    // Both timers are off: nothing moves or counts any more.
    QVERIFY(!dlg->Timers().IsArmed(FALL_TIMER));
    QVERIFY(!dlg->Timers().IsArmed(CLOCK_TIMER));
}

void PracticeDlgTest::menuAndAboutBoxUseTheWindowFace() {
    auto dlg = OpenWindow();
    // The client area's font is the yardstick: it must be the template's, and the menu and the
    // About box must match it although they are windows of their own.
    const QFont face = dlg->ClientArea()->font();
    QCOMPARE(face, TemplateFont());
    const auto* menu = dlg->findChild<QMenu*>();
    QVERIFY(menu);
    QCOMPARE(menu->font(), face);
    // Never shown: the box must have its font once it is constructed.
    CAboutDlg about(dlg.get());
    QCOMPARE(about.font(), face);
}

// Unlike the appless variant, this one creates the QApplication that widgets cannot do without.
QTEST_MAIN(PracticeDlgTest)
#include "practice_dlg_test.moc"
