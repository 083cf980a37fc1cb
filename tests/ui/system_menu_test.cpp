// SPDX-License-Identifier: GPL-3.0-or-later
// The window menu: its entries, the ways it opens, and the commands it hands to
// OnSysCommand, which masks off their low four bits.
#include "res/resources.h"
#include "tests/ui/window_driver.h"
#include "ui/about_dlg.h"
#include "ui/dialog/resource.h"
#include "ui/practice_dlg.h"
#include "ui/skin/caption_bar.h"
#include "ui/skin/system_menu.h"
#include "ui/window/sys_command.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

// Reads the window menu's entries as plain values, opens the menu by mouse and keyboard, and
// passes command ids straight to the window. EntriesOf turns a menu into Entry records and
// CompareEntries checks them against a list built on WINDOW_ENTRIES. The tests that open a popup
// or box create a WhenShown watcher before sending the input, since the watcher has to act from
// inside the popup's own event loop. What the watcher notes there is checked once the popup has
// gone.
struct Entry {
    bool separator;
    QString text;
    unsigned command;
};

// Separators go through CommandOf as well, and the expected lists give them an empty text and
// command 0.
QList<Entry> EntriesOf(const QMenu& menu) {
    QList<Entry> entries;
    for (const QAction* action : menu.actions()) {
        entries.append({action->isSeparator(), action->text(), CommandOf(*action)});
    }
    return entries;
}

// The entries common to both list tests. The texts are compared whole, so the & before the access
// key and the shortcut after the tab are part of what is checked.
const QList<Entry> WINDOW_ENTRIES = {
    {false, QString::fromUtf8("移动(&M)"), SC_MOVE},
    {false, QString::fromUtf8("最小化(&N)"), SC_MINIMIZE},
    {true, QString(), 0},
    {false, QString::fromUtf8("关闭(&C)\tAlt+F4"), SC_CLOSE},
};

// The sizes are compared first because a failed QCOMPARE returns from this function, which keeps
// the loop from indexing past a shorter actual list.
void CompareEntries(const QList<Entry>& actual, const QList<Entry>& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(actual[i].separator, expected[i].separator);
        QCOMPARE(actual[i].text, expected[i].text);
        QCOMPARE(actual[i].command, expected[i].command);
    }
}

} // namespace

class SystemMenuTest : public QObject {
    Q_OBJECT
private slots:
    void windowMenuEndsWithAboutEntry() {
        CPracticeDlg dlg;
        auto* menu = dlg.findChild<QMenu*>();
        QVERIFY(menu);
        QList<Entry> expected = WINDOW_ENTRIES;
        expected.append({true, QString(), 0});
        expected.append({false, QString::fromUtf8("关于 Tapvale(&A)..."), IDM_ABOUTBOX});
        CompareEntries(EntriesOf(*menu), expected);
    }

    void emptyAboutStringAddsNothing() {
        QWidget owner;
        QMenu* menu = CreateSystemMenu(&owner);
        // The lookup stands in for the resource strings and blanks only the About text. The menu
        // must then stay equal to WINDOW_ENTRIES, so the separator that comes before the About
        // entry has to be left out too.
        AppendAboutEntry(
            *menu, [](int id) { return id == IDS_ABOUTBOX ? QString() : LoadResourceString(id); });
        CompareEntries(EntriesOf(*menu), WINDOW_ENTRIES);
    }

