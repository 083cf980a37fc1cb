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
    const int x = (width() - m_image.width()) / 2 + shift;
    const int y = (height() - m_image.height()) / 2 + shift;
    painter.drawPixmap(x, y, m_image);
    if (m_frameColour.isValid()) {
        painter.setPen(m_frameColour);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
