// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a screen with two device pixels per pixel (run with QT_SCALE_FACTOR=2):
// the artwork drawn at twice the size, shown pixel for pixel where the ordinary images stand.
#include "engine/letter_lanes.h"
#include "tests/ui/window_driver.h"
#include "ui/about_dlg.h"
#include "ui/dialog/resource.h"
#include "ui/practice_dlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// A committed image's pixels; Qt marks a name@2x file as covering half as many pixels.
QImage Decoded(const QString& file, QImage::Format format = QImage::Format_RGB32) {
    QImage image = QImage(QStringLiteral(":/tapvale/") + file).convertToFormat(format);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class DenseScreenTest : public QObject {
    Q_OBJECT
private slots:
    void screenIsDense() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void tilesBackgroundAndButtonsShowTheDenseImages() {
        CPracticeDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // A negative interval keeps the letters standing at the top of their lanes.
        qobject_cast<QLineEdit*>(dlg.Item(IDC_INTERVAL))->setText("-1");
        qobject_cast<QAbstractButton*>(dlg.Item(IDC_START))->click();

        const QImage client = Shown(*dlg.ClientArea());
        QCOMPARE(client.size(), QSize(1540, 1144));
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            const QRect tile = dlg.Item(IDC_TILE0 + lane)->geometry();
            QCOMPARE(tile.size(), QSize(24, 24)); // the ordinary tile's place
            const QChar letter = QChar(LetterOf(dlg.Run().CurrentLetters()[lane])).toLower();
            const QImage dense = Decoded(QStringLiteral("letter_%1@2x.bmp").arg(letter));
            QCOMPARE(dense.size(), QSize(48, 48));
            QCOMPARE(client.copy(QRect(tile.topLeft() * 2, tile.size() * 2)), dense);
        }

        // Above the tiles, and the meadow under the panel: the background pixel for pixel.
        const QImage background = Decoded("background@2x.bmp");
        for (const QRect& band : {QRect(0, 0, 1540, 42), QRect(0, 1010, 1300, 134)})
            QCOMPARE(client.copy(band), background.copy(band));

        // 取消, without the focus: inside its frame the image, centred with truncating halves.
        auto* stop = dlg.Item(IDC_STOP);
        QCOMPARE(stop->size(), QSize(75, 21));
        const QImage shownStop = Shown(*stop);
        const QImage image = Decoded("button_stop@2x.bmp");
        QCOMPARE(shownStop.size(), QSize(150, 42));
        QCOMPARE(shownStop.copy(2, 2, 146, 38), image.copy(2, 4, 146, 38));
        // The button's own frame closes the clipped image: one pixel, two on this screen.
        const QRgb frame = image.pixel(0, 0);
        for (int x : {0, 1, 148, 149})
            QCOMPARE(shownStop.pixel(x, 21), frame);
        QVERIFY(shownStop.pixel(2, 21) != frame);
    }

    void aboutIconIsTheDenseImage() {
        CAboutDlg box;
        // The template's items stand in the client area inside the skin's frame.
        const QWidget* client = box.findChild<QPushButton*>()->parentWidget();
        const auto* icon = client->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).value(0);
        QVERIFY(icon);
        QCOMPARE(icon->size(), QSize(32, 32));
        const QImage dense = Decoded("tapvale@2x.ico", QImage::Format_ARGB32);
        QCOMPARE(dense.size(), QSize(64, 64));
        QImage shown = icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon->pixmap().devicePixelRatio(), 2.0);
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown, dense);
    }
};

QTEST_MAIN(DenseScreenTest)
#include "dense_screen_test.moc"
