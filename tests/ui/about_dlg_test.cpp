// The window menu with its About entry, OnSysCommand, the About box and the move mode.
#include "engine/letter_lanes.h"
#include "res/resources.h"
#include "tests/ui/window_driver.h"
#include "ui/about_dlg.h"
#include "ui/caption_bar.h"
#include "ui/practice_dlg.h"
#include "ui/resource.h"
#include "ui/sys_command.h"
#include "ui/system_menu.h"
#include "ui/window_mover.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

struct Entry {
    bool separator;
    QString text;
    unsigned command;
};

QList<Entry> EntriesOf(const QMenu& menu) {
    QList<Entry> entries;
    for (const QAction* action : menu.actions()) {
        entries.append({action->isSeparator(), action->text(), CommandOf(*action)});
    }
    return entries;
}

const QList<Entry> WINDOW_ENTRIES = {
    {false, QString::fromUtf8("移动(&M)"), SC_MOVE},
    {false, QString::fromUtf8("最小化(&N)"), SC_MINIMIZE},
    {true, QString(), 0},
    {false, QString::fromUtf8("关闭(&C)\tAlt+F4"), SC_CLOSE},
};

void CompareEntries(const QList<Entry>& actual, const QList<Entry>& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(actual[i].separator, expected[i].separator);
        QCOMPARE(actual[i].text, expected[i].text);
        QCOMPARE(actual[i].command, expected[i].command);
    }
}

} // namespace

