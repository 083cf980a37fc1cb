// Text and frames on a screen of any density (QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75, 2 and 3):
// strokes as heavy as the frames beside them, l and 1 told apart, the summary's frame joined.
#include "res/palette_qt.h"
#include "tests/ui/window_driver.h"
#include "ui/dialog/frame_line.h"
#include "ui/dialog/report_view.h"
#include "ui/dialog/resource.h"
#include "ui/dialog/template_font.h"
#include "ui/practice_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

const char REPORT[] = "╔═════════════════╗\n"
                      "║ 时间：03分00秒 ║ 打字数： 150个 ║\n"
                      "║ 错误数： 012个 ║ 漏打数： 007个 ║\n"
                      "║ 正确率： 92%  ║ 速度：050个/分 ║\n"
                      "╚═════════════════╝";

// How much darker than paper a pixel is, 0 to 1.
qreal Ink(QRgb pixel, QRgb paper) {
    return std::clamp(qreal(qGray(paper) - qGray(pixel)) / qGray(paper), 0.0, 1.0);
}

// The heaviest stroke across any row: the ink of a run of inked pixels, added up.
qreal HeaviestStroke(const QImage& image) {
    const QRgb paper = image.pixel(0, 0);
    qreal heaviest = 0;
    for (int y = 0; y < image.height(); ++y) {
        qreal run = 0;
        for (int x = 0; x < image.width(); ++x) {
            const qreal ink = Ink(image.pixel(x, y), paper);
            run = ink > 0.05 ? run + ink : 0;
            heaviest = std::max(heaviest, run);
        }
    }
    return heaviest;
}

