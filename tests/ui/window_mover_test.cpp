// SPDX-License-Identifier: GPL-3.0-or-later
// The move mode of the window menu's 移动 command.
#include "ui/window/window_mover.h"

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Drives RunMoveLoop with simulated keys and checks where the window ends up. The loop does not
// return until the move is over, so each test queues its keys on a zero timer first, and they
// arrive once the loop is running.
class WindowMoverTest : public QObject {
    Q_OBJECT
private slots:
    void moveFollowsArrowKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QPoint>("offset");
        // Each arrow press moves 8 pixels: one Right and two Down give (8, 16).
        QTest::newRow("Enter keeps the place")
            << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
            << QPoint(8, 16);
        QTest::newRow("Esc puts the window back")
            << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Escape} << QPoint(0, 0);
        // K adds nothing, Up gives -8, and the keypad's Enter ends the move as Return does.
        QTest::newRow("letters do nothing")
            << QList<int>{Qt::Key_K, Qt::Key_Up, Qt::Key_Enter} << QPoint(0, -8);
    }

    void moveFollowsArrowKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(QPoint, offset);
        QWidget window;
        window.setGeometry(200, 200, 100, 80);
        window.show();
        // Read back after showing, so the check does not depend on the window landing exactly at
        // 200, 200.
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
            // Both timers are set before exec, which blocks until the box closes.
            QTimer::singleShot(0, &box, [&] { QTest::keyClick(&box, Qt::Key_Escape); });
            // A way out if Esc never reaches the box: 42 differs from Rejected, so closedByEsc
            // becomes false and the test fails instead of hanging. The timer is tied to the box
            // and goes with it.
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

QTEST_MAIN(WindowMoverTest)
#include "window_mover_test.moc"