class AboutDlgTest : public QObject {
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
        WhenShown<QMenu> menu([&](QMenu& shown) {
            shownAt = shown.pos();
            shown.close();
        });
        // The icon and Alt+Space open the menu below the icon, a right-click where it hits.
        QPoint expectedAt = caption->MenuAnchor();
        if (way == 0) {
            const QPoint icon = caption->mapFromGlobal(caption->MenuAnchor()) + QPoint(4, -4);
            QTest::mouseClick(caption, Qt::LeftButton, {}, icon);
        } else if (way == 1) {
            QTest::mouseClick(caption, Qt::RightButton, {}, caption->rect().center());
            expectedAt = caption->mapToGlobal(caption->rect().center());
        } else {
            QTest::keyClick(dlg->windowHandle(), Qt::Key_Space, Qt::AltModifier);
        }
        QTRY_VERIFY(menu.Shown());
        QCOMPARE(shownAt, expectedAt);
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
        WhenShown<QMenu> menu([](QMenu& shown) { QTest::keyClick(&shown, Qt::Key_A); });
        WhenShown<CAboutDlg> box([](CAboutDlg& shown) { shown.accept(); });
        QTest::keyClick(dlg->windowHandle(), Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(box.Shown());
        QVERIFY(menu.Shown());
        QCOMPARE(dlg->Run().State().typed, 0);
    }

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
            ownedByWindow = shown.parentWidget() == &dlg && shown.isModal();
            shown.accept();
        });
        dlg.OnSysCommand(id);
        QCOMPARE(box.Shown(), opensAbout);
        QCOMPARE(ownedByWindow, opensAbout);
        QCOMPARE(dlg.isVisible(), !closes);
        if (closes) {
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
        }
    }

    // Fall and clock ticks go on behind the box, and keys typed into it are not counted.
    void runGoesOnBehindAboutBox() {
        auto dlg = OpenWindow();
        StartRun(*dlg, "20");
        const PracticeState& state = dlg->Run().State();
        bool ticked = false;
        WhenShown<CAboutDlg> box([&](CAboutDlg& shown) {
            for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
                QTest::keyClick(shown.windowHandle(), Qt::Key(key));
            }
            ticked = QTest::qWaitFor([&] { return state.missed > 0 && state.elapsedSeconds > 0; });
            shown.accept();
        });
        dlg->OnSysCommand(IDM_ABOUTBOX);
        QVERIFY(box.Shown());
        QVERIFY2(ticked, "fall and clock ticks stopped behind the box");
        QVERIFY(state.running);
        QCOMPARE(state.typed, 0);
        QCOMPARE(state.errors, 0);
    }

    // The template's client area inside the skin's border and caption bar, which has the
    // close box only.
    void aboutBoxLayout() {
        CAboutDlg box;
        QCOMPARE(box.windowTitle(), QString::fromUtf8("关于Molvane指法练习"));
        QCOMPARE(box.size(), QSize(353 + 2, 83 + 2 + CCaptionBar::HEIGHT));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        const auto* client = box.findChild<QPushButton*>()->parentWidget();
        QCOMPARE(client->geometry(), QRect(1, 1 + CCaptionBar::HEIGHT, 353, 83));
        const QList<QWidget*> items = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(items.size(), 4);

        // The icon's own 32 x 32 image, unscaled, centred on the item's 30 x 30 pixels.
        const auto* icon = qobject_cast<QLabel*>(items[0]);
        QVERIFY(icon);
        QCOMPARE(icon->geometry(), QRect(16, 25, 32, 32));
        const QImage own = QImage(":/tapvale/tapvale.ico").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(own.size(), QSize(32, 32));
        QCOMPARE(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), own);

        const auto* product = qobject_cast<QLabel*>(items[1]);
        QVERIFY(product);
        QCOMPARE(product->text(), QString::fromUtf8("Molvane指法练习软件1.0.0.0"));
        QCOMPARE(product->geometry(), QRect(60, 26, 179, 12));

        const auto* address = qobject_cast<QLabel*>(items[2]);
        QVERIFY(address);
        QCOMPARE(address->text(), QString::fromUtf8("e-mail:tapvale@example.org"));
        QCOMPARE(address->geometry(), QRect(63, 47, 179, 12));

        const auto* ok = qobject_cast<QPushButton*>(items[3]);
        QVERIFY(ok && ok->isDefault());
        QCOMPARE(ok->text(), QString::fromUtf8("确定"));
        QCOMPARE(ok->geometry(), QRect(267, 11, 75, 21));

        box.show();
        const auto* caption = box.findChild<CCaptionBar*>();
        QVERIFY(caption);
        QCOMPARE(caption->geometry(), QRect(1, 1, 353, CCaptionBar::HEIGHT));
        QStringList buttons;
        for (const QToolButton* button : caption->findChildren<QToolButton*>()) {
            buttons.append(button->accessibleName());
        }
        QCOMPARE(buttons, QStringList{QString::fromUtf8("关闭")});
    }

    void aboutBoxCloses_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("result");
        QTest::newRow("OK button") << 0 << int(QDialog::Accepted);
        QTest::newRow("Enter") << 1 << int(QDialog::Accepted);
        QTest::newRow("Esc") << 2 << int(QDialog::Rejected);
        QTest::newRow("close box") << 3 << int(QDialog::Rejected);
        QTest::newRow("Alt+F4") << 4 << int(QDialog::Rejected);
        QTest::newRow("close from the window menu") << 5 << int(QDialog::Rejected);
    }

    void aboutBoxCloses() {
        QFETCH(int, way);
        QFETCH(int, result);
        constexpr int STILL_OPEN = 42;
        CAboutDlg box;
        bool active = false;
        QTimer::singleShot(0, &box, [&] {
            active = QTest::qWaitForWindowActive(&box);
            switch (way) {
            case 0:
                QTest::mouseClick(box.findChild<QPushButton*>(), Qt::LeftButton);
                break;
            case 1:
                QTest::keyClick(box.windowHandle(), Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
                break;
            case 3:
                box.findChild<QToolButton*>("captionClose")->click();
                break;
            case 4:
                QTest::keyClick(box.windowHandle(), Qt::Key_F4, Qt::AltModifier);
                break;
            default: {
                // Alt+Space opens the box's own menu rather than pressing its button.
                WhenShown<QMenu> menu([](QMenu& shown) {
                    QStringList entries;
                    for (const QAction* action : shown.actions()) {
                        entries.append(action->text());
                    }
                    QCOMPARE(entries, (QStringList{QString::fromUtf8("移动(&M)"),
                                                   QString::fromUtf8("关闭(&C)\tAlt+F4")}));
                    QTest::keyClick(&shown, Qt::Key_C);
                });
                QTest::keyClick(box.windowHandle(), Qt::Key_Space, Qt::AltModifier);
                QVERIFY(menu.Shown());
                break;
            }
            }
            if (box.isVisible()) {
                box.done(STILL_OPEN);
            }
        });
        QCOMPARE(box.exec(), result);
        QVERIFY(active);
    }

    void moveFollowsArrowKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("Enter keeps the place")
            << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
            << QPoint(8, 16);
        QTest::newRow("Esc puts the window back")
            << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Escape} << QPoint(0, 0);
        QTest::newRow("letters do nothing")
            << QList<int>{Qt::Key_K, Qt::Key_Up, Qt::Key_Enter} << QPoint(0, -8);
    }

    void moveFollowsArrowKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(QPoint, offset);
        QWidget window;
        window.setGeometry(200, 200, 100, 80);
        window.show();
        const QPoint start = window.pos();
        QTimer::singleShot(0, &window, [&] {
            for (int key : keys) {
                QTest::keyClick(&window, Qt::Key(key));
            }
        });
        RunMoveLoop(window);
        QCOMPARE(window.pos(), start + offset);
    }

    // A box that comes up during a move, as the report at the end of a run, gets its keys.
    void boxDuringMoveGetsItsKeys() {
        QWidget window;
        window.setGeometry(200, 200, 100, 80);
        window.show();
        bool closedByEsc = false;
        QTimer::singleShot(0, &window, [&] {
            QDialog box(&window);
            QTimer::singleShot(0, &box, [&] { QTest::keyClick(&box, Qt::Key_Escape); });
            QTimer::singleShot(2000, &box, [&] { box.done(42); });
            closedByEsc = box.exec() == QDialog::Rejected;
            if (!closedByEsc) {
                QTest::keyClick(&window, Qt::Key_Return); // end the move all the same
            }
        });
        RunMoveLoop(window);
        QVERIFY(closedByEsc);
    }
};

QTEST_MAIN(AboutDlgTest)
#include "about_dlg_test.moc"