// One character of the template face in device pixels, in a cell of its advance.
QImage Glyph(QChar c, qreal ratio) {
    const QFont font = TemplateFont();
    const int cell = TEMPLATE_COLUMN_PIXELS;
    QImage image(QSize(cell, TEMPLATE_FONT_PIXELS) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, TemplateBaseline(font)), QString(c));
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class DenseTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!TemplateFontFound())
            QSKIP("the template face is not installed");
    }

    void lettersAndDigitsDiffer() {
        const qreal ratio = qApp->devicePixelRatio();
        const QImage l = Glyph('l', ratio), one = Glyph('1', ratio), capital = Glyph('I', ratio),
                     bar = Glyph('|', ratio);
        QVERIFY(l != one);
        QVERIFY(l != capital);
        QVERIFY(one != capital);
        QVERIFY(l != bar);
        // Not merely shifted by a pixel: the glyphs differ in more than their outlines' edge.
        int differing = 0;
        for (int y = 0; y < l.height(); ++y)
            for (int x = 0; x < l.width(); ++x)
                differing += std::abs(qGray(l.pixel(x, y)) - qGray(one.pixel(x, y))) > 128;
        QVERIFY2(differing >= 2 * std::floor(ratio) * std::floor(ratio),
                 qPrintable(QString::number(differing)));
    }

    void strokesAreAsHeavyAsTheFieldFrames() {
        CPracticeDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const qreal ratio = qApp->devicePixelRatio();
        // A field's left frame, across the middle of the field, against its white inside.
        auto* field = qobject_cast<QLineEdit*>(dlg.Item(IDC_MINUTES));
        const QImage shownField = Shown(*field);
        const int middle = shownField.height() / 2;
        const QRgb inside = qRgb(255, 255, 255);
        qreal frame = 0;
        for (int x = 0; x < shownField.width() / 2 && shownField.pixel(x, middle) != inside; ++x)
            frame += 1;
        QVERIFY(frame >= 1);
        // The label above it, "设置练习时间："; the field's "3".
        const auto labels = dlg.ClientArea()->findChildren<QLabel*>();
        const auto label = std::find_if(labels.begin(), labels.end(), [](const QLabel* l) {
            return l->text() == QString::fromUtf8("设置练习时间：");
        });
        QVERIFY(label != labels.end());
        // Cut from the window, which paints the background behind the label.
        const QRect place = (*label)->geometry();
        const QImage shownLabel =
            Shown(*dlg.ClientArea()).copy(QRect(place.topLeft() * ratio, place.size() * ratio));
        const qreal labelStroke = HeaviestStroke(shownLabel);
        QVERIFY2(labelStroke >= frame,
                 qPrintable(QStringLiteral("%1 < %2").arg(labelStroke).arg(frame)));
        const qreal digitStroke = HeaviestStroke(Glyph('3', ratio));
        QVERIFY2(digitStroke >= std::floor(ratio), qPrintable(QString::number(digitStroke)));
    }

    void framesAreWholeDevicePixelsAndCaptionsInk() {
        CPracticeDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const qreal ratio = qApp->devicePixelRatio();
        const QRgb frame = ToQColor(BUTTON_FRAME).rgb();
        const QRgb ink = ToQColor(BUTTON_CAPTION_INK).rgb();
        const int line = FrameLinePixels(ratio);
        const QImage shown = Shown(*dlg.Item(IDC_STOP));
        // Some of the caption's pixels are its ink itself: a resampled caption has none.
        int darkest = 255;
        for (int y = line; y < shown.height() - line; ++y)
            for (int x = line; x < shown.width() - line; ++x)
                darkest = std::min(darkest, qGray(shown.pixel(x, y)));
        QCOMPARE(darkest, qGray(ink));
        // Across the middle: the frame in whole device pixels, then the face.
        const int middle = shown.height() / 2;
        for (int x : {0, line - 1, shown.width() - line, shown.width() - 1})
            QCOMPARE(shown.pixel(x, middle), frame);
        for (int x : {line, shown.width() - line - 1})
            QVERIFY(qGray(shown.pixel(x, middle)) > qGray(frame) + 20);
        // A field's frame too, with no half-tone pixel inside it.
        const QImage field = Shown(*dlg.Item(IDC_INTERVAL));
        const int fieldMiddle = field.height() / 2;
        for (int x : {0, line - 1, field.width() - line, field.width() - 1})
            QCOMPARE(field.pixel(x, fieldMiddle), ToQColor(FIELD_FRAME).rgb());
        for (int x : {line, field.width() - line - 1})
            QCOMPARE(field.pixel(x, fieldMiddle), qRgb(255, 255, 255));
    }

    void summaryFrameJoinsFromLineToLine() {
        CReportView view(QString::fromUtf8(REPORT), nullptr);
        view.resize(view.sizeHint());
        QCOMPARE(view.sizeHint(), QSize(38 * TEMPLATE_COLUMN_PIXELS, 5 * TEMPLATE_FONT_PIXELS));
        const qreal ratio = qApp->devicePixelRatio();
        QImage shown(view.size() * ratio, QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::white);
        view.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        shown.setDevicePixelRatio(1);
        const QRgb paper = shown.pixel(0, 0);
        const int line = FrameLinePixels(ratio);
        // Down the left frame's two strokes and the separator's, from the top corner's
        // stroke to the bottom corner's: no row without ink.
        const int outer = int(std::lround(5 * ratio));
        const int inner = int(std::lround(7 * ratio));
        const int separator = int(std::lround(18 * TEMPLATE_COLUMN_PIXELS * ratio));
        const int bottomLine = int(std::lround(4 * TEMPLATE_FONT_PIXELS * ratio));
        for (int y = outer; y < bottomLine + inner; ++y) {
            QVERIFY2(Ink(shown.pixel(outer, y), paper) > 0.5, qPrintable(QString::number(y)));
            if (y >= inner && y < bottomLine + outer + line)
                QVERIFY2(Ink(shown.pixel(inner, y), paper) > 0.5, qPrintable(QString::number(y)));
        }
        // Lines 2 and 3 have their separator in the same column (line 4's is one column left).
        const int firstRow = int(std::lround(TEMPLATE_FONT_PIXELS * ratio));
        const int fourthRow = int(std::lround(3 * TEMPLATE_FONT_PIXELS * ratio));
        for (int y = firstRow; y < fourthRow; ++y)
            QVERIFY2(Ink(shown.pixel(separator + outer, y), paper) > 0.5,
                     qPrintable(QString::number(y)));
        // The top line's two strokes run the whole width, whole device pixels of ink.
        for (int x = inner + line; x < shown.width() - inner - line; ++x) {
            for (int y : {outer, inner})
                QCOMPARE(Ink(shown.pixel(x, y), paper) > 0.5, true);
            QVERIFY(Ink(shown.pixel(x, outer + line), paper) < 0.5);
        }
    }
};

QTEST_MAIN(DenseTextTest)
#include "dense_text_test.moc"
