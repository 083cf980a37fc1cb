// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/image_button.h"

#include "res/button_face.h"
#include "res/palette_qt.h"
#include "ui/dialog/focus_mark.h"
#include "ui/dialog/frame_line.h"
#include "ui/dialog/template_font.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The caption's place as in the images: two characters, the image standing centred on the
// button with truncating halves, one row above its top.
constexpr int CAPTION_LEFT = button_face::CaptionLeft(2);
constexpr int CAPTION_TOP = button_face::CAPTION_TOP - 1;

// The images' lighter edge, laid over the gradient.
const QColor EDGE(255, 255, 255, qRound(255 * button_face::EDGE_WHITE));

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
        painter.fillRect(QRectF(0, y * pixel, width(), pixel), button_face::Gradient(t));
    }
    const QRectF inside = QRectF(rect()).adjusted(line, line, -line, -line);
    for (const QRectF& side : FrameStrips(inside, ratio))
        painter.fillRect(side, EDGE);

    const QFont font = TemplateFont(ratio);
    painter.setFont(font);
    painter.setPen(ToQColor(BUTTON_CAPTION_INK));
    const qreal baseline = CAPTION_TOP + shift + TemplateBaseline(font);
    qreal x = CAPTION_LEFT + shift;
    for (QChar c : text()) {
        painter.drawText(QPointF(x, baseline), QString(c));
        x += TEMPLATE_FONT_PIXELS + button_face::CAPTION_GAP;
    }
}
