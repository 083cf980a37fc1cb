// SPDX-License-Identifier: GPL-3.0-or-later
// The background on a screen of any density (QT_SCALE_FACTOR 1 to 3): the playfield's interior
// painted as a fill and the landscape around it as pieces give the same device pixels as the
// whole image repeated by a pattern brush, at the window's own offset of the client area and
// in an area larger than the image, where it repeats.
#include "res/resource_ids.h"
#include "res/resources.h"
#include "tests/ui/window_driver.h"
#include "ui/dialog/background_area.h"

#include <QPainter>
#include <QtTest>

namespace {

// The background as one image under a pattern brush.
class WholeImageArea : public QWidget {
public:
    explicit WholeImageArea(QWidget* parent)
        : QWidget(parent), m_brush(LoadResourcePixmap(IDB_BACKGROUND, devicePixelRatioF())) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_brush); }

private:
    QBrush m_brush;
};

} // namespace

class BackgroundAreaTest : public QObject {
    Q_OBJECT
private slots:
    void piecesAndFillShowTheWholeImage_data() {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRect>("exposed");
        // The client area's place under the skin's border and caption bar, and a whole one.
        for (const QPoint offset : {QPoint(1, 27), QPoint(0, 0)}) {
            const QString at = QStringLiteral("at %1,%2").arg(offset.x()).arg(offset.y());
            QTest::newRow(qPrintable(at + " whole")) << offset << QRect();
            // A repaint of a tile's place in the playfield, and one across its edge.
            QTest::newRow(qPrintable(at + " tile")) << offset << QRect(100, 40, 24, 24);
            QTest::newRow(qPrintable(at + " edge")) << offset << QRect(20, 480, 40, 40);
        }
    }

    void piecesAndFillShowTheWholeImage() {
        QFETCH(QPoint, offset);
        QFETCH(QRect, exposed);
        const QSize beyondTheImage(800, 620);
        QWidget withPieces;
        QWidget withWholeImage;
        QWidget* areas[] = {new CBackgroundArea(&withPieces), new WholeImageArea(&withWholeImage)};
        for (QWidget* area : areas) {
            area->parentWidget()->resize(beyondTheImage + QSize(offset.x(), offset.y()));
            area->setGeometry(QRect(offset, beyondTheImage));
        }
        if (exposed.isNull()) {
            QCOMPARE(Shown(withPieces), Shown(withWholeImage));
            return;
        }
        // Only the exposed part repainted, over a window painted black.
        QImage shown[2];
        for (int i = 0; i < 2; ++i) {
            QWidget* area = areas[i];
            const qreal ratio = area->devicePixelRatioF();
            shown[i] = QImage(area->parentWidget()->size() * ratio, QImage::Format_RGB32);
            shown[i].setDevicePixelRatio(ratio);
            shown[i].fill(Qt::black);
            area->render(&shown[i], offset, QRegion(exposed), {});
        }
        QCOMPARE(shown[0], shown[1]);
    }
};

QTEST_MAIN(BackgroundAreaTest)
#include "background_area_test.moc"
