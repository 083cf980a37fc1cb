// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its layout, the ways it closes, and a run going on behind it.
#include "tests/ui/window_driver.h"
#include "ui/about_dlg.h"
#include "ui/dialog/resource.h"
#include "ui/practice_dlg.h"
#include "ui/skin/caption_bar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Drives a real CAboutDlg with mouse and key events and compares what it shows with fixed texts
// and pixel positions. The first test opens the box from the practice window's system command,
// while the others build it directly. A callback or zero timer is set up before the box opens, so
// the input is sent while the box is up. aboutBoxCloses runs once for each row of
// aboutBoxCloses_data. Each test builds its own windows, so the slots share no state.
class AboutDlgTest : public QObject {
    Q_OBJECT
private slots:
    // Fall and clock ticks go on behind the box, and keys typed into it are not counted.
    void runGoesOnBehindAboutBox() {
        auto dlg = OpenWindow();
        StartRun(*dlg, "20");
        // The wait below polls this reference, so it has to follow the run's live counters; a copy
        // would keep its starting values.
        const PracticeState& state = dlg->Run().State();
        bool ticked = false;
        WhenShown<CAboutDlg> box([&](CAboutDlg& shown) {
            // The whole alphabet is sent, so a key that leaked through to the run would count
            // whichever letters are falling.
            for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
                QTest::keyClick(shown.windowHandle(), Qt::Key(key));
            }
            // qWaitFor keeps processing events, so timers still fire. The outcome is stored and
            // checked later, because a QVERIFY here would leave only the lambda and skip accept().
            ticked = QTest::qWaitFor([&] { return state.missed > 0 && state.elapsedSeconds > 0; });
            shown.accept();
        });
        dlg->OnSysCommand(IDM_ABOUTBOX);
        // Checked before ticked, which is also false if the callback never ran.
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
        // One pixel of border on each side: 353 + 2 = 355 wide.
        QCOMPARE(box.size(), QSize(353 + 2, 83 + 2 + CCaptionBar::HEIGHT));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        // The caption bar's buttons are QToolButtons, so this search finds OK, whose parent is the
        // client area.
        const auto* client = box.findChild<QPushButton*>()->parentWidget();
        QCOMPARE(client->geometry(), QRect(1, 1 + CCaptionBar::HEIGHT, 353, 83));
        // Children come in the order they were added, which the indexes 0 to 3 below rely on.
        const QList<QWidget*> items = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(items.size(), 4);

        // The icon's own 32 x 32 image, unscaled, centred on the item's 30 x 30 pixels.
        const auto* icon = qobject_cast<QLabel*>(items[0]);
        QVERIFY(icon);
        // A 32-pixel image centred on 30 pixels sticks out by one on each side, so the item itself
        // starts at (17, 26).
        QCOMPARE(icon->geometry(), QRect(16, 25, 32, 32));
        // QImage's comparison also looks at the format, hence both sides are converted to ARGB32.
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
        // way picks the branch in aboutBoxCloses; result is what exec() must return.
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
        // Differs from Accepted (1) and Rejected (0), so it can't pass for a real close.
        constexpr int STILL_OPEN = 42;
        CAboutDlg box;
        bool active = false;
        // exec() blocks until the box closes, so the input is queued first and runs inside its
        // event loop.
        QTimer::singleShot(0, &box, [&] {
            active = QTest::qWaitForWindowActive(&box);
            switch (way) {
            case 0:
                QTest::mouseClick(box.findChild<QPushButton*>(), Qt::LeftButton);
                break;
            case 1:
                // Sent to the window rather than to a widget, so Qt routes the key by focus, as
                // with real typing.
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
                    // The extra parentheses keep the macro from splitting the list at its comma.
                    QCOMPARE(entries, (QStringList{QString::fromUtf8("移动(&M)"),
                                                   QString::fromUtf8("关闭(&C)\tAlt+F4")}));
                    // C is the mnemonic marked by &C in the close entry.
                    QTest::keyClick(&shown, Qt::Key_C);
                });
                QTest::keyClick(box.windowHandle(), Qt::Key_Space, Qt::AltModifier);
                QVERIFY(menu.Shown());
                break;
            }
            }
            // If Esc did nothing, say, exec() would return 42 instead of 0 and the row would fail
            // rather than hang.
            if (box.isVisible()) {
                box.done(STILL_OPEN);
            }
        });
        QCOMPARE(box.exec(), result);
        QVERIFY(active);
    }
};

QTEST_MAIN(AboutDlgTest)
#include "about_dlg_test.moc"
