#include "ui/dialog/image_button.h"

#include "res/palette_qt.h"
#include "ui/dialog/focus_mark.h"
#include "ui/dialog/frame_line.h"
#include "ui/dialog/template_font.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The caption's place in the images: two characters set apart, drawn into a 76 x 23 image
// that stands centred on the button with truncating halves, one row above its top.
constexpr int CAPTION_LEFT = 21;
constexpr int CAPTION_TOP = 4;
constexpr int CAPTION_GAP = 10;

QColor Mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The images' lighter edge: their gradient mixed with this much white.
constexpr int EDGE_WHITE = 153;

} // namespace

CImageButton::CImageButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void CImageButton::SetImage(const QPixmap& image) {
    m_image = image;
    m_frameColour = image.isNull() ? QColor() : image.toImage().pixelColor(0, 0);
    m_drawsFace = false;
    update();
}

void CImageButton::DrawFaceAndCaption() {
    m_image = QPixmap();
    m_frameColour = ToQColor(BUTTON_FRAME);
    m_drawsFace = true;
    update();
}

void CImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Centred with truncating halves; a pressed button's image moves one pixel down-right.
    const int shift = isDown() ? 1 : 0;
    if (m_drawsFace) {
        PaintFaceAndCaption(painter, shift);
    } else {
        const QSize size = m_image.deviceIndependentSize().toSize();
        const int x = (width() - size.width()) / 2 + shift;
        const int y = (height() - size.height()) / 2 + shift;
        painter.drawPixmap(x, y, m_image);
    }
    if (m_frameColour.isValid()) {
        // Filled, not stroked: a stroke stands astride its line, which on a dense screen puts
        // it half outside the button on one side and twice as wide on the other.
        for (const QRectF& side : FrameStrips(rect(), devicePixelRatioF()))
            painter.fillRect(side, m_frameColour);
    }
    if (hasFocus()) {
        DrawFocusDots(painter, FocusRect(rect()), palette().color(QPalette::WindowText),
                      devicePixelRatioF());
    }
}

void CImageButton::PaintFaceAndCaption(QPainter& painter, int shift) {
    // The gradient row by row of device pixels, inside a lighter edge as wide as the frame.
    const qreal ratio = devicePixelRatioF();
    const qreal pixel = 1 / ratio;
    const qreal line = FrameLinePixels(ratio) * pixel;
    const int rows = int(std::ceil(height() * ratio));
    for (int y = 0; y < rows; ++y) {
        const qreal t = std::clamp(qreal(y) / std::max(1, rows - 1), 0.0, 1.0);
        painter.fillRect(QRectF(0, y * pixel, width(), pixel),
                         Mix(ToQColor(BUTTON_TOP), ToQColor(BUTTON_BOTTOM), t));
    }
    const QRectF inside = QRectF(rect()).adjusted(line, line, -line, -line);
    for (const QRectF& side : FrameStrips(inside, ratio))
        painter.fillRect(side, QColor(255, 255, 255, EDGE_WHITE));

    const QFont font = TemplateFont(ratio);
    painter.setFont(font);
    painter.setPen(ToQColor(BUTTON_CAPTION_INK));
    const qreal baseline = CAPTION_TOP + shift + TemplateBaseline(font);
    qreal x = CAPTION_LEFT + shift;
    for (QChar c : text()) {
        painter.drawText(QPointF(x, baseline), QString(c));
        x += TEMPLATE_FONT_PIXELS + CAPTION_GAP;
    }
}