    void menuOpens_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("click on the caption icon") << 0;
        QTest::newRow("right-click on the caption") << 1;
        QTest::newRow("Alt+Space") << 2;
    }

    void menuOpens() {
        QFETCH(int, way);
        auto dlg = OpenWindow();
        auto* caption = dlg->findChild<CCaptionBar*>();
        QPoint shownAt;
        const QAction* highlighted = nullptr;
        WhenShown<QMenu> menu([&](QMenu& shown) {
            // Position and highlight are copied while the menu is up; after the close they could
            // no longer be read from it.
            shownAt = shown.pos();
            QTest::qWait(20); // the menu's first turns of its loop
            highlighted = shown.activeAction();
            shown.close();
        });
        // The icon and Alt+Space open the menu below the icon, a right-click where it hits.
        QPoint expectedAt = caption->MenuAnchor();
        if (way == 0) {
            // MenuAnchor is a screen point, so it is mapped back into the caption. The menu opens
            // below the icon, and going 4 right and 4 up from the anchor lands on the icon itself.
            const QPoint icon = caption->mapFromGlobal(caption->MenuAnchor()) + QPoint(4, -4);
            QTest::mouseClick(caption, Qt::LeftButton, {}, icon);
        } else if (way == 1) {
            QTest::mouseClick(caption, Qt::RightButton, {}, caption->rect().center());
            expectedAt = caption->mapToGlobal(caption->rect().center());
        } else {
            // Sent to the window handle rather than to a widget, so Qt delivers the key as it
            // would one from the keyboard.
            QTest::keyClick(dlg->windowHandle(), Qt::Key_Space, Qt::AltModifier);
        }
        // Keeps events running until the watcher's timer has seen the menu, in case it opens only
        // after the input call has returned.
        QTRY_VERIFY(menu.Shown());
        QCOMPARE(shownAt, expectedAt);
        // The keyboard's menu starts on its first entry; the mouse's on none, as the pointer
        // has not moved onto it.
        QCOMPARE(highlighted != nullptr, way == 2);
    }

    void altF4ClosesTheWindow() {
        auto dlg = OpenWindow();
        QTest::keyClick(dlg->windowHandle(), Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }

    // During a run: Alt+Space opens the menu, A opens the About box; neither key counts.
    void keyAInMenuOpensAboutBox() {
        auto dlg = OpenWindow();
        StartRun(*dlg, "500");
        // Both watchers must exist before Alt+Space is sent: this one passes A on from within the
        // menu, and the next one accepts the box that A brings up, ending its modal state.
        WhenShown<QMenu> menu([](QMenu& shown) { QTest::keyClick(&shown, Qt::Key_A); });
        WhenShown<CAboutDlg> box([](CAboutDlg& shown) { shown.accept(); });
        QTest::keyClick(dlg->windowHandle(), Qt::Key_Space, Qt::AltModifier);
        // The box is waited for first; it comes up through the menu, so the menu can then be
        // checked without waiting.
        QTRY_VERIFY(box.Shown());
        QVERIFY(menu.Shown());
        QCOMPARE(dlg->Run().State().typed, 0);
    }

    // The rows stand on both sides of the mask's edges. 0x001F with its low four bits cleared is
    // 0x0010 and opens the box, while 0x000F becomes 0 and 0x0020 stays as it is, and neither does
    // anything. SC_CLOSE + 3 falls back to SC_CLOSE.
    void sysCommandMasksLowBits_data() {
        QTest::addColumn<unsigned>("id");
        QTest::addColumn<bool>("opensAbout");
        QTest::addColumn<bool>("closes");
        QTest::newRow("0x0010") << 0x0010u << true << false;
        QTest::newRow("0x0011") << 0x0011u << true << false;
        QTest::newRow("0x001F") << 0x001Fu << true << false;
        QTest::newRow("0x000F") << 0x000Fu << false << false;
        QTest::newRow("0x0020") << 0x0020u << false << false;
        QTest::newRow("SC_CLOSE") << SC_CLOSE << false << true;
        QTest::newRow("SC_CLOSE + 3") << (SC_CLOSE | 3u) << false << true;
    }

    void sysCommandMasksLowBits() {
        QFETCH(unsigned, id);
        QFETCH(bool, opensAbout);
        QFETCH(bool, closes);
        CPracticeDlg dlg;
        dlg.show();
        bool ownedByWindow = false;
        WhenShown<CAboutDlg> box([&](CAboutDlg& shown) {
            // Must be read while the box is up. It stays false when no box comes, so one
            // comparison with opensAbout covers both kinds of row.
            ownedByWindow = shown.parentWidget() == &dlg && shown.isModal();
            shown.accept();
        });
        dlg.OnSysCommand(id);
        // Checked without waiting, so OnSysCommand must not return before the box has come up.
        QCOMPARE(box.Shown(), opensAbout);
        QCOMPARE(ownedByWindow, opensAbout);
        QCOMPARE(dlg.isVisible(), !closes);
        if (closes) {
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
        }
    }
};

QTEST_MAIN(SystemMenuTest)
#include "system_menu_test.moc"
