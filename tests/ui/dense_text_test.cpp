// SPDX-License-Identifier: GPL-3.0-or-later
// Text and frames on a screen of any density (QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75, 2 and 3):
// strokes as heavy as the frames beside them, l and 1 told apart, the summary's frame joined,
// no label cutting its text, the fields' text where it stands on an ordinary screen.
#include "res/palette_qt.h"
#include "tests/ui/window_driver.h"
#include "ui/about_dlg.h"
#include "ui/dialog/frame_line.h"
#include "ui/dialog/report_view.h"
#include "ui/dialog/resource.h"
#include "ui/dialog/template_font.h"
#include "ui/dialog/template_label.h"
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

// The first and last rows of image with ink on paper.
std::pair<int, int> InkRows(const QImage& image, QRgb paper) {
    int first = image.height(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image.pixel(x, y), paper) > 0.05) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
    return {first, last};
}

// How many rows of device pixels a line of text in the font covers, drawn with room to spare.
int InkHeight(const QString& text, const QFont& font, int width, qreal ratio) {
    const int room = TEMPLATE_FONT_PIXELS; // above and below the line
    QImage image(QSize(width, 3 * room) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, room + TemplateBaseline(font)), text);
    painter.end();
    const auto [first, last] = InkRows(image, qRgb(255, 255, 255));
    return last - first + 1;
}

// How far the ink of the first character in a field (an ideograph, in the status fields)
// stands from the field's top and bottom, in pixels.
std::pair<qreal, qreal> TextMargins(QWidget& field, qreal ratio) {
    const QImage shown = Shown(field);
    const int frame = FrameLinePixels(ratio);
    const auto inked = [&](int x, int y) { return qGray(shown.pixel(x, y)) < 128; };
    int left = frame;
    while (left < shown.width() - frame && [&] {
        for (int y = frame; y < shown.height() - frame; ++y)
            if (inked(left, y))
                return false;
        return true;
    }())
        ++left;
    const int right = std::min(shown.width() - frame, left + int(TEMPLATE_FONT_PIXELS * ratio));
    int first = shown.height(), last = -1;
    for (int y = frame; y < shown.height() - frame; ++y)
        for (int x = left; x < right; ++x)
            if (inked(x, y)) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
    return {first / ratio, (shown.height() - 1 - last) / ratio};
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

    // Every template label, the About box's address with its p and g among them, holds the
    // ink of its text: the dense screens' face reaches further below the baseline than the
    // cell.
    void labelsCutNoText() {
        CPracticeDlg dlg;
        CAboutDlg box;
        const qreal ratio = qApp->devicePixelRatio();
        QList<const CTemplateLabel*> labels;
        for (const QWidget* window : {static_cast<QWidget*>(&dlg), static_cast<QWidget*>(&box)})
            for (const QLabel* label : window->findChildren<QLabel*>())
                if (const auto* item = dynamic_cast<const CTemplateLabel*>(label))
                    labels.append(item);
        QCOMPARE(labels.size(), 6);
        for (const CTemplateLabel* label : labels) {
            const QWidget& window = *label->window();
            const QImage shown =
                Shown(const_cast<QWidget&>(window))
                    .copy(QRect(label->mapTo(&window, QPoint()) * ratio, label->size() * ratio));
            const auto [first, last] = InkRows(shown, shown.pixel(0, 0));
            const int whole = InkHeight(label->text(), label->font(), label->width(), ratio);
            QVERIFY2(last - first + 1 >= whole, qPrintable(QStringLiteral("%1: %2 of %3 rows")
                                                               .arg(label->text())
                                                               .arg(last - first + 1)
                                                               .arg(whole)));
        }
    }

    // The status fields' text stands in the field as on an ordinary screen, 4 pixels below its
    // top and 3 above its bottom, within half a pixel: its middle, and either edge (a face's
    // ideograph may be shorter, never nearer an edge). Where a pixel falls between device
    // pixels (1.25, 1.75) the face's hinting snaps the line by up to a whole pixel.
    void fieldTextKeepsItsMargins() {
        CPracticeDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const qreal ratio = qApp->devicePixelRatio();
        const qreal slack = std::fmod(2 * ratio, 1) == 0 ? 0.5 : 1;
        for (int id : {IDC_TIME, IDC_TYPED, IDC_ERRORS, IDC_MISSED, IDC_ACCURACY, IDC_SPEED}) {
            const auto [top, bottom] = TextMargins(*dlg.Item(id), ratio);
            QVERIFY2(
                std::abs((top - bottom) - (4 - 3)) / 2 <= slack && top >= 4 - slack &&
                    bottom >= 3 - slack,
                qPrintable(QStringLiteral("field %1: %2 and %3").arg(id).arg(top).arg(bottom)));
        }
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
