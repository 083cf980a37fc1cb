// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's frame: border and caption around the client area, the icon's double-click and
// the name a minimised window keeps.
#include "ui/skin/caption_bar.h"
#include "ui/skin/skin_frame.h"
#include "ui/skin/system_menu.h"
#include "ui/window/sys_command.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

const QString CAPTION = QString::fromUtf8("关于Molvane指法练习");

struct FramedWindow {
    QWidget window;
    CSkinFrame* frame;

    explicit FramedWindow(CaptionButtons buttons = CaptionButtons::CloseOnly) {
        QPixmap image(16, 16);
        image.fill(Qt::green);
        frame = new CSkinFrame(window, QIcon(image), CAPTION, buttons, *CreateBoxMenu(&window));
        window.setFixedSize(CSkinFrame::WindowSize(QSize(200, 100)));
    }
};

} // namespace

class SkinFrameTest : public QObject {
    Q_OBJECT
private slots:
    // The border and the caption stand outside the client area.
    void frameSurroundsTheClientArea() {
        FramedWindow framed;
        framed.window.show();
        QCOMPARE(framed.window.size(), QSize(202, 128));
        QCOMPARE(framed.window.contentsRect(), QRect(1, 27, 200, 100));
        QCOMPARE(framed.frame->Caption().geometry(), QRect(1, 1, 200, CCaptionBar::HEIGHT));
        QVERIFY(framed.window.windowFlags() & Qt::FramelessWindowHint);
        QStringList edges;
        for (const QWidget* edge : framed.window.findChildren<QWidget*>("frameEdge")) {
            edges.append(QString("%1,%2 %3x%4")
                             .arg(edge->x())
                             .arg(edge->y())
                             .arg(edge->width())
                             .arg(edge->height()));
        }
        QCOMPARE(edges, (QStringList{"0,0 202x1", "0,127 202x1", "0,0 1x128", "201,0 1x128"}));
    }

    // A second press on the icon while its menu is open closes the window; a later one
    // only opens the menu again.
    void doubleClickOnTheIconCloses_data() {
        QTest::addColumn<int>("secondPressAfterMs");
        QTest::addColumn<int>("closes");
        const int interval = QApplication::doubleClickInterval();
        QTest::newRow("within the double-click time") << interval / 2 << 1;
        QTest::newRow("after it") << interval + 50 << 0;
    }

    void doubleClickOnTheIconCloses() {
        QFETCH(int, secondPressAfterMs);
        QFETCH(int, closes);
        FramedWindow framed;
        framed.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&framed.window));
        QSignalSpy commands(framed.frame, &CSkinFrame::command);
        auto* icon = framed.frame->Caption().findChild<QLabel*>();
        QVERIFY(icon);
        const QPoint iconCentre = icon->mapToGlobal(icon->rect().center());
        // The menu's own loop gets the second press; its time stamp says how late it is.
        QTimer::singleShot(0, [&] {
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            QTest::mousePress(menu, Qt::LeftButton, {}, menu->mapFromGlobal(iconCentre),
                              secondPressAfterMs);
            if (QApplication::activePopupWidget()) {
                QApplication::activePopupWidget()->close();
            }
        });
        QTest::mousePress(icon, Qt::LeftButton, {}, icon->rect().center());
        QCOMPARE(commands.size(), closes);
        if (closes) {
            QCOMPARE(commands[0][0].toUInt(), SC_CLOSE);
        }
    }

    // A screen reader names a minimised window by its icon text.
    void minimisedWindowKeepsItsName() {
        FramedWindow framed(CaptionButtons::MinimizeAndClose);
        framed.window.showMinimized();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&framed.window);
        QVERIFY(framed.window.isMinimized());
        QCOMPARE(accessible->text(QAccessible::Name), CAPTION);
        framed.window.showNormal();
        QCOMPARE(accessible->text(QAccessible::Name), CAPTION);
    }
};

QTEST_MAIN(SkinFrameTest)
#include "skin_frame_test.moc"
