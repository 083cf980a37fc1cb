#include "ui/image_button.h"

#include <QPainter>

CImageButton::CImageButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void CImageButton::SetImage(const QPixmap& image) {
    m_image = image;
    m_frameColour = image.isNull() ? QColor() : image.toImage().pixelColor(0, 0);
    update();
}

void CImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Centred with truncating halves; a pressed button's image moves one pixel down-right.
    const int shift = isDown() ? 1 : 0;
    const QSize size = m_image.deviceIndependentSize().toSize();
    const int x = (width() - size.width()) / 2 + shift;
    const int y = (height() - size.height()) / 2 + shift;
    painter.drawPixmap(x, y, m_image);
    if (m_frameColour.isValid()) {
        // Filled, not stroked: a stroke stands astride its line, which on a dense screen puts
        // it half outside the button on one side and twice as wide on the other.
        const int w = width();
        const int h = height();
        for (const QRect& side :
             {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
            painter.fillRect(side, m_frameColour);
    }
    if (hasFocus()) {
        // Dots of whole device pixels, evenly spaced on any screen.
        QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
